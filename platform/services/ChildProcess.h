#pragma once
// A program started without a shell: the arguments go to the program as they are, so nothing in
// them is ever interpreted. Used by the desktop URL opener and by test helpers.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Platform
{

struct ChildProcessOptions
{
    // Standard output read back through ReadLine; otherwise it goes to stdoutPath.
    bool captureStdout{false};
    // Empty: /dev/null. Standard input is always /dev/null.
    std::string stdoutPath;
    std::string stderrPath;
};

class ChildProcess
{
public:
    // argv[0] is looked up on PATH unless it holds a '/'. Null (with `error` set) when it cannot start.
    static std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& argv,
                                               const ChildProcessOptions& options = {},
                                               std::string* error = nullptr);
    // Reaps the child when it has ended; a child still running is left to run (see Terminate).
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return m_pid; }

    // One line of captured output without its line break; false on timeout or end of output.
    bool ReadLine(std::string& line, int timeoutMs);

    // The exit code (128 + signal when killed by one) once the child ends within the timeout.
    std::optional<int> Wait(int timeoutMs);
    // True once the child has ended (collecting it when it has).
    bool HasEnded();
    // Asks the child to end, then forces it after a short grace.
    void Terminate();

private:
    ChildProcess(pid_t pid, int stdoutFd) : m_pid(pid), m_stdoutFd(stdoutFd) {}

    pid_t m_pid{-1};
    int m_stdoutFd{-1};
    std::string m_pending;
    std::optional<int> m_exitCode;
};

} // namespace Platform

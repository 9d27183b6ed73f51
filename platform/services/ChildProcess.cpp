/*
 * Starts a program with posix_spawnp, optionally reads its output through a pipe, and collects its
 * exit status. Start builds the redirections and the pipe, then hands the pid and the read end to
 * the object, which owns both from then on. Wait, Terminate and the destructor go through
 * HasEnded, the one place that calls waitpid, and the result is cached because a child can be
 * collected only once. ReadLine keeps bytes beyond the current line for the next call.
 */
#include "platform/services/ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Platform
{

namespace
{
constexpr const char* NULL_DEVICE = "/dev/null";
constexpr int TERMINATE_GRACE_MS = 2000;

// A plain exit gives its own code; death by signal gives 128 plus the number, so SIGKILL (9) reads
// as 137.
int ExitCodeOf(int status)
{
    if (WIFEXITED(status))
    {
        return WEXITSTATUS(status);
    }
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

bool AddOutput(posix_spawn_file_actions_t& actions, int fd, const std::string& path)
{
    const char* target = path.empty() ? NULL_DEVICE : path.c_str();
    return posix_spawn_file_actions_addopen(&actions, fd, target, O_WRONLY | O_CREAT | O_TRUNC, 0644) == 0;
}
} // namespace

std::unique_ptr<ChildProcess> ChildProcess::Start(const std::vector<std::string>& argv,
                                                  const ChildProcessOptions& options, std::string* error)
{
    auto fail = [error](std::string text)
    {
        if (error)
        {
            *error = std::move(text);
        }
        return nullptr;
    };
    if (argv.empty() || argv[0].empty())
    {
        return fail("no program to start");
    }
    int pipeFds[2]{-1, -1};
    // Close-on-exec keeps both pipe ends out of the started program. A stray copy of the write end
    // there would hold the pipe open after standard output is closed, and the reader would not see
    // its end.
    if (options.captureStdout && pipe2(pipeFds, O_CLOEXEC) != 0)
    {
        return fail(std::string("cannot create a pipe: ") + std::strerror(errno));
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    bool ok = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, NULL_DEVICE, O_RDONLY, 0) == 0;
    if (options.captureStdout)
    {
        // dup2 clears close-on-exec on the copy.
        ok = ok && posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO) == 0;
    }
    else
    {
        ok = ok && AddOutput(actions, STDOUT_FILENO, options.stdoutPath);
    }
    ok = ok && AddOutput(actions, STDERR_FILENO, options.stderrPath);

    // The pointers refer to the caller's strings, which outlive the spawn call; the list must end
    // with a null.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv)
    {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);

    pid_t pid = -1;
    // A failed redirection becomes an error code here, so it shares the cleanup below with a
    // failed spawn.
    int spawnError = ok ? posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) : EINVAL;
    posix_spawn_file_actions_destroy(&actions);
    if (options.captureStdout)
    {
        // The parent must drop its write end, or read would never report the end of output.
        close(pipeFds[1]);
    }
    if (spawnError != 0)
    {
        if (options.captureStdout)
        {
            close(pipeFds[0]);
        }
        return fail("cannot start " + argv[0] + ": " + std::strerror(spawnError));
    }
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid, options.captureStdout ? pipeFds[0] : -1));
}

ChildProcess::~ChildProcess()
{
    HasEnded();
    if (m_stdoutFd >= 0)
    {
        close(m_stdoutFd);
    }
}

bool ChildProcess::ReadLine(std::string& line, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true)
    {
        // One read may bring several lines: after "a\nb\n" this call returns "a" and the next
        // returns "b" without touching the pipe.
        if (const std::size_t end = m_pending.find('\n'); end != std::string::npos)
        {
            line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            return true;
        }
        if (m_stdoutFd < 0)
        {
            return false;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count();
        if (left <= 0)
        {
            return false;
        }
        pollfd p{m_stdoutFd, POLLIN, 0};
        // A timeout or an interrupted poll goes back to the deadline check, which decides whether
        // to stop.
        if (poll(&p, 1, static_cast<int>(left)) <= 0)
        {
            continue;
        }
        char buffer[512];
        const ssize_t n = read(m_stdoutFd, buffer, sizeof buffer);
        if (n <= 0)
        {
            // End of output or a read error: closing here makes the next pass, and later calls,
            // return false once no full line is pending.
            close(m_stdoutFd);
            m_stdoutFd = -1;
            continue;
        }
        m_pending.append(buffer, static_cast<std::size_t>(n));
    }
}

bool ChildProcess::HasEnded()
{
    if (m_exitCode)
    {
        return true;
    }
    int status = 0;
    const pid_t r = waitpid(m_pid, &status, WNOHANG);
    if (r == m_pid)
    {
        // Once collected, the pid may be given to another process, so the cached code also keeps
        // Terminate from signalling a stranger.
        m_exitCode = ExitCodeOf(status);
    }
    else if (r < 0 && errno == ECHILD)
    {
        // The status was already collected elsewhere and cannot be recovered; -1 marks it as ended
        // with an unknown code.
        m_exitCode = -1;
    }
    return m_exitCode.has_value();
}

std::optional<int> ChildProcess::Wait(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!HasEnded())
    {
        if (std::chrono::steady_clock::now() >= deadline)
        {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return m_exitCode;
}

void ChildProcess::Terminate()
{
    if (HasEnded())
    {
        return;
    }
    kill(m_pid, SIGTERM);
    if (!Wait(TERMINATE_GRACE_MS))
    {
        kill(m_pid, SIGKILL);
        // SIGKILL cannot be caught, but the child still has to be collected, hence the second
        // wait.
        Wait(TERMINATE_GRACE_MS);
    }
}

} // namespace Platform

/*
 * Records the signal, time and scene of a crash from inside a signal handler, and logs that note
 * at the next start. Start fills fixed buffers with the note path and scene name before it
 * installs the handlers, and scene loads keep the name current. On a fatal signal the handler
 * formats the note on its stack, writes it with plain system calls and raises the signal again.
 * Stop undoes the installation, after which Start may run again.
 */
#include "platform/services/CrashReporter.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/ResetHook.h"
#include "platform/core/Scenes.h"

namespace Platform
{

namespace
{
constexpr const char* NOTE_FILE = "crash_note.txt";
constexpr int SIGNALS[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
constexpr std::size_t SIGNAL_COUNT = sizeof SIGNALS / sizeof SIGNALS[0];
constexpr std::size_t SCENE_CAPACITY = 128;
constexpr std::size_t PATH_CAPACITY = 4096;
// Room for the handler itself when the crash is a stack overflow.
constexpr std::size_t ALT_STACK_SIZE = 64 * 1024;

// Everything the handler reads is prepared beforehand in fixed buffers: it allocates nothing and
// calls only async-signal-safe functions.
struct CrashState
{
    char notePath[PATH_CAPACITY]{};
    char scene[SCENE_CAPACITY]{};
    struct sigaction previous[SIGNAL_COUNT]
    {
    };
    bool started{false};
    ListenerId sceneListener{0};
};

CrashState s_state;
alignas(16) char s_altStack[ALT_STACK_SIZE];

// Cuts the text to fit and always ends it with a zero: a 200-character scene name keeps its first
// 127 characters in the 128-byte buffer.
void CopyBounded(char* target, std::size_t capacity, std::string_view text)
{
    const std::size_t n = std::min(capacity - 1, text.size());
    std::memcpy(target, text.data(), n);
    target[n] = '\0';
}

// Appends text; the handler's whole formatting.
struct NoteWriter
{
    char buffer[512];
    std::size_t length{0};
    // Text beyond the buffer is dropped silently, so a long scene name can shorten the note but
    // never overrun it.
    void Text(const char* text)
    {
        while (*text && length < sizeof buffer - 1)
        {
            buffer[length++] = *text++;
        }
    }
    void Number(long long value)
    {
        char digits[24];
        int n = 0;
        const bool negative = value < 0;
        // Negating as unsigned also works for the smallest long long, whose positive value does
        // not fit the signed type.
        unsigned long long v = negative ? 0ull - static_cast<unsigned long long>(value) : value;
        do
        {
            // Digits come out lowest first and are copied backwards below: -42 stores '2', '4',
            // then writes "-42". A 64-bit value needs at most 20 digits, so the limit of 23 is not
            // reached.
            digits[n++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v > 0 && n < 23);
        if (negative)
        {
            Text("-");
        }
        while (n > 0 && length < sizeof buffer - 1)
        {
            buffer[length++] = digits[--n];
        }
    }
};

const char* SignalName(int signal)
{
    switch (signal)
    {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGABRT:
        return "SIGABRT";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGBUS:
        return "SIGBUS";
    default:
        return "signal";
    }
}

void OnFatalSignal(int signal)
{
    const int savedErrno = errno;
    NoteWriter note;
    note.Text("signal ");
    note.Number(signal);
    note.Text(" ");
    note.Text(SignalName(signal));
    note.Text("\ntime ");
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    note.Number(static_cast<long long>(now.tv_sec));
    note.Text("\nscene ");
    note.Text(s_state.scene);
    note.Text("\n");
    // Truncation leaves just the latest crash in the file. If it cannot be opened, the note is
    // lost but the signal still goes on.
    const int fd = open(s_state.notePath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0)
    {
        const ssize_t written = write(fd, note.buffer, note.length);
        (void)written;
        close(fd);
    }
    errno = savedErrno;
    // The handler was installed to run once: the default action now ends the process as usual.
    raise(signal);
}

void LogPreviousNote(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
    {
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    Log::Warning("The previous run ended in a crash: " + text.str());
}
} // namespace

void CrashReporter::Start()
{
    // A second pass would save our own handler as the previous one, and Stop could then no longer
    // restore the real one.
    if (s_state.started)
    {
        return;
    }
    const std::string path = NotePath();
    // The old note is read before the handlers go in, because a new crash would overwrite it.
    LogPreviousNote(path);
    CopyBounded(s_state.notePath, PATH_CAPACITY, path);
    CopyBounded(s_state.scene, SCENE_CAPACITY, SceneManager::GetActiveScene().name);

    // A stack overflow leaves no room on the normal stack, so the handler needs this one. It is
    // set for the calling thread only.
    stack_t stack{};
    stack.ss_sp = s_altStack;
    stack.ss_size = ALT_STACK_SIZE;
    sigaltstack(&stack, nullptr);

    struct sigaction action
    {
    };
    action.sa_handler = &OnFatalSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND restores the default action before the handler runs, and SA_NODEFER leaves the
    // signal unblocked, so the raise at its end takes effect at once. SA_ONSTACK selects the
    // alternate stack.
    action.sa_flags = SA_RESETHAND | SA_ONSTACK | SA_NODEFER;
    for (std::size_t i = 0; i < SIGNAL_COUNT; ++i)
    {
        sigaction(SIGNALS[i], &action, &s_state.previous[i]);
    }
    s_state.sceneListener = SceneManager::SceneLoaded().Add(
        [](const Scene& scene, LoadSceneMode) { CopyBounded(s_state.scene, SCENE_CAPACITY, scene.name); });
    s_state.started = true;

    // Being static, the hook is registered once, however often reporting is stopped and started.
    static const ResetHook s_hooked{[] { CrashReporter::Stop(); }};
}

bool CrashReporter::IsStarted()
{
    return s_state.started;
}

void CrashReporter::SetSceneName(std::string_view name)
{
    CopyBounded(s_state.scene, SCENE_CAPACITY, name);
}

std::string CrashReporter::SceneName()
{
    return s_state.scene;
}

std::string CrashReporter::NotePath()
{
    return Application::UserDataFolder() + "/" + NOTE_FILE;
}

void CrashReporter::Stop()
{
    if (!s_state.started)
    {
        return;
    }
    for (std::size_t i = 0; i < SIGNAL_COUNT; ++i)
    {
        // Puts back what was saved at Start, replacing any handler installed since.
        sigaction(SIGNALS[i], &s_state.previous[i], nullptr);
    }
    SceneManager::SceneLoaded().Remove(s_state.sceneListener);
    s_state.started = false;
    s_state.scene[0] = '\0';
}

} // namespace Platform

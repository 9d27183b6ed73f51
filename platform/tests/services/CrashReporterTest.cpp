/*
 * Forks child processes that start the crash reporter, name a scene and raise a fatal signal, then
 * examines the note they leave in the user data folder. The parent learns from the wait status how
 * the child ended. The remaining tests run in the test process itself and cover the scene name and
 * the logging of an earlier note at the next start.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/services/CrashReporter.h"
#include "platform/testing/TestScene.h"

using namespace Platform;
using ServicesTesting::ReadFile;
using ServicesTesting::TempFolder;

namespace
{
// Crashes a child process with `signal` after starting the reporter; returns how the child ended.
int CrashChild(int signal, const std::string& scene)
{
    // The child takes the signal, so the test process lives on to read the note. It inherits the
    // user data folder, so the caller must have made its TempFolder before this.
    const pid_t child = fork();
    if (child == 0)
    {
        CrashReporter::Start();
        CrashReporter::SetSceneName(scene);
        raise(signal);
        // _exit also skips the exit handlers the child copied from the test process.
        _exit(0); // only when the signal did not end the process
    }
    int status = 0;
    // Blocks until the child has ended, so the note is no longer being written when the caller
    // reads it.
    waitpid(child, &status, 0);
    return status;
}

struct CrashCase
{
    int signal;
    const char* name;
};

class CrashNoteTest : public testing::TestWithParam<CrashCase>
{
};

// GoogleTest finds this through the argument's namespace, so it must stay in the same one as
// CrashCase. Failures then print the signal's name rather than raw bytes.
void PrintTo(const CrashCase& c, std::ostream* out)
{
    *out << c.name;
}
} // namespace

TEST_P(CrashNoteTest, AFatalSignalLeavesANoteAndStillEndsTheProcess)
{
    TempFolder folder;
    const CrashCase c = GetParam();
    const int status = CrashChild(c.signal, "MainMenu");

    // WTERMSIG has a meaning only when a signal ended the process, so this check comes first.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the signal takes its usual course after the note";
    EXPECT_EQ(WTERMSIG(status), c.signal);
    const std::string note = ReadFile(folder.File("crash_note.txt"));
    EXPECT_NE(note.find("signal " + std::to_string(c.signal) + " " + c.name + "\n"), std::string::npos)
        << note;
    EXPECT_NE(note.find("\ntime "), std::string::npos) << note;
    EXPECT_NE(note.find("\nscene MainMenu\n"), std::string::npos) << note;
}

// The last argument names each test after its signal, so the names must be unique and valid in a
// test name.
INSTANTIATE_TEST_SUITE_P(Signals, CrashNoteTest,
                         testing::Values(CrashCase{SIGSEGV, "SIGSEGV"}, CrashCase{SIGABRT, "SIGABRT"},
                                         CrashCase{SIGFPE, "SIGFPE"}, CrashCase{SIGILL, "SIGILL"},
                                         CrashCase{SIGBUS, "SIGBUS"}),
                         [](const testing::TestParamInfo<CrashCase>& info)
                         { return std::string(info.param.name); });

TEST(CrashReporterTest, TheNoteNamesTheLastSceneLoaded)
{
    TempFolder folder;
    CrashReporter::Start();
    // No SetSceneName call here: loading the scene must itself pass the name on.
    Testing::LoadScene("Level2", [] {});
    EXPECT_EQ(CrashReporter::SceneName(), "Level2");
}

TEST(CrashReporterTest, ALongSceneNameIsCutToTheBuffer)
{
    TempFolder folder;
    CrashReporter::Start();
    CrashReporter::SetSceneName(std::string(1000, 's'));
    EXPECT_EQ(CrashReporter::SceneName(), std::string(127, 's'));
}

TEST(CrashReporterTest, TheNoteOfAPreviousRunIsLoggedAtStart)
{
    TempFolder folder;
    CrashChild(SIGABRT, "introScene");
    // The child played the previous run. The capture has to exist before Start, which does the
    // logging.
    LogCapture log;
    CrashReporter::Start();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "scene introScene"));
}

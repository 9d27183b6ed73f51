/*
 * Follows an address from Application::OpenURL, which refuses some outright, to the desktop
 * opener, which runs the program named in a setting as a process of its own. A fake opener script
 * records its arguments in a TempFolder, and the tests read that record back. Because the script
 * runs beside the test, its results are waited for with a deadline. The setting has to name the
 * script before an address is opened.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>

#include "TempFolder.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/services/DesktopUrlOpener.h"

using namespace Platform;
using ServicesTesting::ReadFile;
using ServicesTesting::TempFolder;

namespace
{
// Looks for the file every 5 ms and gives up after 10 seconds, so an opener that never ran fails
// the caller's assertion instead of hanging the test.
bool WaitForFile(const std::string& path)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(path))
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// An opener that writes its arguments, one a line, to a file beside it.
std::string FakeOpener(const TempFolder& folder)
{
    const std::string path = folder.File("opener.sh");
    // The script writes args.tmp and then renames it, so a test that sees args.txt finds it
    // complete. Its first line is the argument count. The stream is a temporary and closes at the
    // end of this statement, before the script can be run.
    std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/args.tmp\"\n"
                        << "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args.txt\"\n";
    // Without the execute bit the script could not be started as a program.
    chmod(path.c_str(), 0755);
    return path;
}
} // namespace

TEST(ApplicationServicesTest, AUrlWithASchemeThatIsNotAllowedIsRefusedAndLogged)
{
    int opened = 0;
    Application::SetUrlOpener([&](const std::string&) { return ++opened > 0; });
    // The last two have an allowed scheme but no host or a space in it, so looking at the scheme
    // alone is not enough.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "http://example.com/", "intent://x",
                            "ftp://example.com/", "https://", "https://a b"})
    {
        SCOPED_TRACE(url);
        LogCapture log;
        EXPECT_FALSE(Application::OpenURL(url));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Refused to open"));
    }
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(Application::OpenURL("https://store.example.com/store/apps/details?id=com.gamehub.casual"));
    EXPECT_EQ(opened, 1);
}

TEST(ApplicationServicesTest, TheDesktopOpenerGetsTheAddressAsItsOneArgumentWithoutAShell)
{
    TempFolder folder;
    Settings::Set("desktop.url_opener", FakeOpener(folder));
    DesktopUrlOpener::Install();
    // Characters a shell would act on must reach the opener untouched and run nothing.
    const std::string url = "https://example.com/a?b=1&c=$(touch${IFS}" + folder.File("pwned") + ")`id`;|";
    // In a shell ${IFS} expands to a space, so the address holds no literal space and is accepted,
    // yet would still run touch if a shell ever saw it.
    ASSERT_TRUE(Application::OpenURL(url));

    ASSERT_TRUE(WaitForFile(folder.File("args.txt")));
    // The leading 1 is the script's argument count: the address was not split at any special
    // character.
    EXPECT_EQ(ReadFile(folder.File("args.txt")), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.File("pwned")));
    // The ended opener is collected, not left behind.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // args.txt can appear shortly before the script's process has ended, so the count may still be
    // 1 for a moment.
    while (DesktopUrlOpener::RunningCount() > 0 && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(DesktopUrlOpener::RunningCount(), 0);
}

TEST(ApplicationServicesTest, StoreLinksAreLoggedOnTheDesktop)
{
    TempFolder folder;
    Settings::Set("desktop.url_opener", FakeOpener(folder));
    DesktopUrlOpener::Install();
    LogCapture log;
    EXPECT_FALSE(Application::OpenURL("market://details?id=com.maker.game"));
    EXPECT_TRUE(log.Contains("No store app"));
    EXPECT_EQ(DesktopUrlOpener::RunningCount(), 0);
    // An absence cannot be waited for, so a script started by mistake gets 50 ms to leave its
    // file.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(std::filesystem::exists(folder.File("args.txt")));
}

TEST(ApplicationServicesTest, AMissingOpenerProgramIsLoggedNotFatal)
{
    Settings::Set("desktop.url_opener", "/nonexistent/opener");
    LogCapture log;
    EXPECT_FALSE(DesktopUrlOpener::Open("https://example.com/"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot open"));
}

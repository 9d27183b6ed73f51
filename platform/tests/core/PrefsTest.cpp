#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

using namespace Platform;

namespace
{
std::string TempPath(const std::string& name)
{
    const std::string dir = testing::TempDir() + "prefs-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/" + name;
    std::filesystem::remove(path);
    std::filesystem::remove(path + "-wal");
    std::filesystem::remove(path + "-shm");
    return path;
}
} // namespace

TEST(Prefs, RoundTripsEveryTypeAndReadsOtherTypesAsDefault)
{
    Prefs::SetInt("i", -2147483647 - 1);
    Prefs::SetFloat("f", 0.1f);
    Prefs::SetString("s", "héllo, 'world'; DROP TABLE prefs;--");
    EXPECT_EQ(Prefs::GetInt("i"), -2147483647 - 1);
    EXPECT_EQ(Prefs::GetFloat("f"), 0.1f);
    EXPECT_EQ(Prefs::GetString("s"), "héllo, 'world'; DROP TABLE prefs;--");
    EXPECT_EQ(Prefs::GetInt("s", 9), 9);
    EXPECT_EQ(Prefs::GetFloat("i", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::GetString("f", "d"), "d");
    EXPECT_TRUE(Prefs::HasKey("s"));
    Prefs::DeleteKey("s");
    EXPECT_FALSE(Prefs::HasKey("s"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("i"));
}

TEST(Prefs, FileStoreKeepsWhatWasSavedOnly)
{
    const std::string path = TempPath("store.db");
    ASSERT_TRUE(Prefs::OpenFile(path));
    Prefs::SetInt("saved", 1);
    Prefs::SetString("text", "a\0b");
    Prefs::SetFloat("x", 3.25f);
    Prefs::Save();
    Prefs::SetInt("unsaved", 2);
    Prefs::ResetForTests(); // drops the connection without saving, like a killed process

    ASSERT_TRUE(Prefs::OpenFile(path));
    EXPECT_EQ(Prefs::GetInt("saved"), 1);
    EXPECT_EQ(Prefs::GetFloat("x"), 3.25f);
    EXPECT_FALSE(Prefs::HasKey("unsaved"));
    Prefs::DeleteKey("saved");
    Prefs::Save();
    Prefs::Close();
    ASSERT_TRUE(Prefs::OpenFile(path));
    EXPECT_FALSE(Prefs::HasKey("saved"));
    Prefs::DeleteAll();
    Prefs::Save();
    Prefs::Close();
    ASSERT_TRUE(Prefs::OpenFile(path));
    EXPECT_FALSE(Prefs::HasKey("x"));
    Prefs::Close();
}

TEST(Prefs, DamagedFileIsSetAsideAndAFreshStoreOpens)
{
    const std::string path = TempPath("damaged.db");
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const std::string junk(4096, 'x');
        std::fwrite(junk.data(), 1, junk.size(), f);
        std::fclose(f);
    }
    LogCapture log;
    ASSERT_TRUE(Prefs::OpenFile(path));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
    Prefs::SetInt("k", 3);
    Prefs::Save();
    Prefs::Close();
    bool asideKept = false;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
    {
        asideKept |= entry.path().filename().string().rfind("damaged.db.damaged-", 0) == 0;
    }
    EXPECT_TRUE(asideKept);
}

// A child writes and saves in a loop and is killed at random moments; every reopen must find a
// store whose keys all hold one value that was saved together.
TEST(Prefs, SurvivesAProcessKilledWhileWriting)
{
    const std::string path = TempPath("killed.db");
    constexpr int KEYS = 8;
    std::mt19937 rng(1234);
    int lastSeen = -1;
    for (int round = 0; round < 25; ++round)
    {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            Log::SetEcho(false);
            Prefs::ResetForTests();
            if (!Prefs::OpenFile(path))
            {
                ::_exit(3);
            }
            int start = Prefs::GetInt("k0", 0);
            for (int i = start + 1;; ++i)
            {
                for (int k = 0; k < KEYS; ++k)
                {
                    Prefs::SetInt("k" + std::to_string(k), i);
                    Prefs::SetString("s" + std::to_string(k), std::string(200 + (i % 50), static_cast<char>('a' + i % 26)));
                }
                Prefs::Save();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng() % 30000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited on its own with " << WEXITSTATUS(status);

        Prefs::ResetForTests();
        ASSERT_TRUE(Prefs::OpenFile(path));
        if (Prefs::HasKey("k0"))
        {
            const int value = Prefs::GetInt("k0");
            for (int k = 0; k < KEYS; ++k)
            {
                ASSERT_EQ(Prefs::GetInt("k" + std::to_string(k), -1), value) << "round " << round;
                const std::string s = Prefs::GetString("s" + std::to_string(k));
                ASSERT_EQ(s, std::string(200 + (value % 50), static_cast<char>('a' + value % 26))) << "round " << round;
            }
            EXPECT_GE(value, lastSeen);
            lastSeen = value;
        }
        Prefs::ResetForTests();
    }
    EXPECT_GT(lastSeen, 0);
}

/*
 * Exercises a typed key-value store that lives in memory or in a SQLite file, from plain reads and
 * writes up to a process killed in the middle of writing. The file tests take a path from
 * TempPath, open it, save, drop or close the connection, then reopen it to see what reached the
 * disk. ResetForTests stands for a crash, since it drops unsaved changes. Files the store cannot
 * use are expected beside the original under a name with a ".damaged-" suffix, which SetAside
 * looks for.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

using namespace Platform;

namespace
{
// Returns a path with no database at it, in a folder named after the process id so that test
// processes running at once do not share files. Files set aside by earlier runs are left there, so
// tests that count them clear them first.
std::string TempPath(const std::string& name)
{
    const std::string dir = testing::TempDir() + "prefs-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/" + name;
    std::filesystem::remove(path);
    // SQLite keeps its write-ahead log and shared memory index beside the database; leftovers from
    // an old database must not be paired with a new one.
    std::filesystem::remove(path + "-wal");
    std::filesystem::remove(path + "-shm");
    return path;
}
} // namespace

TEST(Prefs, RoundTripsEveryTypeAndReadsOtherTypesAsDefault)
{
    // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit an int.
    Prefs::SetInt("i", -2147483647 - 1);
    Prefs::SetFloat("f", 0.1f);
    // Non-ASCII text, quotes and semicolons must come back as plain text, never read as part of a
    // SQL statement.
    Prefs::SetString("s", "héllo, 'world'; DROP TABLE prefs;--");
    EXPECT_EQ(Prefs::GetInt("i"), -2147483647 - 1);
    EXPECT_EQ(Prefs::GetFloat("f"), 0.1f);
    EXPECT_EQ(Prefs::GetString("s"), "héllo, 'world'; DROP TABLE prefs;--");
    // A key read as another type gives the caller's default and no conversion: the int stored
    // under "i" reads as 2.5 here, not as a float of its own value.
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
    // The deletion is saved before the reopen, so the check on "x" is made against the file and
    // not against memory.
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
        // 4096 bytes of 'x' lack the header a SQLite file starts with, so this cannot be read as a
        // database.
        const std::string junk(4096, 'x');
        std::fwrite(junk.data(), 1, junk.size(), f);
        // Closing flushes the buffered bytes, so the store meets the whole junk file.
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
        // rfind with position 0 can match only at the start, which makes this a prefix test. The
        // rest of the name is left open.
        asideKept |= entry.path().filename().string().rfind("damaged.db.damaged-", 0) == 0;
    }
    EXPECT_TRUE(asideKept);
}

namespace
{
// A failed ASSERT_NE returns from this helper alone; the calling test is marked as failed but goes
// on. ASSERT macros also need a function that returns void.
void WriteFile(const std::string& path, const std::string& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// Reads in binary so bytes come back unchanged; a file that cannot be opened gives an empty
// string.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files set aside beside `path`, by name.
std::vector<std::string> SetAside(const std::string& path)
{
    std::vector<std::string> found;
    const std::string prefix = std::filesystem::path(path).filename().string() + ".damaged-";
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
    {
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
        {
            found.push_back(entry.path().string());
        }
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}
} // namespace

// Damaged files found one after the other (within one second) are each kept whole.
TEST(Prefs, EveryDamagedFileSetAsideIsKept)
{
    const std::string path = TempPath("twice.db");
    // A process id can be used again, so the folder may hold files from an earlier run that would
    // upset the count below.
    for (const std::string& old : SetAside(path))
    {
        std::filesystem::remove(old);
    }
    // Three different fillings show which files survived; they are listed in ascending order to
    // match the sorted result.
    const std::vector<std::string> contents{std::string(4096, 'x'), std::string(4096, 'y'),
                                            std::string(4096, 'z')};
    for (const std::string& junk : contents)
    {
        WriteFile(path, junk);
        ASSERT_TRUE(Prefs::OpenFile(path));
        Prefs::Close();
    }
    const std::vector<std::string> aside = SetAside(path);
    // If two damaged files were given one name, the later would replace the earlier and fewer than
    // three would remain.
    ASSERT_EQ(aside.size(), contents.size());
    std::vector<std::string> kept;
    for (const std::string& file : aside)
    {
        kept.push_back(ReadFile(file));
    }
    // Names need not sort in the order the files were written, so the comparison is by content.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, contents);
}

// A database whose preference table has another shape used to be opened in memory at every
// start and never set aside, with a log line that did not say why.
TEST(Prefs, ADatabaseOfAnotherShapeIsSetAsideWithItsReason)
{
    const std::string path = TempPath("other.db");
    for (const std::string& old : SetAside(path))
    {
        std::filesystem::remove(old);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // A sound SQLite file whose `prefs` table has the columns name and amount: the file opens, and
    // it is the table that does not fit.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE prefs(name TEXT, amount REAL); INSERT INTO prefs VALUES('a', 1.5);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Releases the file before the store opens it and moves it aside.
    sqlite3_close(db);

    LogCapture log;
    ASSERT_TRUE(Prefs::OpenFile(path));
    EXPECT_TRUE(Prefs::IsFileBacked());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "shape"));
    Prefs::SetInt("k", 4);
    Prefs::Save();
    Prefs::Close();
    ASSERT_EQ(SetAside(path).size(), 1u);
    // Reading 4 back after a reopen shows that the replacement store was really on disk, and that
    // its own table is accepted the second time.
    ASSERT_TRUE(Prefs::OpenFile(path));
    EXPECT_EQ(Prefs::GetInt("k"), 4);
    Prefs::Close();

    // The file kept aside still holds what it held.
    ASSERT_EQ(sqlite3_open(SetAside(path)[0].c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT amount FROM prefs WHERE name = 'a'", -1, &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // 1.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(sqlite3_column_double(stmt, 0), 1.5);
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // unfinalized statements.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST(Prefs, AStoreThatCannotBeOpenedSaysWhy)
{
    LogCapture log;
    // TempPath creates its own folder but not this longer one, and SQLite does not create missing
    // folders, so the open must fail.
    EXPECT_FALSE(Prefs::OpenFile(TempPath("x") + "-missing-folder/prefs.db"));
    EXPECT_FALSE(Prefs::IsFileBacked());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot open it"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "memory only"));
}

// A child writes and saves in a loop and is killed at random moments; every reopen must find a
// store whose keys all hold one value that was saved together, and nothing older than the last
// save that returned (the child reports each one through a pipe once Save is back).
TEST(Prefs, SurvivesAProcessKilledWhileWriting)
{
    const std::string path = TempPath("killed.db");
    constexpr int KEYS = 8;
    // A fixed seed repeats the same delays in each run, though where the kill lands still depends
    // on scheduling.
    std::mt19937 rng(1234);
    // The value found after the latest round that found one; -1 until then.
    int lastSeen = -1;
    for (int round = 0; round < 25; ++round)
    {
        int reports[2];
        // Made before the fork so that both processes hold the two ends.
        ASSERT_EQ(::pipe(reports), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            ::close(reports[0]);
            Log::SetEcho(false);
            // Drops the connection state inherited through the fork; a SQLite connection must not
            // be used across one.
            Prefs::ResetForTests();
            if (!Prefs::OpenFile(path))
            {
                ::_exit(3);
            }
            // Counting goes on from the stored value, so values grow over the rounds: a store
            // holding 12 is next written with 13.
            int start = Prefs::GetInt("k0", 0);
            for (int i = start + 1;; ++i)
            {
                for (int k = 0; k < KEYS; ++k)
                {
                    Prefs::SetInt("k" + std::to_string(k), i);
                    // Length and letter both follow from i, so the parent can rebuild the text
                    // from the number alone. For i = 27 it is 227 letters 'b'.
                    Prefs::SetString("s" + std::to_string(k),
                                     std::string(200 + (i % 50), static_cast<char>('a' + i % 26)));
                }
                // All sixteen keys of one value are saved together, and the report comes after.
                // Reporting first would claim saves that a kill could still prevent.
                Prefs::Save();
                // Four bytes are written whole or not at all.
                if (::write(reports[1], &i, sizeof i) != sizeof i)
                {
                    ::_exit(4);
                }
            }
        }
        ::close(reports[1]);
        // Between 2000 and 31999 microseconds, so kills can land in start-up as well as in the
        // write loop.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng() % 30000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Only death by signal counts. Exit code 3 means the child could not open the store, 4
        // that a report could not be written.
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited on its own with " << WEXITSTATUS(status);
        int lastReturned = -1;
        // Drains the reports and keeps the last. The loop ends because the child is dead and the
        // parent has closed its own write end; with that end open, read would wait forever.
        for (int value = 0; ::read(reports[0], &value, sizeof value) == sizeof value;)
        {
            lastReturned = value;
        }
        ::close(reports[0]);

        Prefs::ResetForTests();
        ASSERT_TRUE(Prefs::OpenFile(path));
        if (Prefs::HasKey("k0"))
        {
            const int value = Prefs::GetInt("k0");
            for (int k = 0; k < KEYS; ++k)
            {
                // Written values start at 1, so the default of -1 makes a missing key fail. A mix
                // of two values means that a save was applied in part.
                ASSERT_EQ(Prefs::GetInt("k" + std::to_string(k), -1), value) << "round " << round;
                const std::string s = Prefs::GetString("s" + std::to_string(k));
                ASSERT_EQ(s, std::string(200 + (value % 50), static_cast<char>('a' + value % 26)))
                    << "round " << round;
            }
            EXPECT_GE(value, lastSeen);
            // The last save that returned is there; the one after it may have committed before
            // its report was written.
            EXPECT_GE(value, lastReturned) << "round " << round;
            // (A child starts from the value found, or from 0 in an empty store.)
            EXPECT_LE(value, std::max({lastReturned, lastSeen, 0}) + 1) << "round " << round;
            // Checked above with this example: after a last report of 12, finding 12 or 13 passes,
            // while 11 is a lost save and 14 is impossible.
            lastSeen = value;
        }
        else
        {
            // An empty store is fine only when the kill came before any save returned.
            EXPECT_EQ(lastReturned, -1) << "a save returned but nothing was found, round " << round;
        }
        Prefs::ResetForTests();
    }
    // Guards against a run in which no round ever saved, where the checks above would prove
    // nothing.
    EXPECT_GT(lastSeen, 0);
}

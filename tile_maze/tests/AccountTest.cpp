/*
 * Exercises the player's stored values together with the Prefs store beneath them: what a first
 * run reads, when a change is written, what a reset puts back, and what outlives a scene load. The
 * tests reach the account through its scene singleton. A value is read once and then kept in
 * memory, so tests that need a prepared entry write it to Prefs before they first touch the
 * account. Two tables of member pointers let one loop check the listed bool or int properties. The
 * last test builds stored values directly, without an account.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestScene.h"
#include "tile_maze/account/PlayerAccount.h"

using namespace Platform;

namespace
{
// The first call creates the account and later calls return the same one, so Prefs entries meant
// to be read at start have to be set before it.
PlayerAccount& Account()
{
    return *SceneSingleton<PlayerAccount>::GetOrCreateInstance();
}

// How a bool property is reached, for the tables below.
using BoolOf = StoredBoolValue& (PlayerAccount::*)();
using IntOf = StoredIntValue& (PlayerAccount::*)();

// One row ties a property to its store key and to the value expected while that key has no entry.
struct BoolCase
{
    BoolOf value;
    const char* key;
    bool fallback;
};

// The keys are spelled out as literals, so changing a key in the account fails here. Such a change
// would cut existing players off from their saved values. The key may differ from the property
// name, as in the first row.
const BoolCase BOOLS[] = {
    {&PlayerAccount::ThemesAttentionMarkerDisplay, "ThemesAttentionMarkerDisplayed", true},
    {&PlayerAccount::AttributionWaitLaunchPerformed, "AttributionWaitLaunchPerformed", false},
    {&PlayerAccount::IsSfxOn, "IsSfxOn", false},
    {&PlayerAccount::IsVibroOn, "IsVibroOn", true},
    {&PlayerAccount::IsDarkModeOn, "IsDarkModeOn", false},
    {&PlayerAccount::IsAndroidRated, "IsAndroidRated", false},
};

struct IntCase
{
    IntOf value;
    const char* key;
};

// ActualGamePoints is stored under TotalScoreLevel, a name that cannot be worked out from the
// property. There is no fallback column because the first-run test expects 0 for each int.
const IntCase INTS[] = {
    {&PlayerAccount::CurrentLevel, "CurrentLevel"},
    {&PlayerAccount::ActualGamePoints, "TotalScoreLevel"},
    {&PlayerAccount::BestGamePoints, "BestGamePoints"},
};
} // namespace

TEST(PlayerAccount, FirstRunReadsDefaultsAndWritesNothing)
{
    PlayerAccount& account = Account();
    for (const BoolCase& c : BOOLS)
    {
        EXPECT_EQ((account.*c.value)().Value(), c.fallback) << c.key;
        EXPECT_EQ((account.*c.value)().Id(), c.key);
        // Checked after Value() has been called, because reading a default must not leave an entry
        // behind.
        EXPECT_FALSE(Prefs::HasKey(c.key)) << c.key;
    }
    for (const IntCase& c : INTS)
    {
        EXPECT_EQ((account.*c.value)().Value(), 0) << c.key;
        EXPECT_EQ((account.*c.value)().Id(), c.key);
        EXPECT_FALSE(Prefs::HasKey(c.key)) << c.key;
    }
    EXPECT_EQ(account.StoredThemeId().Value(), "");
    EXPECT_EQ(account.StoredThemeId().Id(), "StoredThemeId");
    EXPECT_FALSE(Prefs::HasKey("StoredThemeId"));
    // The stored level counts from 0 and the shown number from 1, so index 0 gives 1.
    EXPECT_EQ(account.CurrentLevelNumHuman(), 1);
    EXPECT_EQ(account.GetSceneObject().GetName(), "(singleton) PlayerAccount");
    EXPECT_EQ(SceneSingleton<PlayerAccount>::GetOrCreateInstance(), &account);
}

TEST(PlayerAccount, BoolEntriesAreTrueOnlyWhenExactlyOne)
{
    // 2 and -1 read as false even for a value whose default is true: the default stands in for a
    // missing entry, not for an odd one.
    const struct
    {
        int entry;
        bool read;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases)
    {
        Prefs::SetInt("IsVibroOn", c.entry);
        Prefs::SetInt("IsDarkModeOn", c.entry);
        // New objects are built in each round, since one that has already read its entry would not
        // notice the next number.
        StoredBoolValue vibro("IsVibroOn", DataStorage{}, true);
        StoredBoolValue dark("IsDarkModeOn", DataStorage{}, false);
        EXPECT_EQ(vibro.Value(), c.read) << c.entry;
        EXPECT_EQ(dark.Value(), c.read) << c.entry;
    }
}

TEST(PlayerAccount, ValuesAreReadOnceAndWrittenThroughOnChange)
{
    // Has to come before Account(), otherwise the account could already hold the default 0.
    Prefs::SetInt("CurrentLevel", 4);
    PlayerAccount& account = Account();
    EXPECT_EQ(account.CurrentLevel().Value(), 4);
    EXPECT_EQ(account.CurrentLevelNumHuman(), 5);

    int events = 0;
    account.CurrentLevel().OnValueChangedEvent.Add([&events] { ++events; });
    // With the entry gone, a write of the unchanged 4 would bring the key back and so become
    // visible.
    Prefs::DeleteKey("CurrentLevel");
    account.CurrentLevel().SetValue(4);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(Prefs::HasKey("CurrentLevel")) << "an unchanged value is not written";

    account.CurrentLevel().SetValue(5);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 5);

    // Changes made behind the account's back are not seen.
    Prefs::SetInt("CurrentLevel", 9);
    EXPECT_EQ(account.CurrentLevel().Value(), 5);

    account.IsDarkModeOn().SetValue(true);
    EXPECT_EQ(Prefs::GetInt("IsDarkModeOn"), 1);
    account.IsDarkModeOn().SetValue(false);
    // The fallback 7 tells a written 0 apart from a missing entry, which would read as 7.
    EXPECT_EQ(Prefs::GetInt("IsDarkModeOn", 7), 0);
    account.StoredThemeId().SetValue("disco");
    EXPECT_EQ(Prefs::GetString("StoredThemeId"), "disco");
}

TEST(PlayerAccount, ResetKeepsTheThemesMarkerAndAnnouncesOnlyChanges)
{
    PlayerAccount& account = Account();
    // The marker's default is true, so false after the reset proves that it was kept.
    account.ThemesAttentionMarkerDisplay().SetValue(false);
    account.CurrentLevel().SetValue(12);
    account.BestGamePoints().SetValue(300);
    account.IsVibroOn().SetValue(false);
    account.StoredThemeId().SetValue("worm");

    // Four values were moved off their defaults above: level, best points, vibro and theme id.
    // Game points and dark mode still hold theirs, so resetting them must stay silent.
    int changed = 0;
    int unchanged = 0;
    for (StoredIntValue* v : {&account.CurrentLevel(), &account.BestGamePoints()})
    {
        v->OnValueChangedEvent.Add([&changed] { ++changed; });
    }
    account.IsVibroOn().OnValueChangedEvent.Add([&changed] { ++changed; });
    account.StoredThemeId().OnValueChangedEvent.Add([&changed] { ++changed; });
    account.ActualGamePoints().OnValueChangedEvent.Add([&unchanged] { ++unchanged; });
    account.IsDarkModeOn().OnValueChangedEvent.Add([&unchanged] { ++unchanged; });

    account.Reset();
    EXPECT_EQ(changed, 4);
    EXPECT_EQ(unchanged, 0);
    EXPECT_FALSE(account.ThemesAttentionMarkerDisplay().Value());
    EXPECT_EQ(account.CurrentLevel().Value(), 0);
    EXPECT_EQ(account.BestGamePoints().Value(), 0);
    EXPECT_TRUE(account.IsVibroOn().Value());
    EXPECT_EQ(account.StoredThemeId().Value(), "");
    EXPECT_EQ(Prefs::GetInt("CurrentLevel", -1), 0);
    EXPECT_EQ(Prefs::GetInt("ThemesAttentionMarkerDisplayed", -1), 0);
}

TEST(PlayerAccount, TheStoreIsFlushedOnEverySceneLoad)
{
    // The process id in the name keeps test runs going on at the same time from sharing a file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("maze-account-" + std::to_string(::getpid()) + ".db"))
            .string();
    std::remove(path.c_str());
    // An assertion rather than an expectation, as the remaining steps mean nothing without the
    // file.
    ASSERT_TRUE(Prefs::OpenFile(path));
    Testing::LoadScene("First", [] { SceneObject::Create("Empty"); });
    Account().CurrentLevel().SetValue(7);
    Testing::LoadScene("Second", [] { SceneObject::Create("Empty"); });
    // Closing without a save keeps only what was flushed.
    Prefs::ResetForTests();
    ASSERT_TRUE(Prefs::OpenFile(path));
    EXPECT_EQ(Prefs::GetInt("CurrentLevel", -1), 7);
    // The store moves back to memory before its file is deleted. The -wal and -shm files are the
    // ones SQLite keeps beside a database in write-ahead mode.
    Prefs::UseMemory();
    std::remove(path.c_str());
    std::remove((path + "-wal").c_str());
    std::remove((path + "-shm").c_str());
}

TEST(PlayerAccount, AccountSurvivesSceneLoads)
{
    Testing::LoadScene("First", [] { SceneObject::Create("Empty"); });
    PlayerAccount* account = &Account();
    Testing::LoadScene("Second", [] { SceneObject::Create("Empty"); });
    // GetInstance is used here because GetOrCreateInstance could hide a lost account by making a
    // new one.
    EXPECT_EQ(SceneSingleton<PlayerAccount>::GetInstance(), account);
}

TEST(StoredValues, DateTimeTextRoundTripsAndBadTextReadsAsDefault)
{
    using Clock = std::chrono::system_clock;
    // 365 days after the 1970 epoch is 1971-01-01T00:00:00, so adding 90 seconds below gives the
    // text ending in 00:01:30.
    const Clock::time_point fallback = Clock::time_point{} + std::chrono::hours(24 * 365);
    StoredDateTimeValue::TimePoint parsed;
    ASSERT_TRUE(StoredDateTimeValue::Parse("2024-02-29T13:45:07", parsed));
    EXPECT_EQ(StoredDateTimeValue::Format(parsed), "2024-02-29T13:45:07");
    // 2023 is not a leap year, so 29 February is refused although the text has the right shape.
    EXPECT_FALSE(StoredDateTimeValue::Parse("2023-02-29T13:45:07", parsed));
    EXPECT_FALSE(StoredDateTimeValue::Parse("yesterday", parsed));

    Prefs::SetString("LastSeen", "not a time");
    StoredDateTimeValue damaged("LastSeen", DataStorage{}, fallback);
    EXPECT_EQ(damaged.Value(), fallback);
    const auto later = fallback + std::chrono::seconds(90);
    damaged.SetValue(later);
    EXPECT_EQ(Prefs::GetString("LastSeen"), "1971-01-01T00:01:30");
    StoredDateTimeValue again("LastSeen", DataStorage{}, fallback);
    EXPECT_EQ(again.Value(), later);

    HardcodedBoolValue fixed(true);
    fixed.SetValue(false);
    // A hardcoded value accepts the SetValue call but keeps what it was built with.
    EXPECT_TRUE(fixed.Value());
}

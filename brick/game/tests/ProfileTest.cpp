/*
 * Checks the player profile behind PlayerManager: stage records and stars, scores per mode, coins
 * and items, day and week counting, and what reaches the preferences. PlayerManager is static, so
 * a test changes and reads one shared profile, which the fixture loads before each TEST_F. Several
 * tests run a table of rows in which a row starts from the state the row before it left, so those
 * rows cannot be reordered. Clearing a stage updates its record, adds the new stars to the star
 * points and grants the star rewards they reach.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "brick/game/MainScene.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/tests/ProfileTestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Runtime.h"
#include "platform/testing/TestScene.h"

namespace
{
using namespace BrickTests;
using namespace std::chrono;
using Talvor::Message;
using Talvor::Player;
using Talvor::PlayerManager;
using Talvor::Data::ItemType;
using Talvor::Data::Reward;
using Talvor::Data::RewardType;
using State = Talvor::Player::Stage::State;

// Tables, icons and the configuration, and a fresh profile with the start supplies.
class Profile : public ::testing::Test
{
protected:
    // Load comes last: the start supplies of 500 coins and one bomb are set in the configuration,
    // and the bomb's row comes from the tables.
    void SetUp() override
    {
        MakeStandardTables();
        MakeConfigure();
        PlayerManager::Load();
    }

    static std::unique_ptr<Player> Stored()
    {
        return Player::Decode(Platform::Prefs::GetString(PlayerManager::FILE_NAME));
    }
};

TEST_F(Profile, ClearingAStageFillsTheRecordsBelowAndAddsOnlyNewStars)
{
    PlayerManager::ClearLevel(1, 3);
    PlayerManager::ClearLevel(2, 1);
    ASSERT_EQ(PlayerManager::StarPoints(), 4);

    struct Step
    {
        int level;
        int grade;
        int total;
        int starPoints;
        int records;
    };
    // The rows share one profile. Clearing 5 after 1 and 2 gives 3 + 1 + 0 + 0 + 2 = 6; raising 5
    // from 2 stars to 3 then adds 1, not 3.
    const Step steps[] = {
        {5, 2, 6, 6, 5}, // records 3 and 4 with 0 stars, 5 with 2
        {5, 1, 6, 6, 5}, // a lower grade changes nothing
        {5, 3, 7, 7, 5}, // a better one adds the difference
        {6, 0, 7, 7, 6}, // no stars, yet the record unlocks the next stage
        {0, 3, 7, 7, 6}, // no stage 0
    };
    for (const Step& s : steps)
    {
        // ClearLevel returns the sum of the stars in the records. It equals the star points here
        // because both began at zero; they are separate counts.
        EXPECT_EQ(PlayerManager::ClearLevel(s.level, s.grade), s.total) << s.level << "/" << s.grade;
        EXPECT_EQ(PlayerManager::StarPoints(), s.starPoints) << s.level << "/" << s.grade;
        EXPECT_EQ(PlayerManager::Profile().m_stageRecords.Count(), s.records);
    }
    const int stars[] = {3, 1, 0, 0, 3, 0};
    for (int level = 1; level <= 6; ++level)
    {
        const Player::Stage* info = PlayerManager::GetClearInfo(level);
        ASSERT_TRUE(info) << level;
        EXPECT_EQ(info->m_level, level);
        EXPECT_EQ(info->m_result, stars[level - 1]) << level;
    }
    EXPECT_EQ(PlayerManager::GetClearInfo(0), nullptr);
    EXPECT_EQ(PlayerManager::GetClearInfo(-1), nullptr);
    EXPECT_EQ(PlayerManager::GetClearInfo(7), nullptr);
    EXPECT_EQ(PlayerManager::GetLastLevel(), 6);
}

TEST_F(Profile, ClearStatesFollowTheRecords)
{
    // Clearing 3 also creates records 1 and 2, so stage 1 counts as clear though it was never
    // played. The stage after the last record is open, and the ones beyond it are not.
    PlayerManager::ClearLevel(3, 1);
    struct Case
    {
        int level;
        State state;
    };
    const Case cases[] = {
        {1, State::Clear}, {3, State::Clear}, {4, State::Play}, {5, State::NoPlay}, {40, State::NoPlay}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(PlayerManager::GetClearState(c.level), c.state) << c.level;
    }
    EXPECT_TRUE(PlayerManager::IsPlayable(4));
    EXPECT_FALSE(PlayerManager::IsPlayable(5));
    EXPECT_EQ(PlayerManager::GetAvailableLevel(), 3);
    PlayerManager::SetAvailableLevel(2);
    EXPECT_EQ(PlayerManager::GetAvailableLevel(), 2);
}

TEST_F(Profile, ScoreRecordsAreKeptPerLowerCasedModeName)
{
    EXPECT_EQ(PlayerManager::GetBestScore("Classic"), 0u);
    EXPECT_EQ(PlayerManager::UpdateBestScore("Classic", 1200), 1200u);
    EXPECT_EQ(PlayerManager::UpdateBestScore("CLASSIC", 900), 1200u);
    // 4000000000 lies above the signed 32-bit limit of 2147483647, so a signed type on the way
    // would spoil it.
    EXPECT_EQ(PlayerManager::UpdateBestScore("classic", 4000000000u), 4000000000u);
    EXPECT_EQ(PlayerManager::AddCumulativeScore("Classic", 1200), 1200u);
    EXPECT_EQ(PlayerManager::AddCumulativeScore("classic", 900), 2100u);
    EXPECT_EQ(PlayerManager::UpdateBestLevel("Classic", 17), 17);
    EXPECT_EQ(PlayerManager::UpdateBestLevel("Classic", 9), 17);
    EXPECT_EQ(PlayerManager::UpdateBestLevel("Ball100", 2), 2);
    EXPECT_EQ(PlayerManager::GetBestLevel("BALL100"), 2);
    // Asking for a mode without a record gives 0 and adds none: the count below stays at two, in
    // the order of their first update.
    EXPECT_EQ(PlayerManager::GetCumulativeScore("Stage"), 0u);

    const auto& scores = PlayerManager::Profile().m_scoreRecords;
    ASSERT_EQ(scores.Count(), 2);
    EXPECT_EQ(scores[0].m_type, "classic");
    EXPECT_EQ(scores[0].m_score, 4000000000u);
    EXPECT_EQ(scores[0].m_cumulativeScore, 2100u);
    EXPECT_EQ(scores[0].m_level, 17);
    EXPECT_EQ(scores[1].m_type, "ball100");
}

TEST_F(Profile, ConsumingCoinsTakesExactlyWhatIsOwned)
{
    ASSERT_EQ(PlayerManager::GamePoints(), 500);
    MessageCounter assets(Message::UpdateAssets);
    EXPECT_FALSE(PlayerManager::ConsumeGamePoint(501));
    EXPECT_EQ(PlayerManager::GamePoints(), 500);
    EXPECT_EQ(assets.Count(), 0);
    EXPECT_TRUE(PlayerManager::ConsumeGamePoint(500));
    EXPECT_EQ(PlayerManager::GamePoints(), 0);
    EXPECT_EQ(assets.Count(), 1);
    // AddGamePoint sends no UpdateAssets, so the count stays at 1; code that must refresh a
    // display after it has to broadcast the message itself.
    PlayerManager::AddGamePoint(40);
    EXPECT_EQ(PlayerManager::GamePoints(), 40);
    EXPECT_EQ(assets.Count(), 1);
}

TEST_F(Profile, ConsumingAnItemUsesOneOwnedElsePaysCoins)
{
    const auto table = Talvor::Data::ItemTable::Loaded();
    const auto& bomb = *table->FindRow("item_bomb");   // owned: 1, price 300
    const auto& reset = *table->FindRow("item_reset"); // not owned, price 200
    struct Case
    {
        const char* what;
        const Talvor::Data::Item* item;
        bool passInstance;
        int price;
        bool result;
        int bombsAfter;
        int coinsAfter;
    };
    // A price of 0 means the row's own price. The first bomb comes from stock, the second costs
    // 300 and leaves 200 coins; the reset costs the given 150 and leaves 50, which does not cover
    // its row price of 200.
    const Case cases[] = {
        {"owned: one taken, coins kept", &bomb, true, 0, true, 0, 500},
        {"now empty: pays the row's price", &bomb, true, 0, true, 0, 200},
        {"no entry: pays the given price", &reset, false, 150, true, 0, 50},
        {"too few coins", &reset, false, 0, false, 0, 50},
    };
    for (const Case& c : cases)
    {
        const Player::Item* instance =
            c.passInstance ? PlayerManager::FindItemWithReference(*c.item) : nullptr;
        EXPECT_EQ(PlayerManager::ConsumeItem(*c.item, instance, c.price), c.result) << c.what;
        EXPECT_EQ(PlayerManager::GetItemCount("item_bomb"), c.bombsAfter) << c.what;
        EXPECT_EQ(PlayerManager::GamePoints(), c.coinsAfter) << c.what;
    }
    PlayerManager::AddItem("item_addball", 3);
    // The form with a count takes all or nothing: asking for 4 of 3 leaves the 3 for the next
    // call. An unknown id fails even for a count of 0.
    EXPECT_FALSE(PlayerManager::ConsumeItem("item_addball", 4));
    EXPECT_TRUE(PlayerManager::ConsumeItem("item_addball", 3));
    EXPECT_FALSE(PlayerManager::ConsumeItem("item_addball", 1));
    EXPECT_FALSE(PlayerManager::ConsumeItem("item_none", 0));
    EXPECT_TRUE(PlayerManager::IsConsumable(reset) == false);
    PlayerManager::AddGamePoint(150);
    EXPECT_TRUE(PlayerManager::IsConsumable(reset));
}

TEST_F(Profile, FindItemSkipsEntriesThatRanOutButKeepsThemInTheInventory)
{
    PlayerManager::AddItem("item_addball", 1);
    PlayerManager::AddItem("item_bomb", 1);
    ASSERT_EQ(PlayerManager::GetItemCount("item_bomb"), 2);
    ASSERT_TRUE(PlayerManager::ConsumeItem("item_bomb", 2));
    EXPECT_EQ(PlayerManager::FindItem(ItemType::Bomb), nullptr);
    EXPECT_FALSE(PlayerManager::HasItem(ItemType::Bomb));
    ASSERT_TRUE(PlayerManager::FindItem(ItemType::AdditionalBall));
    EXPECT_EQ(PlayerManager::FindItem(ItemType::AdditionalBall)->m_refId, "item_addball");

    PlayerManager::Save();
    const auto stored = Stored();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->m_itemInventory.Count(), 2);
    // The spent bomb keeps its place at the front with a count of 0, and saving does not drop it;
    // code that walks the inventory must expect such entries.
    EXPECT_EQ(stored->m_itemInventory[0].m_refId, "item_bomb");
    EXPECT_EQ(stored->m_itemInventory[0].m_count, 0);
}

TEST_F(Profile, GrantsAddCoinsAndItemsAndAlwaysAnnounceAssets)
{
    MessageCounter assets(Message::UpdateAssets);
    Platform::LogCapture log;
    // Five grants send five messages, though just two change anything: 500 + 70 coins and two
    // resets. The star-point and unknown types leave the balances alone, and the unknown id logs
    // an error and creates no entry.
    PlayerManager::AddReward(Reward(RewardType::GamePoint, "", 70));
    PlayerManager::AddReward(Reward(RewardType::Item, "item_reset", 2));
    PlayerManager::AddReward(Reward(RewardType::StarPoint, "", 5));
    PlayerManager::AddReward(Reward(RewardType::Unknown, "", 5));
    PlayerManager::AddReward(Reward(RewardType::Item, "item_none", 1));
    EXPECT_EQ(assets.Count(), 5);
    EXPECT_EQ(PlayerManager::GamePoints(), 570);
    EXPECT_EQ(PlayerManager::GetItemCount("item_reset"), 2);
    EXPECT_EQ(PlayerManager::StarPoints(), 0);
    EXPECT_EQ(PlayerManager::Profile().m_itemInventory.Count(), 2);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Invalid item reference - id: item_none"));
}

TEST_F(Profile, DaysCompareTheDayOfTheMonthOnly)
{
    year_month_day today = 2024y / March / 5d;
    // The clock reads today by reference, so assigning to today moves the date.
    PlayerManager::SetLocalClock([&] { return today; });
    // Asking does not use up the day: DailyCheck still succeeds afterwards, and by recording day 5
    // makes its second call fail.
    EXPECT_TRUE(PlayerManager::IsNewDailyCheck());
    EXPECT_TRUE(PlayerManager::DailyCheck());
    EXPECT_FALSE(PlayerManager::DailyCheck());
    EXPECT_EQ(PlayerManager::LastCheckedDay(), 5);
    EXPECT_EQ(PlayerManager::CheckedDay(), 1);
    EXPECT_EQ(PlayerManager::NextDay(), 2);
    struct Case
    {
        year_month_day day;
        bool isNew;
    };
    // All rows compare with the recorded day 5, as IsNewDailyCheck changes nothing. Equal day
    // numbers are not new even a month or a year apart, and a lower number is new, so the
    // comparison is for inequality and not for a later date.
    const Case cases[] = {{2024y / April / 5d, false},
                          {2025y / March / 5d, false},
                          {2024y / March / 6d, true},
                          {2024y / April / 4d, true}};
    for (const Case& c : cases)
    {
        today = c.day;
        EXPECT_EQ(PlayerManager::IsNewDailyCheck(), c.isNew) << static_cast<unsigned>(c.day.day());
    }
    today = 2024y / March / 31d;
    PlayerManager::UpdateDailySpin();
    EXPECT_EQ(PlayerManager::DailySpinDay(), 31);
    EXPECT_EQ(PlayerManager::AdRewardDays(), 0);

    // The checked-day count wraps at the table's seven rows.
    PlayerManager::Profile().m_checkedDays = 13;
    EXPECT_EQ(PlayerManager::CheckedDay(), 6);
    EXPECT_EQ(PlayerManager::NextDay(), 0);
}

TEST_F(Profile, WeeksStartOnMondayWithTheWeekOfTheFirstOfJanuaryFirst)
{
    year_month_day today{};
    PlayerManager::SetLocalClock([&] { return today; });
    struct Case
    {
        year_month_day day;
        int week;
    };
    // 1 January 2024 is a Monday, so week 1 has seven days. In 2023 it is a Sunday, which fills
    // week 1 alone. In 2022 it is a Saturday, five days into its week: 31 December is 364 days
    // later, and (364 + 5) / 7 + 1 = 53 in whole numbers.
    const Case cases[] = {
        {2024y / January / 1d, 1},    {2024y / January / 7d, 1}, {2024y / January / 8d, 2},
        {2023y / January / 1d, 1},    {2023y / January / 2d, 2}, {2024y / December / 31d, 53},
        {2022y / December / 31d, 53},
    };
    for (const Case& c : cases)
    {
        today = c.day;
        EXPECT_EQ(PlayerManager::GetWeekOfYear(), c.week)
            << static_cast<int>(c.day.year()) << "-" << static_cast<unsigned>(c.day.month()) << "-"
            << static_cast<unsigned>(c.day.day());
    }
}

// Does without the Profile fixture, whose SetUp would load the seven-day table. The day count
// wraps at the number of rows, so zero rows need an answer of their own.
TEST(ProfileDays, AnEmptyDailyTableGivesDayZeroWithAnError)
{
    MakeTables({MakeItemTable(StandardItems()), MakeDailyTable({})});
    PlayerManager::Load();
    Platform::LogCapture log;
    EXPECT_EQ(PlayerManager::CheckedDay(), 0);
    EXPECT_EQ(PlayerManager::NextDay(), 0);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "daily reward table"));
}

TEST_F(Profile, StarCollectionGrantsTheFinalRewardAtEachHundredAndTheHalfOnceAfterIt)
{
    // 99 stars with this collection's half-way reward taken.
    PlayerManager::Profile().m_starPoints = 99;
    PlayerManager::SetIsClaimedIntermediate(true);
    PlayerManager::Profile().m_stageRecords.Append({1, 0});

    EXPECT_EQ(PlayerManager::ClearLevel(1, 2), 2);
    EXPECT_EQ(PlayerManager::StarPoints(), 101);
    EXPECT_EQ(PlayerManager::BeforeStarPoints(), 99);
    ASSERT_EQ(PlayerManager::LastStarRewards().size(), 1u);
    EXPECT_TRUE(PlayerManager::LastStarRewards()[0].isFinal);
    EXPECT_EQ(PlayerManager::LastStarRewards()[0].starPoints, 100);
    EXPECT_EQ(PlayerManager::GetItemCount("item_bomb"), 1 + 3);
    // Passing 100 starts a new collection, which clears the claim so that 150 can pay the half
    // again.
    EXPECT_FALSE(PlayerManager::IsClaimedIntermediate());
    EXPECT_EQ(PlayerManager::Profile().m_starRewardCount, 1);
    // The next collection's final reward is the second of the list.
    ASSERT_TRUE(PlayerManager::StarFinalReward());
    EXPECT_EQ(PlayerManager::StarFinalReward()->m_count, 1000);

    struct Step
    {
        int stars;
        bool half;
    };
    const Step steps[] = {{148, false}, {149, false}, {150, true}, {151, false}, {199, false}};
    for (const Step& s : steps)
    {
        const int coins = PlayerManager::GamePoints();
        // The rows give target totals and AddStarPoints takes the difference, 148 - 101 = 47 for
        // the first. The half is paid when 150 is reached, and the claim keeps 151 and 199 from
        // paying again.
        PlayerManager::AddStarPoints(s.stars - PlayerManager::StarPoints());
        EXPECT_EQ(PlayerManager::LastStarRewards().size(), s.half ? 1u : 0u) << s.stars;
        EXPECT_EQ(PlayerManager::GamePoints() - coins, s.half ? 200 : 0) << s.stars;
    }
    EXPECT_TRUE(PlayerManager::IsClaimedIntermediate());

    // 199 + 252: final at 200 (1000 coins), half at 250, final at 300 (bombs again), half at 350,
    // final at 400, half at 450.
    const int coins = PlayerManager::GamePoints();
    // One call can cross several thresholds and grants each in rising order. The reward count
    // picks the final reward from the list of two: 1 gives the coins at 200, 2 the bombs at 300, 3
    // the coins at 400.
    PlayerManager::AddStarPoints(252);
    const auto& granted = PlayerManager::LastStarRewards();
    ASSERT_EQ(granted.size(), 6u);
    const int at[] = {200, 250, 300, 350, 400, 450};
    const bool final[] = {true, false, true, false, true, false};
    for (std::size_t i = 0; i < granted.size(); ++i)
    {
        EXPECT_EQ(granted[i].starPoints, at[i]) << i;
        EXPECT_EQ(granted[i].isFinal, final[i]) << i;
    }
    EXPECT_EQ(PlayerManager::GamePoints() - coins, 1000 + 200 + 200 + 1000 + 200);
    EXPECT_EQ(PlayerManager::Profile().m_starRewardCount, 4);
}

TEST_F(Profile, StarRewardsOfAClearAreInTheSaveThatFollowsIt)
{
    PlayerManager::Profile().m_starPoints = 49;
    // 49 + 1 reaches the half, and ClearLevel grants it itself, so 500 + 200 = 700 coins are in
    // memory before Save runs.
    PlayerManager::ClearLevel(1, 1);
    PlayerManager::Save();
    // The process dies here, before any result screen: the stored profile has the half reward.
    const auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->m_starPoints, 50);
    EXPECT_TRUE(stored->m_isClaimedIntermediate);
    EXPECT_EQ(stored->m_gamePoints, 700);
}

TEST_F(Profile, StoredWheneverTheApplicationPausesOrQuits)
{
    Platform::SceneObject::Create("MainScene")->AddComponent<Talvor::MainScene>();
    Platform::Testing::StepFrames(1);
    struct Case
    {
        const char* what;
        void (*send)();
        bool stores;
    };
    const Case cases[] = {
        {"pause", [] { Platform::Runtime::SendApplicationPause(true); }, true},
        {"resume", [] { Platform::Runtime::SendApplicationPause(false); }, false},
        {"quit", [] { Platform::Runtime::SendApplicationQuit(); }, true},
    };
    for (const Case& c : cases)
    {
        // The extra coin makes memory differ from the stored text, so equality means this event
        // saved. Pause stores 501, resume leaves that against 502 in memory, and quit stores 503.
        // Pause comes first, so a stored profile exists when resume reads it.
        PlayerManager::AddGamePoint(1);
        const int coins = PlayerManager::GamePoints();
        c.send();
        EXPECT_EQ(Stored()->m_gamePoints == coins, c.stores) << c.what;
    }
}

} // namespace

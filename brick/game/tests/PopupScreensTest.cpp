/*
 * Drives the pop-up screens through their handlers in a loaded screen world and checks what they
 * leave behind: coins, the saved profile, options, the time scale, sent messages and the pop-ups
 * that are open. A typical test opens a screen by name through the UI manager, calls a handler as
 * a button press would, and steps simulated time so that animations and delayed closings take
 * effect. The calendar day comes from m_today through the local clock, so a test moves to another
 * day by assigning that member. The tests at the end need no world and parse the authored screen
 * content.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "brick/framework/Options.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/screens/GameScreens.h"
#include "brick/game/screens/ScreenContent.h"
#include "brick/game/screens/UIDailyReward.h"
#include "brick/game/screens/UIHowToPlay.h"
#include "brick/game/screens/UINoti.h"
#include "brick/game/screens/UIPause.h"
#include "brick/game/screens/UIRewardMessage.h"
#include "brick/game/screens/UIRoulette.h"
#include "brick/game/screens/UISetting.h"
#include "brick/game/tests/ScreenTestSupport.h"
#include "platform/core/Application.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"

namespace
{
using namespace BrickTests;
using namespace std::chrono;
using Platform::Testing::StepFrames;
using Platform::Testing::StepSeconds;
using Talvor::Message;
using Talvor::PlayerManager;
using Talvor::UIDailyReward;
using Talvor::UIRoulette;
using Talvor::Data::Reward;
using Talvor::Data::RewardType;
using Slot = Talvor::UIRouletteValues::RandomReward;

// The profile of a fresh world holds 500 coins, which is the base of the coin sums in the tests
// below.
class PopupScreens : public testing::Test
{
protected:
    void SetUp() override
    {
        m_world = LoadScreenWorld();
        Talvor::Screens::RegisterGameScreens();
        // The lambda captures the fixture and reads m_today on each call, so assigning the member
        // is enough to change the day and the clock need not be installed again.
        PlayerManager::SetLocalClock([this] { return m_today; });
    }

    template <class T> T* Open(std::string_view name, const Qel::UI::Arguments& args = {})
    {
        return m_world.ui.manager->Open<T>(name, args);
    }
    bool IsOpen(std::string_view name) const { return m_world.ui.manager->IsOpen(name); }
    // Closes every pop-up on the stack, top first, and lets their animations end.
    void CloseAll()
    {
        // The top is looked up again in each round, since closing one pop-up can change the stack.
        // Time is stepped even when the entry's handle gives no object, because the loop ends only
        // once the stack is empty.
        while (!m_world.ui.manager->PopupStack().empty())
        {
            if (auto* top = m_world.ui.manager->PopupStack().back().Get())
            {
                top->Close();
            }
            StepSeconds(0.5f);
        }
    }

    ScreenWorld m_world;
    // Day 5 is the number the tests expect in the profile after a collection or a free spin.
    year_month_day m_today = 2024y / March / 5d;
};

// Daily reward ------------------------------------------------------------------------------

TEST_F(PopupScreens, TheDailyRewardGivesTheRowsInTurnOncePerDayNumber)
{
    struct Collection
    {
        year_month_day day;
        int coins;          // after the collection
        int checkedWidgets; // days shown as collected
        int focusedDay;     // 1-based, 0 = none
    };
    // Rows: 100 coins, an extra ball, 200, a bomb, 300, 2 star points, 500 coins.
    const Collection collections[] = {
        {2024y / March / 5d, 600, 1, 2},   {2024y / March / 6d, 600, 2, 3},
        {2024y / March / 7d, 800, 3, 4},   {2024y / March / 8d, 800, 4, 5},
        {2024y / March / 9d, 1100, 5, 6},  {2024y / March / 10d, 1100, 6, 7},
        {2024y / March / 11d, 1600, 0, 1}, {2024y / March / 12d, 1700, 1, 2},
    };
    int collection = 0;
    for (const Collection& c : collections)
    {
        ++collection;
        m_today = c.day;
        UIDailyReward* daily = Open<UIDailyReward>("DailyReward");
        ASSERT_TRUE(daily->m_claimButton->Interactable()) << collection;
        EXPECT_EQ(daily->m_claimText->GetText(), "Claim");
        daily->OnCollect();
        EXPECT_EQ(PlayerManager::GamePoints(), c.coins) << "collection " << collection;
        EXPECT_TRUE(IsOpen("RewardMessage")) << collection;
        EXPECT_FALSE(daily->m_claimButton->Interactable());
        // Both numbers are read back from the active objects of the widgets, so they test what the
        // player sees and not just the profile.
        int checked = 0;
        int focused = 0;
        for (const auto& widget : daily->DailyRewards())
        {
            checked += widget->m_checkedObject->IsActiveSelf() ? 1 : 0;
            if (widget->m_focused->IsActiveSelf())
            {
                focused = widget->DailyReward()->m_day;
            }
        }
        EXPECT_EQ(checked, c.checkedWidgets) << collection;
        EXPECT_EQ(focused, c.focusedDay) << collection;
        CloseAll();
    }
    // The eighth collection is the first row again, so the ball of the second row has been given
    // only once.
    EXPECT_EQ(PlayerManager::GetItemCount("item_addball"), 1) << "row 1 once in eight collections";
}

// The day number alone decides, not the month: after a collection on March 5, April 5 still counts
// as collected. The refused claims leave the coins at 500 + 100 = 600 and the checked days at 1.
TEST_F(PopupScreens, ASecondClaimOnTheSameDayNumberIsRefused)
{
    UIDailyReward* daily = Open<UIDailyReward>("DailyReward");
    daily->OnCollect();
    daily->OnCollect();
    EXPECT_EQ(PlayerManager::GamePoints(), 600);
    CloseAll();

    m_today = 2024y / April / 5d; // the same day of another month
    daily = Open<UIDailyReward>("DailyReward");
    EXPECT_TRUE(daily->IsChecked());
    EXPECT_FALSE(daily->m_claimButton->Interactable());
    daily->OnCollect();
    EXPECT_EQ(PlayerManager::GamePoints(), 600);
    EXPECT_EQ(PlayerManager::Profile().m_checkedDays, 1);
    EXPECT_FALSE(IsOpen("RewardMessage"));
}

TEST_F(PopupScreens, TheCollectionIsSavedBeforeTheMessage)
{
    // No frame is stepped between the collection and the read, so the profile has to be stored
    // inside OnCollect and cannot wait until the reward message is closed.
    Open<UIDailyReward>("DailyReward")->OnCollect();
    const auto stored = Talvor::Player::Decode(Platform::Prefs::GetString(PlayerManager::FILE_NAME));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->m_gamePoints, 600);
    EXPECT_EQ(stored->m_latestCheckDay, 5);
}

TEST_F(PopupScreens, CollectedTodayTheClaimTextCountsDownToMidnight)
{
    seconds now = hours(23) + minutes(59) + seconds(59);
    // The clock reads the local variable by reference, so changing it moves the time. One second
    // before midnight leaves 00:00:01; at 12:30:15 the rest is 11:29:45, and a single frame is
    // enough for the text to follow.
    UIDailyReward::SetTimeOfDayClock([&] { return now; });
    UIDailyReward* daily = Open<UIDailyReward>("DailyReward");
    daily->OnCollect();
    EXPECT_EQ(daily->m_claimText->GetText(), "00:00:01");
    now = hours(12) + minutes(30) + seconds(15);
    StepFrames(1);
    EXPECT_EQ(daily->m_claimText->GetText(), "11:29:45") << "refreshed every frame";

    struct Case
    {
        seconds sinceMidnight;
        const char* shown;
    };
    // Midnight itself shows the full 24 hours, not zero. 61 minutes and 1 second after midnight is
    // 01:01:01, which leaves 22:58:59.
    const Case cases[] = {
        {seconds(0), "24:00:00"}, {hours(1), "23:00:00"}, {minutes(61) + seconds(1), "22:58:59"}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(UIDailyReward::Countdown(c.sinceMidnight), c.shown);
    }
}

TEST_F(PopupScreens, TheDailyRowFollowsTheTablesOwnRowCount)
{
    struct Case
    {
        int checkedDay;
        int rows;
        int row;
    };
    // The checked day counts from 1 and the result is a row index from 0, so day 6 of 7 gives row
    // 5. A checked day of 0 is the state after a completed round and gives the last row: 6 of
    // seven rows, 4 of five. A table without rows gives -1, which callers must not use as an
    // index.
    const Case cases[] = {{1, 7, 0}, {0, 7, 6}, {6, 7, 5}, {1, 5, 0}, {0, 5, 4}, {0, 1, 0}, {3, 0, -1}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(UIDailyReward::RowForCollection(c.checkedDay, c.rows), c.row)
            << c.checkedDay << "/" << c.rows;
    }
}

TEST_F(PopupScreens, AnEmptyDailyTableDisablesTheClaimAndKeepsTheDay)
{
    // The world from SetUp is replaced by one whose daily table is empty, so the screens and the
    // clock have to be registered again after the reset. The capture starts before the load and
    // therefore also hears lines logged while loading.
    Platform::Testing::ResetAll();
    Platform::LogCapture capture;
    m_world = LoadScreenWorld({});
    Talvor::Screens::RegisterGameScreens();
    PlayerManager::SetLocalClock([this] { return m_today; });
    UIDailyReward* daily = Open<UIDailyReward>("DailyReward");
    EXPECT_FALSE(daily->m_claimButton->Interactable());
    daily->OnCollect();
    EXPECT_TRUE(PlayerManager::IsNewDailyCheck()) << "nothing given, the day is not spent";
    EXPECT_EQ(PlayerManager::GamePoints(), 500);
    EXPECT_FALSE(LinesWith(capture, {"daily reward table has no rows"}).empty());
}

// Roulette ---------------------------------------------------------------------------------

std::vector<Slot> Weights(std::initializer_list<float> weights)
{
    // The check value of a slot is the running sum of the weights up to and including it: 10, 0
    // and 30 give 10, 10 and 40.
    std::vector<Slot> slots;
    float sum = 0.0f;
    for (float w : weights)
    {
        sum += w;
        Slot slot;
        slot.m_percentage = w;
        slot.m_checkValue = sum;
        slots.push_back(slot);
    }
    return slots;
}

TEST_F(PopupScreens, RouletteSlotsAreChosenByCumulativeWeight)
{
    const std::vector<Slot> slots = Weights({10.0f, 0.0f, 30.0f});
    struct Case
    {
        float draw;
        int slot;
    };
    // The first slot whose check value is not below the draw wins. 10.0 still belongs to slot 0;
    // 10.5 passes slot 1 as well, since its check value is also 10, and lands on slot 2. A draw of
    // 40.5 lies beyond the sum and falls back to slot 0.
    const Case cases[] = {{0.0f, 0}, {10.0f, 0}, {10.5f, 2}, {40.0f, 2}, {40.5f, 0}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(UIRoulette::SelectSlot(slots, c.draw), c.slot) << c.draw;
    }
    // Five full turns backwards are -1800 degrees, and each slot adds 30: slot 3 gives 90 - 1800 =
    // -1710.
    EXPECT_FLOAT_EQ(UIRoulette::SpinAngle(0), -1800.0f);
    EXPECT_FLOAT_EQ(UIRoulette::SpinAngle(3), -1710.0f);
}

// A roulette of three slots: 50 coins (weight 10), a bomb (0), 300 coins (30).
UIRoulette* OpenThreeSlotRoulette(Qel::UI::UIManager& manager)
{
    UIRoulette* roulette = manager.Open<UIRoulette>("Roulette");
    // The widget list is cut to the same length as the rewards, because a difference between the
    // two is logged as a mistake.
    roulette->m_rewardInfos.resize(3);
    std::vector<Slot> slots(3);
    slots[0].m_reward = Reward(RewardType::GamePoint, "", 50);
    slots[0].m_percentage = 10.0f;
    slots[1].m_reward = Reward(RewardType::Item, "item_bomb", 1);
    slots[1].m_percentage = 0.0f;
    slots[2].m_reward = Reward(RewardType::GamePoint, "", 300);
    slots[2].m_percentage = 30.0f;
    roulette->m_rewards = slots;
    // OnOpen runs a second time by hand because the slots were replaced after the screen had
    // opened. The check values are not filled in here, so the running sums and the total of 40
    // have to come from this call.
    roulette->OnOpen();
    return roulette;
}

TEST_F(PopupScreens, TheRouletteDrawsFromItsOwnSeededGeneratorAndLeavesTheSharedOneAlone)
{
    UIRoulette* roulette = OpenThreeSlotRoulette(*m_world.ui.manager);
    EXPECT_FLOAT_EQ(roulette->MaxPercentage(), 40.0f);
    // The roulette's generator and a local one start from the same seed, so their draws can be
    // compared one by one. The shared generator gets a twin in the same way; had a spin used it,
    // its next value at the end would no longer match the twin's.
    UIRoulette::Generator().Seed(1234);
    Platform::RandomGenerator expected(1234);
    Platform::Random::InitState(99);
    Platform::RandomGenerator shared(99);
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 200; ++i)
    {
        const int slot = roulette->GetTargetSlot();
        // This holds only if GetTargetSlot makes exactly one draw per call, over the range from 0
        // to the total weight. An additional draw or another range would make the two sequences
        // drift apart.
        EXPECT_EQ(slot, UIRoulette::SelectSlot(roulette->m_rewards, expected.Range(0.0f, 40.0f))) << i;
        ++seen[static_cast<std::size_t>(slot)];
    }
    EXPECT_EQ(seen[1], 0) << "a weight of 0 is never drawn";
    EXPECT_GT(seen[2], seen[0]);
    EXPECT_EQ(Platform::Random::Global().NextUInt(), shared.NextUInt())
        << "the shared generator was not touched";
}

TEST_F(PopupScreens, TheFirstSpinOfTheDayIsFreeTheNextCostsCoins)
{
    UIRoulette* roulette = Open<UIRoulette>("Roulette");
    EXPECT_TRUE(roulette->m_freeGroup->IsActiveSelf());
    EXPECT_FALSE(roulette->m_payGroup->IsActiveSelf());
    EXPECT_EQ(roulette->m_costText->GetText(), "100");

    const int before = PlayerManager::GamePoints();
    roulette->OnSpin();
    ASSERT_TRUE(roulette->IsSpinning());
    const Reward won = roulette->LastReward();
    // The prize is random here, so the expected gain is derived from it. For an item m_count is a
    // number of items and must not be added to the coins.
    const int gained = won.m_type == RewardType::GamePoint ? won.m_count : 0;
    // The prize is credited inside OnSpin: no frame has been stepped yet and the wheel has not
    // moved.
    EXPECT_EQ(PlayerManager::GamePoints(), before + gained) << "free: only the prize changes the coins";
    EXPECT_EQ(PlayerManager::DailySpinDay(), 5);
    const auto stored = Talvor::Player::Decode(Platform::Prefs::GetString(PlayerManager::FILE_NAME));
    EXPECT_EQ(stored->m_latestDailySpin, 5) << "saved before the wheel turns";
    EXPECT_FLOAT_EQ(roulette->TargetAngle(), 30.0f * static_cast<float>(roulette->TargetSlot()) - 1800.0f);

    // While the wheel turns, neither the back key nor the close button may leave the screen. Back
    // key and spin button are checked again below, once the prize pop-up has closed.
    EXPECT_FALSE(roulette->m_closeByBackkey);
    EXPECT_FALSE(roulette->m_closeButton->Interactable());
    roulette->OnSpin();
    EXPECT_EQ(PlayerManager::DailySpinDay(), 5);
    // Long enough for the wheel to stop and the prize pop-up to open.
    StepSeconds(6.8f);
    ASSERT_TRUE(IsOpen("RewardMessage"));
    EXPECT_EQ(m_world.ui.manager->Find<Talvor::UIRewardMessage>("RewardMessage")->GetArguments().size(), 1u);
    m_world.ui.manager->Find("RewardMessage")->Close();
    StepSeconds(0.5f);
    EXPECT_FALSE(roulette->IsSpinning()) << "the controls come back when the prize pop-up closes";
    EXPECT_TRUE(roulette->m_closeByBackkey);
    EXPECT_TRUE(roulette->m_spinButton->Interactable());
    EXPECT_TRUE(roulette->m_payGroup->IsActiveSelf());
    // Adding 3600 makes both angles positive, since fmod keeps the sign of its first argument, and
    // fmod then drops the full turns. A wheel at -1710 becomes 1890 and then 90; slot 3 on the
    // other side becomes 3690 and then 90 too.
    EXPECT_NEAR(std::fmod(roulette->RotateValue() + 3600.0f, 360.0f),
                std::fmod(30.0f * static_cast<float>(roulette->TargetSlot()) + 3600.0f, 360.0f), 0.1f)
        << "the wheel rests on the prize";

    // The free spin of the day is used up, so this one costs the 100 shown in the cost text. A
    // coin prize is added on top; an item prize leaves just the cost.
    const int beforePaid = PlayerManager::GamePoints();
    roulette->OnSpin();
    const Reward second = roulette->LastReward();
    EXPECT_EQ(PlayerManager::GamePoints(),
              beforePaid - 100 + (second.m_type == RewardType::GamePoint ? second.m_count : 0));
}

TEST_F(PopupScreens, APaidSpinWithoutTheCoinsOpensTheShopAndChangesNothing)
{
    RegisterLayer("Shop");
    // The free spin is marked as used and 450 of the 500 coins are spent, so the 50 that remain do
    // not cover the price of 100.
    PlayerManager::UpdateDailySpin();
    PlayerManager::ConsumeGamePoint(450);
    UIRoulette* roulette = Open<UIRoulette>("Roulette");
    EXPECT_TRUE(roulette->m_payGroup->IsActiveSelf());
    // The whole encoded profile is compared, so a change to a stored field other than the coins,
    // such as the spin day, would show as well.
    const std::string before = Talvor::Player::Encode(PlayerManager::Profile());
    roulette->OnSpin();
    EXPECT_TRUE(IsOpen("Shop"));
    EXPECT_FALSE(roulette->IsSpinning());
    // -1 means that no slot has been drawn, so the check for coins has to come before the draw.
    EXPECT_EQ(roulette->TargetSlot(), -1);
    EXPECT_EQ(Talvor::Player::Encode(PlayerManager::Profile()), before);
}

TEST_F(PopupScreens, TheWheelIdlesAndTicksWhileSpinning)
{
    UIRoulette* roulette = Open<UIRoulette>("Roulette");
    // 90 degrees per second for one second should give about 90; the tolerance of 3 degrees leaves
    // room for the frame steps. The axis has to show the same angle as RotateValue.
    roulette->m_defSpeed = 90.0f;
    StepSeconds(1.0f);
    EXPECT_NEAR(roulette->RotateValue(), 90.0f, 3.0f);
    EXPECT_NEAR(roulette->m_axis->LocalEulerAngles().z, roulette->RotateValue(), 0.01f);
    // The count so far is kept because the idle turning may already have ticked. Three seconds
    // hold 40 intervals of 0.075 s, and a tick at both ends makes 41 the upper limit.
    const int ticks = Heard("roulette_tick");
    roulette->OnSpin();
    StepSeconds(3.0f);
    EXPECT_GT(Heard("roulette_tick"), ticks);
    // At most one tick every 0.075 s of game time.
    EXPECT_LE(Heard("roulette_tick") - ticks, static_cast<int>(3.0f / 0.075f) + 1);
}

// Twelve slots of 30 degrees fill one turn, with the same step that SpinAngle uses. Widgets and
// rewards are paired by index: if the lists were shifted, the wheel would rest on a different
// prize than the one given.
TEST_F(PopupScreens, TheShippedRouletteHasASlotEveryThirtyDegrees)
{
    UIRoulette* roulette = Open<UIRoulette>("Roulette");
    EXPECT_EQ(roulette->m_rewards.size(), 12u);
    EXPECT_EQ(roulette->m_rewardInfos.size(), 12u);
    for (std::size_t i = 0; i < roulette->m_rewardInfos.size(); ++i)
    {
        EXPECT_EQ(roulette->m_rewardInfos[i]->Reward(), roulette->m_rewards[i].m_reward) << i;
    }
}

TEST_F(PopupScreens, ARouletteWithMismatchedSlotsIsReportedAndSpinsOnlyTheSlotsItHas)
{
    // The change is made on the template, so a roulette opened afterwards starts with three
    // rewards against twelve widgets.
    Platform::SceneObject* tmpl = Platform::Resources::LoadTemplate("UI/Roulette");
    tmpl->GetComponent<UIRoulette>()->m_rewards.resize(3);
    Platform::LogCapture capture;
    UIRoulette* roulette = Open<UIRoulette>("Roulette");
    EXPECT_EQ(LinesWith(capture, {"slot widgets and slot rewards differ"}).size(), 1u);
    // The draw has to be limited by the rewards, not by the widgets: an index from 3 to 11 would
    // have a widget but no prize.
    for (int i = 0; i < 20; ++i)
    {
        EXPECT_LT(roulette->GetTargetSlot(), 3);
    }

    tmpl->GetComponent<UIRoulette>()->m_rewards.clear();
    // The open roulette is closed first so that the next one is opened from the template without
    // rewards.
    CloseAll();
    roulette = Open<UIRoulette>("Roulette");
    EXPECT_FALSE(roulette->m_spinButton->Interactable());
    const int coins = PlayerManager::GamePoints();
    roulette->OnSpin();
    EXPECT_FALSE(roulette->IsSpinning());
    EXPECT_EQ(PlayerManager::GamePoints(), coins);
    EXPECT_EQ(PlayerManager::DailySpinDay(), 0) << "nothing to win, nothing spent";
}

TEST_F(PopupScreens, ARewardMessageWithoutSlotsSaysSoAndCloses)
{
    Platform::SceneObject* tmpl = Platform::Resources::LoadTemplate("UI/RewardMessage");
    tmpl->GetComponent<Talvor::UIRewardMessage>()->m_rewardInfos.clear();
    Platform::LogCapture capture;
    // A handle is kept instead of a plain pointer because the message may already be destroyed
    // after the step; both gone and still closing are accepted.
    Platform::Handle<Talvor::UIRewardMessage> message =
        Talvor::UIRewardMessage::Show(Reward(RewardType::GamePoint, "", 5));
    StepSeconds(0.3f);
    EXPECT_TRUE(!message || message->IsClosing());
    EXPECT_EQ(LinesWith(capture, {"no reward slot"}).size(), 1u);
}

// Pause --------------------------------------------------------------------------------------

TEST_F(PopupScreens, PauseStopsTheGameAndRestoresTheTimeScaleItFound)
{
    // The pace is 2 and not 1, so that restoring the value found can be told apart from a reset to
    // normal.
    Platform::Time::SetTimeScale(2.0f);
    MessageCounter resumed(Message::Resume);
    Talvor::UIPause* pause = Open<Talvor::UIPause>("Pause");
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 0.0f);
    pause->Close();
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 2.0f);
    EXPECT_EQ(resumed.Count(), 1);
}

TEST_F(PopupScreens, PauseHomeRestoresTheNormalPace)
{
    // Leaving for the lobby does not bring back the 2 that the pause found, as a plain close does;
    // the pace becomes 1. The question has to be answered with the right button, which means yes.
    Platform::Time::SetTimeScale(2.0f);
    Talvor::UIPause* pause = Open<Talvor::UIPause>("Pause");
    pause->OnHome();
    auto* box = m_world.ui.manager->Find<Qel::UI::UIMessage>("Message");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->m_messageText->GetText(), "Go back to the lobby?");
    box->OnRightButton();
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(IsOpen("Pause"));
}

TEST_F(PopupScreens, PauseRetryAsksThenReplays)
{
    Platform::Time::SetTimeScale(2.0f);
    MessageCounter replayed(Message::ReplayLevel);
    Talvor::UIPause* pause = Open<Talvor::UIPause>("Pause");
    pause->OnRetry();
    // The left button answers no: nothing is sent and the pause stays open, so the question can be
    // asked again. Only the yes on the right button sends ReplayLevel.
    m_world.ui.manager->Find<Qel::UI::UIMessage>("Message")->OnLeftButton();
    StepSeconds(0.5f);
    EXPECT_EQ(replayed.Count(), 0) << "no";
    EXPECT_TRUE(IsOpen("Pause"));
    pause->OnRetry();
    m_world.ui.manager->Find<Qel::UI::UIMessage>("Message")->OnRightButton();
    StepSeconds(1.0f);
    EXPECT_EQ(replayed.Count(), 1);
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 2.0f) << "a replay keeps the pace of the pause";
}

TEST_F(PopupScreens, TheRetryButtonFollowsThePlayingArgument)
{
    struct Case
    {
        Qel::UI::Arguments args;
        bool retry;
    };
    // Without an argument the pause assumes a running game and keeps retry on; of these cases only
    // an explicit false turns it off.
    const Case cases[] = {{{}, true}, {{true}, true}, {{false}, false}};
    for (const Case& c : cases)
    {
        Talvor::UIPause* pause = Open<Talvor::UIPause>("Pause", c.args);
        EXPECT_EQ(pause->m_retryButton->Interactable(), c.retry);
        CloseAll();
    }
}

TEST_F(PopupScreens, PauseTogglesWriteTheOptionsAndAnnounceThem)
{
    MessageCounter changed(Message::OptionChanged);
    // Vibration is off by default, so it is turned on to give the toggle something to switch off.
    // The counter is already listening and still reads 0 below, so setting the option directly
    // announces nothing.
    Talvor::Options::SetVibration(true);
    Talvor::UIPause* pause = Open<Talvor::UIPause>("Pause");
    EXPECT_TRUE(pause->m_soundToggle->IsOn());
    EXPECT_TRUE(pause->m_vibrationToggle->IsOn());
    EXPECT_EQ(changed.Count(), 0) << "showing the options writes nothing";
    // Changing the toggle runs its handler as a tap would. Each of the two changes writes its own
    // option and sends one OptionChanged, which makes 2.
    pause->m_soundToggle->SetIsOn(false);
    EXPECT_FALSE(Talvor::Options::SoundOn());
    pause->m_vibrationToggle->SetIsOn(false);
    EXPECT_FALSE(Talvor::Options::Vibration());
    EXPECT_EQ(changed.Count(), 2);
}

// Settings -----------------------------------------------------------------------------------

TEST_F(PopupScreens, SettingsTogglesWriteNothingBeforeTheFirstOpeningHasFinished)
{
    MessageCounter changed(Message::OptionChanged);
    // This copy comes straight from the template and has not been opened by the manager. Its
    // handlers are called with the opposite of each default, so a write would be noticed: sound
    // has to stay on, vibration off and notifications on.
    Platform::SceneObject* copy = Platform::Resources::InstantiateTemplate("UI/Setting");
    auto* setting = copy->GetComponent<Talvor::UISetting>();
    setting->OnSoundToggle(false);
    setting->OnVibrationToggle(true);
    setting->OnPushToggle(false);
    EXPECT_TRUE(Talvor::Options::SoundOn());
    EXPECT_FALSE(Talvor::Options::Vibration());
    EXPECT_TRUE(Talvor::Options::AllowNotification());
    EXPECT_EQ(changed.Count(), 0);

    Talvor::UISetting* opened = Open<Talvor::UISetting>("Setting");
    EXPECT_TRUE(opened->m_pushToggle->IsOn());
    EXPECT_EQ(opened->m_versionText->GetText(), "Version " + Platform::Application::Version());
    EXPECT_FALSE(opened->m_withDrawButton->GetSceneObject().IsActiveSelf());
    // Once the screen has been opened, the same kind of change is accepted, written and announced
    // once.
    opened->m_pushToggle->SetIsOn(false);
    EXPECT_FALSE(Talvor::Options::AllowNotification());
    EXPECT_EQ(changed.Count(), 1);
}

TEST_F(PopupScreens, SettingsShowTheSignInStateAndTheGuideReplacesThem)
{
    Talvor::UISetting* setting = Open<Talvor::UISetting>("Setting");
    EXPECT_TRUE(setting->m_signInButton->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(setting->m_signOutButton->GetSceneObject().IsActiveSelf());
    setting->OnSignIn();
    // The buttons are read two frames after the call, so the sign-in need not finish inside
    // OnSignIn.
    StepFrames(2);
    EXPECT_FALSE(setting->m_signInButton->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(setting->m_signOutButton->GetSceneObject().IsActiveSelf());
    setting->OnHowToPlay();
    EXPECT_TRUE(IsOpen("HowToPlay"));
    EXPECT_TRUE(setting->IsClosing());
}

// Notice and guide ---------------------------------------------------------------------------

TEST_F(PopupScreens, TheNoticeShowsItsTextAndClosesAfterItsDuration)
{
    struct Case
    {
        Qel::UI::Arguments args;
        const char* shown;
    };
    // A known key is shown as its translation, with or without the second argument, and words that
    // are not a key are shown as they stand.
    const Case cases[] = {
        {{std::string("not_enough_money")}, "Not enough coins"},
        {{std::string("not_enough_money"), false}, "Not enough coins"},
        {{std::string("plain words"), true}, "plain words"},
    };
    for (const Case& c : cases)
    {
        Platform::Handle<Talvor::UINoti> noti = Open<Talvor::UINoti>("Noti", c.args);
        EXPECT_EQ(noti->m_messageText->GetText(), c.shown);
        EXPECT_FLOAT_EQ(noti->m_duration, 2.0f) << "the shipped duration";
        // 1.9 s is just short of the duration of 2 s, and the next 0.2 s pass it. The notice may
        // then be gone already, which is why it is held by a handle. The last half second lets the
        // closing end before the next case opens the same screen.
        StepSeconds(1.9f);
        EXPECT_FALSE(noti->IsClosing());
        StepSeconds(0.2f);
        EXPECT_TRUE(!noti || noti->IsClosing());
        StepSeconds(0.5f);
    }
}

TEST_F(PopupScreens, ANoticeWithoutDurationWaitsAndTheBackKeyClosesIt)
{
    Platform::SceneObject* tmpl = Platform::Resources::LoadTemplate("UI/Noti");
    // A duration of 0 means no automatic closing: after 5 s, well past the usual 2, the notice is
    // still open and only the back key ends it.
    tmpl->GetComponent<Talvor::UINoti>()->m_duration = 0.0f;
    Platform::Handle<Talvor::UINoti> noti = Open<Talvor::UINoti>("Noti", {std::string("noti")});
    StepSeconds(5.0f);
    ASSERT_TRUE(noti);
    EXPECT_FALSE(noti->IsClosing());
    PressBackKey();
    EXPECT_TRUE(!noti || noti->IsClosing());
}

TEST_F(PopupScreens, TheGuidePagesStopAtTheirEnds)
{
    Talvor::UIHowToPlay* guide = Open<Talvor::UIHowToPlay>("HowToPlay");
    ASSERT_EQ(guide->m_pages.size(), 3u);
    struct Step
    {
        // The handler to call before the checks; null checks the state right after opening.
        void (Talvor::UIHowToPlay::*press)();
        int page;
        bool prev;
        bool next;
        const char* message;
    };
    // OnPrev on the first page and OnNext on the last leave the page as it is. The handlers are
    // called directly and so get past the disabled buttons, which means they have to keep the
    // index between 0 and 2 themselves.
    const Step steps[] = {
        {nullptr, 0, false, true, "Aim and release"},
        {&Talvor::UIHowToPlay::OnPrev, 0, false, true, "Aim and release"},
        {&Talvor::UIHowToPlay::OnNext, 1, true, true, "Clear every brick"},
        {&Talvor::UIHowToPlay::OnNext, 2, true, false, "guide_3"},
        {&Talvor::UIHowToPlay::OnNext, 2, true, false, "guide_3"},
        {&Talvor::UIHowToPlay::OnPrev, 1, true, true, "Clear every brick"},
    };
    for (const Step& s : steps)
    {
        if (s.press)
        {
            (guide->*s.press)();
        }
        EXPECT_EQ(guide->CurrentPage(), s.page);
        EXPECT_EQ(guide->m_prevButton->Interactable(), s.prev) << s.page;
        EXPECT_EQ(guide->m_nextButton->Interactable(), s.next) << s.page;
        EXPECT_EQ(guide->m_messageText->GetText(), s.message);
    }
}

TEST_F(PopupScreens, AOnePageGuideHasBothButtonsOff)
{
    Platform::SceneObject* tmpl = Platform::Resources::LoadTemplate("UI/HowToPlay");
    // With one page the first is also the last, so both end rules apply at once and OnNext stays
    // at page 0.
    tmpl->GetComponent<Talvor::UIHowToPlay>()->m_pages.resize(1);
    Talvor::UIHowToPlay* guide = Open<Talvor::UIHowToPlay>("HowToPlay");
    EXPECT_FALSE(guide->m_prevButton->Interactable());
    EXPECT_FALSE(guide->m_nextButton->Interactable());
    guide->OnNext();
    EXPECT_EQ(guide->CurrentPage(), 0);
}

// The authored values ------------------------------------------------------------------------

TEST(ScreenContentFile, ShapeMistakesAreNamedAndGiveTheBuiltInValues)
{
    using Talvor::Screens::ScreenContent;
    const std::string slot = R"({"m_type": "GamePoint", "m_count": 5, "m_percentage": 1})";
    std::string twelve;
    for (int i = 0; i < 12; ++i)
    {
        // The comma goes before every entry except the first, since JSON allows no leading or
        // trailing comma.
        twelve += (i ? "," : "") + slot;
    }
    struct Case
    {
        std::string text;
        bool ok;
        // A fragment that the reported error has to contain, not the full message.
        const char* error;
    };
    // The last two cases also have too few slots and no page, yet the mistake inside the slot has
    // to be named. A duration of 0 is refused in the file, although the notice itself accepts it
    // as a wait without end.
    const Case cases[] = {
        {R"({"m_rouletteSlots": [)" + twelve +
             R"(], "m_guidePages": [{"m_message": "a"}], "m_notiDuration": 3})",
         true, ""},
        {"not json", false, ""},
        {R"({"m_rouletteSlots": [)" + slot + R"(], "m_guidePages": [{"m_message": "a"}]})", false,
         "12 slots expected"},
        {R"({"m_rouletteSlots": [)" + twelve + R"(], "m_guidePages": []})", false, "at least one page"},
        {R"({"m_rouletteSlots": [)" + twelve +
             R"(], "m_guidePages": [{"m_message": "a"}], "m_notiDuration": 0})",
         false, "m_notiDuration"},
        {R"({"m_rouletteSlots": [{"m_type": "Gem", "m_count": 5, "m_percentage": 1}], "m_guidePages": []})",
         false, "m_rouletteSlots[0]"},
        {R"({"m_rouletteSlots": [{"m_type": "GamePoint", "m_count": 5, "m_percentage": -1}], "m_guidePages": []})",
         false, "negative"},
    };
    for (const Case& c : cases)
    {
        ScreenContent content;
        std::string error;
        EXPECT_EQ(ScreenContent::Parse(c.text, content, error), c.ok) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        if (!c.ok)
        {
            // After a failure the result has to be the complete built-in content, so entries read
            // before the mistake must not remain in it.
            EXPECT_EQ(content, ScreenContent::BuiltIn());
        }
    }
}

TEST(ScreenContentFile, TheShippedFileReads)
{
    // The real file is read through the same path constant as the class offers, so a mistake in
    // the shipped values fails here with the parser's own message.
    const std::optional<std::string> text =
        Platform::Resources::ReadText(Talvor::Screens::ScreenContent::FILE);
    // Stops the test when the file cannot be read, since the empty optional must not be
    // dereferenced below.
    ASSERT_TRUE(text);
    Talvor::Screens::ScreenContent content;
    std::string error;
    EXPECT_TRUE(Talvor::Screens::ScreenContent::Parse(*text, content, error)) << error;
}

} // namespace

/*
 * Runs the in-play HUD and the layers above it (start caption, continue offer, shop and inventory)
 * inside a stepped game and checks what the player would see, own and pay. `Hud::Play` installs a
 * small level, activates the matching play subscene and fetches its HUD; the other helpers read
 * the pointers it stores, so it comes first in most tests. A test then calls handlers directly,
 * broadcasts messages or writes to the player profile, steps the runner, and compares buttons,
 * texts, coins and item counts. The profile is global state shared with the game, so tests that
 * need an exact balance set it themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "brick/framework/EventMessenger.h"
#include "brick/framework/table/TextTable.h"
#include "brick/framework/ui/widgets/ButtonExt.h"
#include "brick/framework/ui/widgets/ProgressivePoint.h"
#include "brick/framework/ui/widgets/ProgressiveSlider.h"
#include "brick/game/ball/Launcher.h"
#include "brick/game/board/BrickPlayBoard.h"
#include "brick/game/cells/Destroyable.h"
#include "brick/game/data/ItemTable.h"
#include "brick/game/play/StagePlaySubscene.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/screens/ItemInstanceInfo.h"
#include "brick/game/screens/UIContinue.h"
#include "brick/game/screens/UIInventory.h"
#include "brick/game/screens/UIPlay.h"
#include "brick/game/screens/UIShop.h"
#include "brick/game/screens/UIStartPlay.h"
#include "brick/game/tests/PlayTestSupport.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/input/InputFeeder.h"
#include "platform/ui/Slider.h"

namespace
{
using namespace BrickTests;
using Mirtle::Ovindo::Tarsk::LevelData;
using Talvor::BrickPlayBoard;
using Talvor::EventMessenger;
using Talvor::Message;
using Talvor::PlayerManager;
using Talvor::UIPlay;
using Panel = Talvor::UIPlay::ControlPanelState;
using Button = Platform::Handle<Platform::UI::Button>;

// Nothing owned and no coins.
void Empty()
{
    PlayerManager::Profile().m_gamePoints = 0;
    // The entries stay in the inventory and just lose their count. An `AddItem` of 2 after `Empty`
    // therefore leaves exactly 2, which the inventory test relies on.
    for (Talvor::Player::Item& item : PlayerManager::Profile().m_itemInventory)
    {
        item.m_count = 0;
    }
}

// No setup step calls `Play`, so each test picks its own mode, level index and height. Tests that
// call it twice activate the lobby in between, so that the second play starts from a subscene
// change and not on top of a running play.
class Hud : public PlayFixture
{
protected:
    // A stage with one row of bricks at the top and, with `low`, bricks in the second row from
    // the bottom (the board warns).
    UIPlay& Play(bool low = false, std::string_view mode = "Stage", int levelIndex = 1, int height = 10)
    {
        const std::string name(mode);
        const LevelData::Mode catalogue = name == "Ball100"   ? LevelData::Mode::Ball100
                                          : name == "Classic" ? LevelData::Mode::Classic
                                                              : LevelData::Mode::Stage;
        // The catalogue is switched before the levels are installed, and both use the same ten
        // numbers, so a number the subscene picks from the catalogue has a level behind it.
        UseTestCatalogue(catalogue, 10);
        std::vector<std::string> rows(static_cast<std::size_t>(height), EMPTY);
        rows.front() = FULL_ROW;
        if (low)
        {
            // Rows are listed from top to bottom. With the default height of 10 this is index 8,
            // and index 9 is the empty bottom row beneath it.
            rows[rows.size() - 2] = FULL_ROW;
        }
        for (int n = 1; n <= 10; ++n)
        {
            // All ten numbers get the same layout and carry the same `levelIndex`, so the board
            // looks the same whichever number the mode loads.
            InstallLevel(n, MakeLevel(name, levelIndex, 5, 1000, rows));
        }
        const char* subscene = name == "Ball100"   ? "100BallPlay"
                               : name == "Classic" ? "ClassicPlay"
                                                   : "StagePlay";
        play = Activate(subscene, levelIndex, mode);
        // 50 steps of 0.02 s make one second of game time. The play needs 43 steps (11, 26 and 6)
        // to pass through prepare, ready and start, so it has reached its play state by the time
        // the HUD is fetched.
        Steps(50);
        hud = dynamic_cast<UIPlay*>(Ui().CurrentHud());
        EXPECT_TRUE(hud);
        return *hud;
    }
    BrickPlayBoard& Board() { return *play->Board(); }
    Talvor::Launcher& Launcher() { return *Talvor::Launcher::Instance(); }
    static bool On(const Button& button) { return button->Interactable(); }
    static bool Shown(const Platform::Handle<Platform::SceneObject>& object)
    {
        return object->IsActiveSelf();
    }
    // Starts the volley as a release of the finger does.
    void Fire()
    {
        // The angle goes in before the state change, because the change to launching is what
        // starts the volley.
        Launcher().SetAngle(10.0f);
        Launcher().SetState(Talvor::Launcher::STATE_LAUNCHING);
    }
    int Bricks() const { return static_cast<int>(play->Board()->DestroyableCount()); }

    // Both pointers are set by `Play` and do not own what they point to. A test that calls
    // `Activate` itself can still use `Board()` and `Bricks()` after assigning `play`, but `hud`
    // then stays null and the test has to fetch the HUD on its own.
    Talvor::PlaySubscene* play{nullptr};
    UIPlay* hud{nullptr};
};

TEST_F(Hud, ControlBarFollowsItsTable)
{
    for (const char* mode : {"Stage", "Ball100"})
    {
        UIPlay& h = Play(false, mode);
        // The buttons are grouped by the panel state that opens them. The line bomb and the shop
        // are left out because they follow rules of their own: the line bomb stays closed in the
        // hundred ball mode even in Ready, and None closes the shop.
        const std::vector<const Button*> ready{&h.m_skillButton, &h.m_addBallButton, &h.m_powerBallButton,
                                               &h.m_reflectBallButton};
        const std::vector<const Button*> volley{&h.m_resetButton, &h.m_recoveryButton, &h.m_speedUpButton};
        const bool hundred = std::string_view(mode) == "Ball100";
        struct Row
        {
            Panel state;
            bool readyItems, lineBomb, shop, volleyButtons;
        };
        // For "Stage" the first row expects the line bomb open (`!hundred` is true), for "Ball100"
        // closed. In InProgress the two modes expect the same values.
        for (const Row& r : {Row{Panel::Ready, true, !hundred, true, false},
                             Row{Panel::InProgress, false, false, false, true}})
        {
            h.SetControlPanelState(r.state);
            for (const Button* b : ready)
            {
                EXPECT_EQ(On(*b), r.readyItems) << mode << " " << (*b)->GetName();
            }
            EXPECT_EQ(On(h.m_lineBombButton), r.lineBomb) << mode;
            EXPECT_EQ(On(h.m_shopButton), r.shop) << mode;
            for (const Button* b : volley)
            {
                EXPECT_EQ(On(*b), r.volleyButtons) << mode << " " << (*b)->GetName();
            }
            // Interactable flags are checked right after the state change, but the visibility of
            // the two groups is checked 20 steps (0.4 s) later, which leaves time for the bar to
            // swap them.
            Steps(20);
            EXPECT_EQ(h.m_readyGroup->GetSceneObject().IsActiveSelf(), r.state == Panel::Ready);
            EXPECT_EQ(h.m_inProgressGroup->GetSceneObject().IsActiveSelf(), r.state == Panel::InProgress);
        }
        // None closes the shop and leaves the rest as it was.
        h.SetControlPanelState(Panel::None);
        EXPECT_FALSE(On(h.m_shopButton));
        // The loop above ended in InProgress, so "as it was" means that the volley buttons are
        // still open and the ready buttons still closed.
        for (const Button* b : volley)
        {
            EXPECT_TRUE(On(*b)) << mode;
        }
        for (const Button* b : ready)
        {
            EXPECT_FALSE(On(*b)) << mode;
        }
        Talvor::SubsceneManager::Instance()->Activate("Lobby", 0.0f, {});
    }
}

TEST_F(Hud, ThePlayDrivesTheBarFromReadyToInProgressAndBack)
{
    UIPlay& h = Play();
    EXPECT_EQ(h.PanelState(), Panel::Ready);
    Fire();
    EXPECT_EQ(h.PanelState(), Panel::InProgress);
    // The volley has to end by itself: balls fly and return until the play puts the bar back to
    // Ready. The limit of 6000 steps is 120 s of game time, so a volley that does not end fails
    // the test instead of hanging it.
    EXPECT_TRUE(Platform::Runner::RunUntil([&] { return h.PanelState() == Panel::Ready; }, 6000, STEP));
    EventMessenger::Broadcast(Message::ResultSuccess);
    EXPECT_EQ(h.PanelState(), Panel::None);
}

// The handlers are called directly, past the buttons. A closed button would hide a missing state
// check, so the refusal has to come from the handler itself.
TEST_F(Hud, ItemHandlersActOnlyInTheirState)
{
    UIPlay& h = Play();
    PlayerManager::AddItem("item_bomb", 3);
    // The count is read after `AddItem` because the profile may already hold some bombs. The later
    // checks compare with this value and not with 3.
    const int bombs = PlayerManager::GetItemCount("item_bomb");
    const int coins = PlayerManager::GamePoints();
    h.SetControlPanelState(Panel::InProgress);
    h.OnBomb();
    h.OnAddBall();
    h.OnLineBomb();
    h.OnPowerBall();
    EXPECT_EQ(PlayerManager::GetItemCount("item_bomb"), bombs);
    EXPECT_EQ(PlayerManager::GamePoints(), coins);
    EXPECT_EQ(Launcher().BallAbility(), Talvor::BallAbility::None);
    h.SetControlPanelState(Panel::Ready);
    h.OnRecovery();
    h.OnActivateSpeedUp();
    h.OnReset();
    EXPECT_FALSE(Board().IsActivatedSpeedUp());
    // `OnReset` shows this notice when a reset cannot be paid during a volley. Its absence here
    // means the handler stopped at the state check, before it looked at the price.
    EXPECT_FALSE(IsOpen("Noti"));
    h.OnBomb();
    EXPECT_EQ(PlayerManager::GetItemCount("item_bomb"), bombs - 1) << "in Ready the bomb is used";
}

TEST_F(Hud, TheLineBombIsRefusedInTheHundredBallMode)
{
    // The low row gives the line bomb bricks to clear, and the items added next make it payable.
    // What is left to refuse it is the mode.
    UIPlay& h = Play(true, "Ball100");
    PlayerManager::AddItem("item_linebomb", 2);
    const int owned = PlayerManager::GetItemCount("item_linebomb");
    const int bricks = Bricks();
    h.OnLineBomb();
    EXPECT_EQ(PlayerManager::GetItemCount("item_linebomb"), owned);
    EXPECT_EQ(Bricks(), bricks);
}

TEST_F(Hud, ItemsThatCannotBePaidOpenTheShopAndTheResetANotice)
{
    UIPlay& h = Play();
    Empty();
    const int bricks = Bricks();
    h.OnBomb();
    Steps(10);
    EXPECT_TRUE(IsOpen("Shop"));
    EXPECT_EQ(Bricks(), bricks) << "the board is untouched";
    // A bomb that goes off would leave the board waiting, so this shows that the refused one did
    // not start its effect either.
    EXPECT_FALSE(Board().IsState(BrickPlayBoard::STATE_WAIT));
    Ui().Find("Shop")->Close();
    Steps(30);
    // The reset acts during a volley, so one is started first. In Ready the handler would return
    // early and no notice would appear.
    Fire();
    h.OnReset();
    EXPECT_FALSE(IsOpen("Shop"));
    const Qel::UI::Arguments args = ArgsOf("Noti");
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(ArgAt<std::string>(args, 0), "not_enough_money");
    EXPECT_TRUE(On(h.m_recoveryButton)) << "nothing else happens";
}

TEST_F(Hud, AnItemIsPaidOnlyWhenTheBoardHadSomethingToHit)
{
    // An empty window: no brick for the bomb, no row for the line bomb.
    UseTestCatalogue(LevelData::Mode::Stage, 1);
    // The rows are one full row and thirteen empty ones, 14 in all. The board shows ten, so the
    // bricks start above the visible window.
    InstallLevel(1, MakeLevel("Stage", 1, 5, 1000,
                              {FULL_ROW, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY,
                               EMPTY, EMPTY, EMPTY}));
    play = Activate("StagePlay", 1, "Stage");
    Steps(50);
    // `Activate` was called directly here, so the fixture's `hud` is still null and the HUD is
    // looked up locally.
    UIPlay& h = *dynamic_cast<UIPlay*>(Ui().CurrentHud());
    for (Talvor::Destroyable* brick : Platform::SceneObject::FindObjectsOfType<Talvor::Destroyable>())
    {
        brick->GetSceneObject().SetActive(false);
    }
    // Row 0 is the bottom row, so the full row written first has the highest index, 14 - 1 = 13.
    // It is cleared in the level data as well, after its brick objects were switched off.
    Board().GetLevel()->Clear(Board().GetLevel()->MaxRow() - 1);
    // The coins cover a bomb, which costs 300, so an unchanged balance means there was nothing to
    // hit and not that the player was short of money. The closed shop at the end says the same.
    PlayerManager::Profile().m_gamePoints = 1000;
    const std::map<std::string, int> before{{"item_bomb", PlayerManager::GetItemCount("item_bomb")},
                                            {"item_linebomb", PlayerManager::GetItemCount("item_linebomb")}};
    h.OnBomb();
    h.OnLineBomb();
    EXPECT_EQ(PlayerManager::GetItemCount("item_bomb"), before.at("item_bomb"));
    EXPECT_EQ(PlayerManager::GetItemCount("item_linebomb"), before.at("item_linebomb"));
    EXPECT_EQ(PlayerManager::GamePoints(), 1000);
    EXPECT_FALSE(IsOpen("Shop"));
}

TEST_F(Hud, OneAbilityAVolley)
{
    UIPlay& h = Play();
    PlayerManager::Profile().m_gamePoints = 5000;
    h.OnPowerBall();
    EXPECT_EQ(Launcher().BallAbility(), Talvor::BallAbility::PowerUp);
    // The power ball is not owned, so it is paid in coins: 5000 - 400 = 4600. The second handler
    // call must leave that balance alone, since the volley already has its ability.
    EXPECT_EQ(PlayerManager::GamePoints(), 4600);
    EXPECT_FALSE(On(h.m_powerBallButton));
    EXPECT_FALSE(On(h.m_reflectBallButton));
    h.OnReflectBall();
    EXPECT_EQ(Launcher().BallAbility(), Talvor::BallAbility::PowerUp);
    EXPECT_EQ(PlayerManager::GamePoints(), 4600) << "the reflect ball is not paid";
    EXPECT_TRUE(Shown(h.m_addballIndicator)) << "extra balls are offered next";
}

TEST_F(Hud, TheResetWorksOnlyWhileBallsAreStillBeingLaunched)
{
    UIPlay& h = Play();
    PlayerManager::AddItem("item_reset", 2);
    const int owned = PlayerManager::GetItemCount("item_reset");
    Fire();
    // One step after the release the launcher still has balls to send out, which is the window in
    // which the reset is open.
    Steps(1);
    ASSERT_TRUE(On(h.m_resetButton));
    h.OnReset();
    EXPECT_EQ(PlayerManager::GetItemCount("item_reset"), owned - 1);
    EXPECT_FALSE(On(h.m_resetButton));
    EXPECT_FALSE(On(h.m_recoveryButton));
    EXPECT_TRUE(Platform::Runner::RunUntil([&] { return h.PanelState() == Panel::Ready; }, 6000, STEP));
    Fire();
    // Nobody touches the button in this second volley. It closes by itself once the last ball is
    // out, within at most 600 steps (12 s), while the recall stays open for the balls still
    // flying.
    EXPECT_TRUE(Platform::Runner::RunUntil([&] { return !On(h.m_resetButton); }, 600, STEP));
    EXPECT_TRUE(On(h.m_recoveryButton)) << "LaunchCompleted closed only the reset";
    h.OnReset();
    // The expected count is the one left by the first reset: 2 added, 1 used, and the late call
    // must not take another.
    EXPECT_EQ(PlayerManager::GetItemCount("item_reset"), owned - 1);
}

TEST_F(Hud, RecallAndSpeedUpAreFree)
{
    UIPlay& h = Play();
    const int coins = PlayerManager::GamePoints();
    Fire();
    Steps(2);
    // The speed-up comes before the recall, since the recall ends the volley and would leave
    // nothing to speed up.
    h.OnActivateSpeedUp();
    EXPECT_TRUE(Board().IsActivatedSpeedUp());
    EXPECT_FALSE(On(h.m_speedUpButton));
    h.OnRecovery();
    EXPECT_FALSE(On(h.m_recoveryButton));
    EXPECT_FALSE(On(h.m_resetButton));
    EXPECT_EQ(PlayerManager::GamePoints(), coins);
}

TEST_F(Hud, TheHintIsOneConsumableItemAndTheBombOnlyInTheFirstTurn)
{
    UIPlay& h = Play();
    // The keys are the addresses of the HUD's handles, so `shownHints` reads the current state of
    // each indicator on every call and needs no refresh between phases.
    const std::map<const Platform::Handle<Platform::SceneObject>*, std::string> hints{
        {&h.m_bombIndicator, "bomb"},
        {&h.m_addballIndicator, "addball"},
        {&h.m_powerBallIndicator, "power"},
        {&h.m_reflectBallIndicator, "reflect"},
        {&h.m_lineBombIndicator, "linebomb"}};
    auto shownHints = [&]
    {
        std::set<std::string> shown;
        for (const auto& [indicator, name] : hints)
        {
            if (Shown(*indicator))
            {
                shown.insert(name);
            }
        }
        return shown;
    };
    // With 5000 coins the items can be bought even when none is owned, so the price removes no
    // candidate from the draw.
    PlayerManager::Profile().m_gamePoints = 5000;
    std::set<std::string> chosen;
    for (unsigned seed = 1; seed <= 40; ++seed)
    {
        Platform::Random::InitState(seed);
        // Each StartPhase draws a new hint. Seeding the generator just before it makes the draw
        // depend on the seed alone, which the second broadcast with the same seed confirms.
        EventMessenger::Broadcast(Message::StartPhase);
        const std::set<std::string> shown = shownHints();
        ASSERT_EQ(shown.size(), 1u) << seed;
        chosen.insert(*shown.begin());
        // The same seed chooses the same hint.
        Platform::Random::InitState(seed);
        EventMessenger::Broadcast(Message::StartPhase);
        EXPECT_EQ(shownHints(), shown);
    }
    // Over 40 seeds each of the four candidates must turn up at least once. The line bomb is
    // missing because the bricks are at the top and the board does not warn.
    EXPECT_EQ(chosen, (std::set<std::string>{"bomb", "addball", "power", "reflect"}));
    // Without coins only what is owned is offered: the start supplies' bomb and extra balls.
    PlayerManager::Profile().m_gamePoints = 0;
    for (const char* id : {"item_powerball", "item_reflectball"})
    {
        if (Talvor::Player::Item* item = PlayerManager::FindItemWithReference(id))
        {
            item->m_count = 0;
        }
    }
    // Past the first turn the bomb drops out although one is still owned. With no coins and no
    // power or reflect ball in stock, the extra balls are the one candidate left.
    Board().GetLevel()->m_phase = 2;
    chosen.clear();
    for (unsigned seed = 1; seed <= 40; ++seed)
    {
        Platform::Random::InitState(seed);
        EventMessenger::Broadcast(Message::StartPhase);
        for (const std::string& name : shownHints())
        {
            chosen.insert(name);
        }
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"addball"})) << "no bomb after the first turn";
    Empty();
    EventMessenger::Broadcast(Message::StartPhase);
    EXPECT_TRUE(shownHints().empty());
}

TEST_F(Hud, AWarningBoardShowsTheOverlayAndTheLineBombHint)
{
    UIPlay& h = Play(true);
    ASSERT_TRUE(Board().IsWarning());
    EventMessenger::Broadcast(Message::StartPhase);
    EXPECT_TRUE(h.IsWarning());
    EXPECT_TRUE(h.m_warningCanvas->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(Shown(h.m_lineBombIndicator));
    EventMessenger::Broadcast(Message::EndPhase);
    EXPECT_FALSE(h.IsWarning());
    // `IsWarning` turns false at once, but the overlay may need time to disappear, so its canvas
    // is checked 40 steps (0.8 s) later.
    Steps(40);
    EXPECT_FALSE(h.m_warningCanvas->GetSceneObject().IsActiveSelf());
}

TEST_F(Hud, RatingMarksSitAtTheThresholdsAndLightUpToTheRating)
{
    UIPlay& h = Play();
    const float width = Platform::UI::RectOf(h.m_ratingProgressBar->GetSceneObject()).GetRect().width;
    ASSERT_GT(width, 0.0f);
    // Positions count from the middle of the bar, hence the subtraction of half the width. A bar
    // 600 wide has its marks at -100, 100 and 300, which are one third, two thirds and the right
    // end.
    const float expected[3] = {width / 3.0f - width / 2.0f, width * 2.0f / 3.0f - width / 2.0f, width / 2.0f};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(h.m_ratingIndicators[static_cast<std::size_t>(i)]->GetTransform().LocalPosition().x,
                    expected[i], 0.01f);
    }
    struct Case
    {
        int score;
        int lit;
    };
    // With a base score of 1000 the bar is full at 600, and a mark lights every 200 points: 250
    // lights one, 450 two, and 700 all three. The last case falls back to 0 to show that marks
    // also go out.
    for (const Case& c : {Case{250, 1}, Case{450, 2}, Case{700, 3}, Case{0, 0}})
    {
        Board().OnUpdateScoreCallback(c.score, 10, 1);
        Steps(30);
        int lit = 0;
        for (const auto& vfx : h.m_ratingIndicatorVfxs)
        {
            lit += vfx->IsActiveSelf();
        }
        EXPECT_EQ(lit, c.lit) << c.score;
    }
    // The bar glides to its value, so it gets 40 more steps before the exact comparison with zero.
    Steps(40);
    EXPECT_EQ(h.m_ratingProgressBar->CurrentValue(), 0.0f);
}

TEST_F(Hud, TitlesFollowTheMode)
{
    // The level has 13 rows and the board shows 10, so the row label must announce 3 remaining
    // rows.
    UIPlay& h = Play(false, "Stage", 4, 13);
    EXPECT_EQ(h.m_titleLabel->GetText(), "Stage 4");
    EXPECT_TRUE(h.m_lineLabel->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(h.m_lineLabel->GetText(), Qel::Table::TextTable::FormattedLocalize("remaining_row", 3));
    EXPECT_TRUE(h.m_ratingProgressBar->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(h.m_guideHelper1->IsActiveSelf()) << "stages below 6 show the aiming hint";
    Talvor::SubsceneManager::Instance()->Activate("Lobby", 0.0f, {});
    // The best score is recorded before the play starts, because the title built at the start
    // displays it. The record's key is the lower-case mode name.
    PlayerManager::UpdateBestScore("ball100", 4321);
    UIPlay& hundred = Play(false, "Ball100");
    EXPECT_EQ(hundred.m_titleLabel->GetText(), "Best 4,321");
    EXPECT_FALSE(hundred.m_lineLabel->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(hundred.m_ratingProgressBar->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(hundred.m_guideHelper1->IsActiveSelf());
}

TEST_F(Hud, ScoreCounterJumpsUpForPointsAndDownWithout)
{
    UIPlay& h = Play();
    Platform::Transform& score = h.m_progressiveScore->GetTransform();
    for (const auto& [added, sign] : {std::pair{10, 1.0f}, std::pair{0, -1.0f}})
    {
        Board().OnUpdateScoreCallback(100 + added, added, 1);
        float extreme = 0.0f;
        for (int frame = 0; frame < 10; ++frame)
        {
            // Single frames are stepped so that the peak of the short jump is seen; stepping all
            // ten at once would show just the last position.
            Platform::Runner::Step(1, 0.02f);
            const float y = score.LocalPosition().y;
            // Keeps the offset farthest from zero together with its sign. Multiplied by the
            // expected sign below, a dip of -3 becomes 3 and passes the same test as a jump up.
            extreme = std::abs(y) > std::abs(extreme) ? y : extreme;
        }
        EXPECT_GT(extreme * sign, 2.0f) << added;
        Steps(20);
        EXPECT_FLOAT_EQ(score.LocalPosition().y, 0.0f);
    }
    Steps(40);
    // The second case reported a total of 100 + 0, so the rolling counter must come down from 110
    // to 100.
    EXPECT_EQ(h.m_progressiveScore->CurrentValue(), 100);
}

TEST_F(Hud, PauseButtonAndBackKeyOpenPauseOnce)
{
    int pauses = 0;
    struct Counter
    {
        int* count;
        void Count() { ++*count; }
    } counter{&pauses};
    // The listener is registered before the play starts and removed at the end of the test.
    // `counter` lives on this test's stack, and a broadcast after the test would otherwise reach a
    // dead object.
    EventMessenger::AddListener(Message::Pause, counter, &Counter::Count);
    UIPlay& h = Play();
    // 100 steps are 2 s, longer than the 1.5 s the start caption lasts, so the caption is gone
    // before the pause layer and the back key are tried.
    Steps(100);
    h.OnPause();
    EXPECT_EQ(pauses, 1);
    ASSERT_TRUE(IsOpen("Pause"));
    EXPECT_TRUE(ArgAt<bool>(ArgsOf("Pause"), 0));
    Ui().Find("Pause")->Close();
    Steps(30);
    EXPECT_TRUE(h.Back());
    EXPECT_EQ(pauses, 2) << "the back key announces the pause too";
    EXPECT_TRUE(IsOpen("Pause"));
    // The back key still reports that it was handled, but with the pause layer open it neither
    // broadcasts again nor opens a second layer.
    EXPECT_TRUE(h.Back());
    EXPECT_EQ(pauses, 2) << "a second back key changes nothing";
    EXPECT_EQ(Ui().PopupStack().size(), 1u);
    EventMessenger::RemoveListener(Message::Pause, counter, &Counter::Count);
}

// ---- Start caption ----

TEST_F(Hud, StartCaptionPopsInStaysAndPopsOutOnGameTime)
{
    Play();
    Talvor::UIStartPlay* caption = Ui().Find<Talvor::UIStartPlay>("StartPlay");
    ASSERT_TRUE(caption);
    // The caption opened by the play has already run for an unknown part of its time. Closing it
    // and opening a new one puts the start of the animation at clock zero.
    caption->Close();
    Steps(30);
    caption = Ui().Open<Talvor::UIStartPlay>("StartPlay");
    ASSERT_TRUE(caption);
    Platform::UI::Text& text = *caption->m_captionText;
    EXPECT_FLOAT_EQ(text.GetTransform().LocalScale().x, 3.0f);
    EXPECT_FLOAT_EQ(text.GetColor().a, 0.0f);
    struct Moment
    {
        float at;
        float scale;
        float alpha;
        bool open;
    };
    float clock = 0.0f;
    // The pop-in ends at 0.5 s, the pop-out runs from 1.0 s to 1.5 s, when the layer closes.
    for (const Moment& m : {Moment{0.6f, 1.0f, 1.0f, true}, Moment{0.98f, 1.0f, 1.0f, true},
                            Moment{1.46f, -1.0f, -1.0f, true}, Moment{1.56f, 3.0f, 0.0f, false}})
    {
        // Converts the time since the last moment into steps. The added 0.5 rounds to the nearest
        // count: (0.98 - 0.6) / 0.02 may come out slightly below 19 and would be cut to 18 without
        // it.
        Steps(static_cast<int>((m.at - clock) / STEP + 0.5f));
        clock = m.at;
        // A negative scale marks a moment in the middle of the pop-out. There the text is checked
        // against loose bounds, large and nearly transparent, and not against exact values.
        if (m.scale >= 0.0f)
        {
            EXPECT_NEAR(text.GetTransform().LocalScale().x, m.scale, 0.01f) << m.at;
            EXPECT_NEAR(text.GetColor().a, m.alpha, 0.01f) << m.at;
        }
        else
        {
            EXPECT_GT(text.GetTransform().LocalScale().x, 1.5f) << m.at;
            EXPECT_LT(text.GetColor().a, 0.3f) << m.at;
        }
        EXPECT_EQ(!caption->IsClosing(), m.open) << m.at;
    }
}

// ---- Continue ----

class Continue : public Hud
{
protected:
    Talvor::UIContinue& Offer(int continues)
    {
        // The arguments are the number of continues so far, the mode and the level. `std::any` is
        // read back by exact type, so the mode has to be wrapped as a `std::string` and not as a
        // character array.
        Talvor::UIContinue* offer = Ui().Open<Talvor::UIContinue>(
            "Continue", {std::any(continues), std::any(std::string("stage")), std::any(3)});
        EXPECT_TRUE(offer);
        return *offer;
    }
    void PriceItemAt(int price)
    {
        // Writes into the loaded item table itself. The tests set the price before they open an
        // offer, so the offer is built with it.
        Talvor::Data::ItemTable::Loaded()->FindRow("item_remove3line")->m_price = price;
    }
};

TEST_F(Continue, PriceGrowsByAHundredAContinue)
{
    Play();
    PriceItemAt(150);
    // The price is the item's price plus 100 for each earlier continue: 150, 150 + 100 = 250, 150
    // + 200 = 350.
    for (const auto& [continues, price] : {std::pair{0, 150}, std::pair{1, 250}, std::pair{2, 350}})
    {
        Talvor::UIContinue& offer = Offer(continues);
        EXPECT_EQ(offer.Price(), price);
        EXPECT_EQ(offer.m_gamePointsText->GetText(), std::to_string(price));
        EXPECT_EQ(offer.ModeName(), "stage");
        EXPECT_EQ(offer.Level(), 3);
        offer.OnClosedCallback = nullptr;
        offer.OnNo();
        Steps(30);
    }
}

TEST_F(Continue, AnOwnedItemIsUsedWhateverThePrice)
{
    Play();
    PriceItemAt(150);
    PlayerManager::AddItem("item_remove3line", 1);
    const int coins = PlayerManager::GamePoints();
    // After five continues the price would be 150 + 500 = 650 coins. The owned item is taken
    // instead, and the balance stays as it was.
    Talvor::UIContinue& offer = Offer(5);
    // Go by the behaviour and not by the field names: `m_moneyGroup` is the line for an owned
    // item, `m_itemGroup` the one with the price in coins.
    EXPECT_TRUE(offer.m_moneyGroup->IsActiveSelf()) << "the owned item's line shows";
    EXPECT_FALSE(offer.m_itemGroup->IsActiveSelf());
    bool accepted = false;
    bool declined = false;
    offer.OnRemvoe3LineCallback = [&] { accepted = true; };
    offer.OnClosedCallback = [&] { declined = true; };
    offer.OnContinue();
    // The 40 steps let the offer close completely, so a decline reported on closing would show up
    // in the checks below.
    Steps(40);
    EXPECT_TRUE(accepted);
    EXPECT_FALSE(declined);
    EXPECT_EQ(PlayerManager::GetItemCount("item_remove3line"), 0);
    EXPECT_EQ(PlayerManager::GamePoints(), coins);
}

TEST_F(Continue, PaidInCoinsWithoutTheItem)
{
    Play();
    PriceItemAt(150);
    Empty();
    // Set after `Empty`, which also clears the coins. One earlier continue makes the price 250,
    // and 300 - 250 leaves the 50 expected below.
    PlayerManager::Profile().m_gamePoints = 300;
    Talvor::UIContinue& offer = Offer(1);
    EXPECT_TRUE(offer.m_itemGroup->IsActiveSelf()) << "the price shows";
    bool accepted = false;
    offer.OnRemvoe3LineCallback = [&] { accepted = true; };
    offer.OnContinue();
    EXPECT_TRUE(accepted);
    EXPECT_EQ(PlayerManager::GamePoints(), 50);
}

TEST_F(Continue, ShortOfCoinsTheShopOpensAndTheCountdownWaitsForIt)
{
    Play();
    PriceItemAt(150);
    Empty();
    PlayerManager::Profile().m_gamePoints = 120;
    Talvor::UIContinue& offer = Offer(0);
    bool accepted = false;
    bool declined = false;
    offer.OnRemvoe3LineCallback = [&] { accepted = true; };
    offer.OnClosedCallback = [&] { declined = true; };
    Steps(25);
    const float left = offer.TimeLeft();
    EXPECT_NEAR(left, offer.m_time - 0.5f, 0.03f);
    // 120 coins do not cover the 150 asked, so the shop opens and the offer stays in place with
    // its countdown halted.
    offer.OnContinue();
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(offer.IsPaused());
    EXPECT_TRUE(IsOpen("Shop"));
    EXPECT_EQ(PlayerManager::GamePoints(), 120);
    Steps(400);
    // 400 steps are 8 s. Exact equality is right here, because a halted countdown subtracts
    // nothing at all.
    EXPECT_EQ(offer.TimeLeft(), left) << "halted while the shop is open";
    EXPECT_FALSE(declined);
    Ui().Find("Shop")->Close();
    Steps(30);
    EXPECT_FALSE(offer.IsPaused());
    EXPECT_LT(offer.TimeLeft(), left);
    // Runs one second longer than the full countdown, so the remainder is used up wherever it was
    // halted.
    Platform::Runner::RunFor(offer.m_time + 1.0f, STEP);
    EXPECT_TRUE(declined) << "running out of time declines";
    EXPECT_FALSE(accepted);
}

// ---- Item widgets, shop ----

TEST_F(Hud, AnOwnedItemShowsItsCountAndThenItsPrice)
{
    UIPlay& h = Play();
    Talvor::ItemInstanceInfo& bomb = *h.m_bombItemInfo;
    PlayerManager::Profile().m_gamePoints = 0;
    // The count is zeroed before three are added, so the widget must read exactly "x 3" and the
    // three uses below empty it.
    PlayerManager::FindItemWithReference("item_bomb")->m_count = 0;
    PlayerManager::AddItem("item_bomb", 3);
    bomb.UpdateData();
    EXPECT_TRUE(bomb.m_countText->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(bomb.m_priceText->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(bomb.m_countText->GetText(), "x 3");
    EXPECT_EQ(bomb.Count(), 3);
    for (int use = 0; use < 3; ++use)
    {
        EXPECT_TRUE(bomb.Consume(LevelData::Mode::Stage, 1, false));
    }
    EXPECT_FALSE(bomb.m_countText->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(bomb.m_priceText->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(bomb.m_priceText->GetText(), "300");
    // The last argument decides what happens when the item can be neither used nor bought: with
    // false the call just fails, with true it fails and also opens the shop.
    EXPECT_FALSE(bomb.Consume(LevelData::Mode::Stage, 1, false));
    EXPECT_FALSE(IsOpen("Shop"));
    EXPECT_FALSE(bomb.Consume(LevelData::Mode::Stage, 1, true));
    EXPECT_TRUE(IsOpen("Shop"));
}

TEST_F(Hud, PayingCoinsForAnItemUpdatesEveryCoinText)
{
    UIPlay& h = Play();
    PlayerManager::FindItemWithReference("item_bomb")->m_count = 0;
    PlayerManager::Profile().m_gamePoints = 1000;
    // The profile was written directly, which notifies nobody. The broadcast makes the coin texts
    // read the new balance.
    EventMessenger::Broadcast(Message::UpdateAssets);
    Talvor::UIShop* shop = Ui().Open<Talvor::UIShop>("Shop");
    ASSERT_TRUE(shop);
    EXPECT_TRUE(Talvor::UIShop::IsOpen());
    EXPECT_EQ(shop->m_gamePointsText->GetText(), "1,000");
    EXPECT_EQ(shop->m_rewardAdext->GetText(), "x 100");
    EXPECT_TRUE(h.m_bombItemInfo->Consume(LevelData::Mode::Stage, 1, true));
    // No bomb is owned, so one costs 300 coins: 1000 - 300 = 700. The shop and the HUD must both
    // show it without another broadcast from the test.
    EXPECT_EQ(PlayerManager::GamePoints(), 700);
    EXPECT_EQ(shop->m_gamePointsText->GetText(), "700");
    EXPECT_EQ(h.m_gamePointsText->GetText(), "700");
    shop->Close();
    Steps(30);
    EXPECT_FALSE(Talvor::UIShop::IsOpen());
}

TEST_F(Hud, ShopAndInventoryLinkWithoutStackingTwice)
{
    Play();
    Talvor::UIShop* shop = Ui().Open<Talvor::UIShop>("Shop");
    ASSERT_TRUE(shop);
    shop->OnInventory();
    auto* inventory = Ui().Find<Talvor::UIInventory>("Inventory");
    ASSERT_TRUE(inventory);
    EXPECT_EQ(Ui().PopupStack().back().Get(), inventory) << "the inventory opens above the shop";
    // With a shop already below, the inventory closes itself and uncovers that shop. Opening
    // another would put two shops on the stack.
    inventory->OnShop();
    Steps(30);
    EXPECT_FALSE(IsOpen("Inventory")) << "the shop below is uncovered";
    EXPECT_TRUE(IsOpen("Shop"));
    shop->OnInventory();
    inventory = Ui().Find<Talvor::UIInventory>("Inventory");
    ASSERT_TRUE(inventory);
    // The shop is closed from underneath the inventory, so the next `OnShop` finds none below and
    // has to open one on top.
    Ui().Find("Shop")->Close();
    Steps(30);
    inventory->OnShop();
    EXPECT_TRUE(IsOpen("Shop")) << "without a shop below, the shop opens on top";
    const auto& stack = Ui().PopupStack();
    ASSERT_GE(stack.size(), 2u);
    EXPECT_EQ(stack[stack.size() - 1]->GetName(), "Shop");
    EXPECT_EQ(stack[stack.size() - 2]->GetName(), "Inventory");
    EXPECT_EQ(std::count_if(stack.begin(), stack.end(), [](const auto& l) { return l->GetName() == "Shop"; }),
              1);
}

TEST_F(Hud, TheInventoryListsEveryItemRowInTableOrderWithCountOrPrice)
{
    Play();
    Empty();
    PlayerManager::AddItem("item_reset", 2);
    PlayerManager::Profile().m_gamePoints = 1234;
    auto* inventory = Ui().Open<Talvor::UIInventory>("Inventory");
    ASSERT_TRUE(inventory);
    Steps(5);
    EXPECT_EQ(inventory->m_gamePointsText->GetText(), "1,234");
    EXPECT_EQ(inventory->m_adRewardText->GetText(), "x 100");
    const Talvor::ItemInfoListAdapter& list = *inventory->m_listAdapter;
    const auto& rows = Talvor::Data::ItemTable::Loaded()->m_tables;
    ASSERT_EQ(list.Data().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(list.Data()[i]->m_id, rows[i]->m_id);
    }
    // The rows in view are bound; the reset row shows what is owned, the others their price.
    int bound = 0;
    for (int view = 0; view < list.ViewCount(); ++view)
    {
        const int row = list.RowOfView(view);
        // A negative row means that the view currently shows no row of the table, so there is
        // nothing to compare.
        if (row < 0)
        {
            continue;
        }
        ++bound;
        const auto* info = list.View(view)->GetComponent<Talvor::ItemInstanceInfo>();
        ASSERT_TRUE(info && info->Item());
        EXPECT_EQ(info->Item()->m_id, rows[static_cast<std::size_t>(row)]->m_id);
        const bool owned = info->Item()->m_id == "item_reset";
        EXPECT_EQ(info->m_countText->GetSceneObject().IsActiveSelf(), owned) << info->Item()->m_id;
        // `Empty` ran before two resets were added, so every other item has a count of zero and
        // shows its price, with thousands separators.
        EXPECT_EQ(owned ? info->m_countText->GetText() : info->m_priceText->GetText(),
                  owned ? "x 2" : Platform::Format("{0:n0}", info->Item()->m_price));
    }
    EXPECT_GE(bound, 4);
    EXPECT_LE(list.ViewCount(), static_cast<int>(rows.size()) + 2) << "views are reused, not one per row";
    PlayerManager::Profile().m_gamePoints = 99;
    EventMessenger::Broadcast(Message::UpdateAssets);
    EXPECT_EQ(inventory->m_gamePointsText->GetText(), "99");
}

} // namespace

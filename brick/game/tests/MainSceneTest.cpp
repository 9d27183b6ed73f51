/*
 * Starts the game through its real scenes and checks what a player meets first: the loading text,
 * the title, the way on from the start button, and the rewarded-video grant. EnterBrickGame brings
 * most tests to the title, and stepping time then drives delayed messages and fades. The profile
 * decides where the start button leads: to stage 1 when nothing is cleared, to the lobby
 * otherwise. The grant tests share a fixture that counts the messages sent during the call.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "brick/framework/tests/UiTestSupport.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/screens/UIIntro.h"
#include "brick/game/screens/UIRewardMessage.h"
#include "brick/game/tests/ProfileTestSupport.h"
#include "brick/game/tests/SceneTestSupport.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/input/Input.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace
{
using namespace BrickTests;
using Platform::Testing::StepFrames;
using Platform::Testing::StepSeconds;
using Talvor::MainScene;
using Talvor::PlayerManager;
using Talvor::Data::Reward;
using Talvor::Data::RewardType;

Qel::UI::UIManager& Ui()
{
    return *Qel::UI::UIManager::Instance();
}

// Gives null once the title is no longer the current HUD, so tests assert the result before
// pressing.
Platform::UI::Button* StartButton()
{
    auto* intro = dynamic_cast<Talvor::UIIntro*>(Ui().CurrentHud());
    return intro ? intro->m_startButton.Get() : nullptr;
}

TEST(MainScene, StartsWithTheProfileLoadedAndTheTitleScreen)
{
    ASSERT_TRUE(EnterBrickGame());
    EXPECT_EQ(Platform::SceneManager::GetActiveScene().name, "MainScene");
    EXPECT_EQ(CurrentSubscene(), "intro");
    EXPECT_TRUE(PlayerManager::IsValid());
    // A fresh profile with the shipped start supplies, stored at once.
    EXPECT_EQ(PlayerManager::GamePoints(), 500);
    EXPECT_EQ(PlayerManager::GetItemCount("item_bomb"), 1);
    EXPECT_TRUE(Platform::Prefs::HasKey(PlayerManager::FILE_NAME));
    ASSERT_TRUE(Ui().CurrentHud());
    EXPECT_EQ(Ui().CurrentHud()->GetName(), "Intro");
    const MainScene& scene = *MainScene::Instance;
    EXPECT_FALSE(scene.m_playBoard->IsActiveSelf());
    EXPECT_FALSE(scene.m_devIndicator->IsActiveSelf());
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 60);
    EXPECT_EQ(Platform::Application::VSyncCount(), 1);
    EXPECT_FALSE(Platform::Input::MultiTouchEnabled());
    // The count guards against an additional subscene, while the lookups below make sure that each
    // expected name is among the six.
    ASSERT_EQ(scene.Subscenes()->RegisteredCount(), 6);
    for (const char* name : {"intro", "Lobby", "StagePlay", "ClassicPlay", "100BallPlay", "Hangar"})
    {
        EXPECT_TRUE(scene.Subscenes()->FindScene(name)) << name;
    }
}

TEST(IntroScene, ShowsTheRawProgressBelowNinetyPercentThenTheFullValue)
{
    // The scenes have to be registered before one of them can be loaded by its name.
    Talvor::BrickScenes::Register();
    Platform::SceneManager::LoadScene(Talvor::IntroScene::SCENE_NAME);
    StepFrames(1);
    Platform::UI::Text* text =
        Platform::SceneObject::Find("IntroCanvas/LoadingText")->GetComponent<Platform::UI::Text>();
    std::vector<std::string> shown;
    // The scene is checked before the text is read again, because the text belongs to the intro
    // scene and that scene is gone once the main scene is active. The limit of 120 frames ends the
    // loop if loading never finishes.
    for (int frame = 0; frame < 120 && Platform::SceneManager::GetActiveScene().name != "MainScene"; ++frame)
    {
        // Only changes are recorded, so a value shown for many frames appears once in the list.
        if (shown.empty() || shown.back() != text->GetText())
        {
            shown.push_back(text->GetText());
        }
        StepFrames(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0.0%", "100.0%"}));
    EXPECT_EQ(Talvor::IntroScene::ProgressText(0.456f), "45.6%");
    // 0.8999 is still under the limit of 0.9, so it is shown as it is: 89.99 rounded to one
    // decimal gives 90.0, not the full 100.0.
    EXPECT_EQ(Talvor::IntroScene::ProgressText(0.8999f), "90.0%");
    EXPECT_EQ(Platform::SceneManager::GetActiveScene().name, "MainScene");
}

TEST(IntroSubscene, TheStartButtonLeadsAFreshProfileIntoTheFirstStage)
{
    ASSERT_TRUE(EnterBrickGame());
    StepSeconds(1.0f);
    Platform::UI::Button* start = StartButton();
    ASSERT_TRUE(start);
    // The counter is made before the press so that it cannot miss the message.
    MessageCounter starts(Talvor::Message::GameStart);
    start->Press();
    EXPECT_FALSE(start->IsInteractable());
    // The button is disabled at once but the message comes later: none after 0.03 s, one after
    // 0.07 s in total.
    StepSeconds(0.03f);
    EXPECT_EQ(starts.Count(), 0);
    StepSeconds(0.04f);
    EXPECT_EQ(starts.Count(), 1);
    start->Press();
    StepSeconds(0.1f);
    EXPECT_EQ(starts.Count(), 1) << "a second press does nothing";
    EXPECT_EQ(CurrentSubscene(), "intro") << "the switch waits for the cover";
    StepSeconds(0.6f);
    EXPECT_EQ(CurrentSubscene(), "StagePlay");
    const auto& args = MainScene::Instance->Subscenes()->Current()->GetArgs();
    ASSERT_EQ(args.size(), 2u);
    // The cast needs the exact stored type, so the mode must be passed as a std::string; a string
    // literal stored as a pointer would make it throw.
    EXPECT_EQ(std::any_cast<int>(args[0]), 1);
    EXPECT_EQ(std::any_cast<std::string>(args[1]), "Stage");

    // GameStart outside the title does nothing.
    Talvor::EventMessenger::Broadcast(Talvor::Message::GameStart);
    StepSeconds(1.0f);
    EXPECT_EQ(CurrentSubscene(), "StagePlay");
}

TEST(IntroSubscene, AProfileWithAClearedStageGoesToTheLobby)
{
    // A first entry makes the profile; a stage is cleared and stored; the next entry reads it.
    ASSERT_TRUE(EnterBrickGame());
    PlayerManager::ClearLevel(1, 2);
    PlayerManager::Save();
    // The stored text is copied out before the reset and put back before the second entry, so it
    // alone carries the cleared stage over.
    const std::string stored = Platform::Prefs::GetString(PlayerManager::FILE_NAME);
    Platform::Testing::ResetAll();
    Platform::Prefs::SetString(PlayerManager::FILE_NAME, stored);
    ASSERT_TRUE(EnterBrickGame());
    ASSERT_EQ(PlayerManager::GetLastLevel(), 1);
    StepSeconds(1.0f);
    ASSERT_TRUE(StartButton());
    StartButton()->Press();
    StepSeconds(0.7f);
    EXPECT_EQ(CurrentSubscene(), "Lobby");
    EXPECT_TRUE(MainScene::Instance->Subscenes()->Current()->GetArgs().empty());
}

class RewardedVideo : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnterBrickGame());
        // The reward pop-up's layer is registered after the game is entered and before any grant,
        // since the grant opens it by name.
        RegisterLayer(Talvor::UIRewardMessage::LAYER_NAME, {});
        StepFrames(1);
    }

    // The rewarded-video grant as the shell calls it.
    void Grant(int& callbacks)
    {
        // The counter lives only for this function, so updates holds just the messages sent during
        // the call itself.
        MessageCounter assets(Talvor::Message::UpdateAssets);
        EXPECT_TRUE(MainScene::Instance->ShowCommonRewardAdvertising([&callbacks](bool) { ++callbacks; }));
        updates = assets.Count();
    }

    int updates{0};
};

TEST_F(RewardedVideo, GrantsSavesAnnouncesTwiceAndShowsTheReward)
{
    int callbacks = 0;
    Grant(callbacks);
    EXPECT_EQ(PlayerManager::GamePoints(), 600);
    // Decodes what is stored instead of asking the manager again, which shows that the 500 + 100
    // points were saved and not only held in memory.
    EXPECT_EQ(Talvor::Player::Decode(Platform::Prefs::GetString(PlayerManager::FILE_NAME))->m_gamePoints,
              600);
    EXPECT_EQ(updates, 2);
    ASSERT_TRUE(Ui().IsOpen(Talvor::UIRewardMessage::LAYER_NAME));
    const auto& args = Ui().Find(Talvor::UIRewardMessage::LAYER_NAME)->GetArguments();
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(std::any_cast<Reward>(args[0]), Reward(RewardType::GamePoint, "", 100));
    // The wait gives a delayed callback time to arrive, so the expected count of zero covers that
    // case too.
    StepSeconds(1.0f);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(RewardedVideo, AnUnknownItemIsReportedAndThePopUpStillOpens)
{
    // The reward is replaced before the grant reads it. With an unknown id nothing is added and
    // the points stay at 500, but both messages and the pop-up still come.
    Talvor::Configure::Instance()->m_advertisingReward = Reward(RewardType::Item, "item_none", 1);
    Platform::LogCapture log;
    int callbacks = 0;
    Grant(callbacks);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Invalid item reference - id: item_none"));
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(PlayerManager::GamePoints(), 500);
    EXPECT_TRUE(Ui().IsOpen(Talvor::UIRewardMessage::LAYER_NAME));
    EXPECT_EQ(callbacks, 0);
}

} // namespace

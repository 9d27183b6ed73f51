/*
 * Drives the panels of the loaded scene through their buttons and the back key, and checks which
 * panel is visible, what is stored and what the result pop-up says. The scene is live, so each
 * step starts from the state the previous one left and the order of presses matters. Choices made
 * in the panels go to Prefs, and loading the scene again stands for a restart. The result tests
 * set mode, level and time before they show the pop-up, because its content depends on them.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Scenes.h"
#include "platform/input/InputFeeder.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "solitaire/scenes/SolitaireScene.h"

using namespace SolitaireTest;
namespace Testing = Platform::Testing;
using Platform::Prefs;

namespace
{
void BackKey()
{
    // The key press is only fed to the input here; the frames that follow let the panels read it
    // and react.
    Platform::InputFeeder::KeyPress(Platform::KeyCode::Escape);
    Testing::StepFrames(2);
}
} // namespace

TEST(ResultTexts, LinesAsTheyRead)
{
    // Minutes are not padded but seconds take two digits, so 605 seconds read 10:05 and 50 seconds
    // read 0:50. The play screen's clock, by contrast, pads both.
    EXPECT_EQ(PopupController::TopLine(1, 50), "TOP 1   0:50s");
    EXPECT_EQ(PopupController::TopLine(3, 605), "TOP 3   10:05s");
    EXPECT_EQ(PopupController::YourTimeLine(65), "Your Time : 1:05s");
}

TEST_F(SceneTest, PanelsRouteBetweenEachOther)
{
    // Home -> settings -> a picker; back goes to the settings, back again home.
    Press("HomeSettingsButton");
    EXPECT_TRUE(settings->IsShown());
    EXPECT_FALSE(home->IsShown());
    Press("CardBackButton");
    EXPECT_TRUE(manager->CardPackController.Get()->IsShown());
    BackKey();
    EXPECT_TRUE(settings->IsShown());
    EXPECT_FALSE(manager->CardPackController.Get()->IsShown());
    BackKey();
    EXPECT_TRUE(home->IsShown());
    // Home -> map; back returns home.
    Press(SolitaireScene::ARCADE_BUTTON);
    EXPECT_TRUE(map->IsShown());
    Press(SolitaireScene::MAP_BACK_BUTTON);
    EXPECT_TRUE(home->IsShown());
    EXPECT_FALSE(map->IsShown());
    // Classic -> play; settings from play return to play; back from play goes home.
    StartClassic(2);
    EXPECT_TRUE(play->IsPlayGameShown());
    Press(SolitaireScene::SETTINGS_BUTTON);
    EXPECT_TRUE(settings->IsShown());
    BackKey();
    EXPECT_TRUE(play->IsPlayGameShown());
    BackKey();
    EXPECT_TRUE(home->IsShown());
    // The flag outlives the trip home; it marks a game on the table that the classic button can
    // continue.
    EXPECT_TRUE(home->isPlayGame);
    // The classic button again continues the game on the table.
    const auto before = model->Capture();
    // Comparing whole captures would reveal a new deal as well as a single moved card.
    Press(SolitaireScene::CLASSIC_BUTTON);
    Testing::StepFrames(2);
    EXPECT_EQ(model->Capture(), before);
    // While the result is shown the back key does nothing.
    popup->ShowPopup(30);
    BackKey();
    EXPECT_TRUE(play->IsPlayGameShown());
    // The pop-up must go first, or the next back key would be ignored and the one after it would
    // not quit.
    popup->HidePopup();
    // Home's back key quits.
    BackKey();
    EXPECT_TRUE(home->IsShown());
    EXPECT_FALSE(Platform::Application::IsQuitting());
    BackKey();
    EXPECT_TRUE(Platform::Application::IsQuitting());
}

TEST_F(SceneTest, HomeGoesBackToTheHubThroughTheShell)
{
    // Stays true once the scene has been seen, whatever loads afterwards.
    bool left = false;
    const auto id = Platform::SceneManager::SceneLoaded().Add(
        [&left](const Platform::Scene& scene, Platform::LoadSceneMode)
        { left = left || scene.name == "LoadingBackMM"; });
    // An empty scene is registered under the hub's name so that there is something for the button
    // to load.
    Platform::SceneManager::Register("LoadingBackMM", -1, [] {});
    Press(SolitaireScene::HOME_BUTTON);
    Testing::StepFrames(3);
    // The handler holds a reference to a local variable, so it must be removed before the test
    // returns or a later scene load would write to a dead stack slot.
    Platform::SceneManager::SceneLoaded().Remove(id);
    EXPECT_TRUE(left);
}

TEST_F(SceneTest, SoundAndDrawModeArePersisted)
{
    Press("HomeSettingsButton");
    EXPECT_EQ(settings->SoundBtn.Get()->ActiveSprite(), settings->SoundOn);
    Press("SoundButton");
    // The key stores the off state, so "TRUE" means silence.
    EXPECT_EQ(Prefs::GetString("IS_OFF_MUSIC"), "TRUE");
    EXPECT_EQ(Platform::AudioListener::Volume(), 0.0f);
    EXPECT_EQ(settings->SoundBtn.Get()->ActiveSprite(), settings->SoundOff);
    Press("DrawThreeButton");
    EXPECT_EQ(Prefs::GetInt("GAME_MODE"), 3);
    EXPECT_EQ(settings->ThreeDrawKlon.Get()->ActiveSprite(), settings->Checked);
    // After a restart the stored switch holds as soon as the scene exists; the draw mode takes
    // effect at the next deal.
    Platform::AudioListener::SetVolume(1.0f);
    Load();
    EXPECT_EQ(Platform::AudioListener::Volume(), 0.0f);
    StartClassic(4);
    EXPECT_EQ(SoliteGameData::MODEDRAW, eModeDraw::ThreeCard);
    Press("SettingsButton");
    Press("SoundButton");
    EXPECT_EQ(Prefs::GetString("IS_OFF_MUSIC"), "FALSE");
    EXPECT_EQ(Platform::AudioListener::Volume(), 1.0f);
}

TEST_F(SceneTest, ClassicResultShowsTheBestTimesBeforeThisGame)
{
    // Only the first rank is filled; the others keep 10000, which the pop-up prints as a dash.
    Prefs::SetInt("TOP_SCOREKLONDIKE1", 50);
    manager->SetMode(SoluteSceneManager::GameMode::Classis);
    play->SetTime(65);
    popup->ShowPopup(play->Time());
    EXPECT_EQ(popup->Top[0].Get()->GetText(), "TOP 1   0:50s");
    EXPECT_EQ(popup->Top[1].Get()->GetText(), "TOP 2   -") << "an empty rank keeps its label";
    EXPECT_EQ(popup->YourScore.Get()->GetText(), "Your Time : 1:05s");
    EXPECT_FALSE(popup->Retry.Get()->GetSceneObject().IsActiveSelf());
    // The new time enters the list although the pop-up still shows rank 2 as empty: the lines are
    // written from the old list, and 65 then takes the place behind 50.
    EXPECT_EQ(manager->GetTopScore(), (std::vector<int>{50, 65, 10000}));
}

TEST_F(SceneTest, ArcadeResultAndTheRatePopUpEveryTwentyLevels)
{
    struct Case
    {
        int level;
        int seconds;
        const char* text;
        int stars;
        bool rate;
    };
    // Levels count from 0, so index 19 reads "Level 20" and completes a group of twenty. The times
    // lie on the star limits: 119 seconds still earn three stars, 120 only two, 180 one.
    const Case cases[] = {{19, 119, "Level 20", 3, true},
                          {20, 120, "Level 21", 2, false},
                          {39, 180, "Level 40", 1, true},
                          {99, 10, "Level 100", 3, true}};
    PopUpRateController* rate = manager->PopUpRateController.Get();
    for (const Case& c : cases)
    {
        // Without this the rate pop-up opened at level 20 would still be visible at level 21,
        // where none is expected.
        rate->HidePopUpRate();
        manager->SetMode(SoluteSceneManager::GameMode::Arcade);
        manager->SetCurrentLevel(c.level);
        popup->ShowPopup(c.seconds);
        EXPECT_EQ(popup->Level.Get()->GetText(), c.text);
        int shown = 0;
        for (const auto& star : popup->Star)
        {
            shown += star.Get()->IsActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, c.stars) << c.text;
        EXPECT_EQ(rate->IsShown(), c.rate) << c.text;
        popup->HidePopup();
    }
    // The rate button opens the store page of this application.
    rate->OnButtonRateClick();
    EXPECT_EQ(Platform::Application::LastOpenedUrl(),
              "market://details?id=" + Platform::Application::Identifier());
}

TEST_F(SceneTest, PickersMarkStoreAndApplyTheChoice)
{
    Press("HomeSettingsButton");
    Press("CardBackButton");
    Testing::StepFrames(1);
    CardPackController* picker = manager->CardPackController.Get();
    ASSERT_EQ(picker->Items.size(), 4u);
    // The first design is marked because a first start stores card back 0.
    EXPECT_TRUE(picker->Items[0].Get()->IsChecked());
    picker->Items[2].Get()->GetComponent<Platform::UI::Button>()->Press();
    EXPECT_FALSE(picker->Items[0].Get()->IsChecked());
    EXPECT_TRUE(picker->Items[2].Get()->IsChecked());
    EXPECT_EQ(Prefs::GetInt("CARD_BACKKLONDIKE"), 2);
    // The table takes the new back at once, with no new deal or reload.
    EXPECT_EQ(table->cardBackIndex, 2);
}

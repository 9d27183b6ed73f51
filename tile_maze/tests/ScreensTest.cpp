/*
 * Runs the game scene with adverts, toast and rating objects around it and works its screens
 * through their buttons, then covers points, praise messages and the debug test menu. A screen
 * test typically starts the services and stores prefs, enters the game, acts, and steps frames
 * before it looks at the result. Cases that need a new game begin with ResetAll, so prefs and
 * scenes do not carry over. The stored CurrentLevel counts from 0, while captions and the level
 * field show it plus one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/DebugHelper.h"
#include "helpers/UToggleButton.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Settings.h"
#include "platform/services/ServiceSettings.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Toggle.h"
#include "shell/AdsAll.h"
#include "shell/AdsNetworkAdapter.h"
#include "shell/MainAll.h"
#include "shell/MyRate.h"
#include "shell/MyTipView.h"
#include "tile_maze/data/DataManager.h"
#include "tile_maze/data/GameConfig.h"
#include "tile_maze/debug/TestMenu.h"
#include "tile_maze/points/Points.h"
#include "tile_maze/scenes/GameUi.h"
#include "tile_maze/scenes/TestScenes.h"
#include "tile_maze/screens/Popups.h"
#include "tile_maze/screens/Screens.h"
#include "tile_maze/tests/TileMazeTesting.h"
#include "tile_maze/themes/ThemeMaterials.h"

using namespace Platform;
using namespace TileMazeTesting;

namespace
{
// The shell's services the screens call, on objects kept across loads as the hub keeps them.
struct Services
{
    AdsAll* ads;
    MyTipView* toast;
    MyRate* rate;
};

// The settings are written before the adverts objects exist, so these start with no load delay and
// a one-second video; fill false leaves them with no video to show. Call this before EnterGame:
// DontDestroyOnLoad carries the objects through the scene load.
Services StartServices(bool fill)
{
    Settings::Set(ServiceSettings::ADS_LOAD_DELAY_SECONDS.key, "0");
    Settings::Set(ServiceSettings::ADS_VIDEO_SECONDS.key, "1");
    Settings::Set(ServiceSettings::ADS_FILL.key, fill ? "1" : "0");
    Services s{};
    SceneObject* ads = SceneObject::Create("Ads");
    s.ads = ads->AddComponent<AdsAll>();
    ads->AddComponent<AdsNetworkAdapter>();
    SceneObject::DontDestroyOnLoad(ads);
    SceneObject* toast = SceneObject::Create("Toast");
    s.toast = toast->AddComponent<MyTipView>();
    s.toast->lblText = toast->AddComponent<UI::Text>();
    SceneObject::DontDestroyOnLoad(toast);
    SceneObject* rate = SceneObject::Create("Rate");
    s.rate = rate->AddComponent<MyRate>();
    SceneObject::DontDestroyOnLoad(rate);
    Runner::Step(1);
    // The facade switches the log off when it starts; the tests read it.
    Log::SetEnabled(true);
    return s;
}

// Needs an object of that name carrying a T. Where absence is the expected answer, the tests call
// SceneObject::Find and compare with nullptr.
template <class T> T& Find(const char* name)
{
    SceneObject* object = SceneObject::Find(name);
    EXPECT_NE(object, nullptr) << name;
    return *object->GetComponent<T>();
}

UVictory& Victory()
{
    return Find<UVictory>(GameUi::VICTORY_SCREEN);
}

// Calls the pointer handler directly, so layout and hit testing take no part.
void Tap(UVictory& victory)
{
    UI::PointerEventData data;
    victory.OnPointerDown(data);
}

// Goes from (0, 0) to (2, 0), (2, 2) and (0, 2) and so paints the 3 + 1 + 3 free cells, which wins
// the level by play.
void PlayTutorial()
{
    Slide(EDirection::Right);
    Slide(EDirection::Up);
    Slide(EDirection::Left);
}

std::string VictoryText()
{
    return Find<UI::Text>(GameUi::VICTORY_TEXT).GetText();
}
} // namespace

TEST(Screens, AVictoryTapAsksForOneInterstitialAndTheNextLevelOnce)
{
    Services services = StartServices(true);
    // Stored before the game loads, so that the level comes up in this theme; it has no colour
    // animation to delay the victory text.
    Prefs::SetString("StoredThemeId", "original");
    EnterGame();
    World().WinGame();
    EXPECT_EQ(VictoryText(), "Level 1 completed!") << "no colour animation: at once";
    EXPECT_FALSE(Victory().RestartEnabled()) << "a tap in the frame of the win is ignored";
    Tap(Victory());
    EXPECT_EQ(services.ads->interstitialOpportunityCount, 0);
    Runner::Step(1);
    ASSERT_TRUE(Victory().RestartEnabled());
    int loads = 0;
    World().OnNextSceneLoadEvent.Add([&loads] { ++loads; });
    // Two taps in one frame, before the scene has changed: the first must lock the second out, or
    // two adverts and two loads would be counted.
    Tap(Victory());
    Tap(Victory());
    EXPECT_EQ(services.ads->interstitialOpportunityCount, 1);
    EXPECT_EQ(loads, 1);
    Runner::Step(2);
    EXPECT_EQ(World().CurrentLevel(), 1);
    // Level index 1 has a field 5 wide while the tutorial's is 3, so the new grid was really
    // built.
    EXPECT_EQ(Grid().fieldSizeX, 5);
}

TEST(Screens, ThemesWithTheColourAnimationShowTheVictoryTextASecondLater)
{
    StartServices(true);
    Prefs::SetString("StoredThemeId", "new_default");
    EnterGame();
    PlayTutorial();
    EXPECT_EQ(VictoryText(), "");
    Runner::Step(1);
    EXPECT_TRUE(Victory().RestartEnabled()) << "taps count from the next frame on";
    // 0.9 s and then 0.2 s more bracket the one-second delay: still blank at about 0.9, set by
    // about 1.1.
    Runner::RunFor(0.9f);
    EXPECT_EQ(VictoryText(), "");
    Runner::RunFor(0.2f);
    EXPECT_EQ(VictoryText(), "Level 1 completed!");
    EXPECT_TRUE(SceneObject::Find(GameUi::TAP_TO_CONTINUE) != nullptr);
    EXPECT_EQ(SceneObject::Find(GameUi::SKIP_BUTTON), nullptr) << "hidden on the win";
}

TEST(Screens, SkippingWithoutAVideoShowsTheToast)
{
    Services services = StartServices(false);
    EnterGame();
    // With no fill there is no video, so the press only shows the toast and the level goes on.
    Find<UI::Button>(GameUi::SKIP_BUTTON).Press();
    EXPECT_EQ(services.toast->lblText->GetText(), "No Video available!");
    EXPECT_TRUE(services.toast->GetSceneObject().IsActiveSelf());
    Runner::RunFor(2.1f);
    EXPECT_FALSE(services.toast->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(World().IsGameEnded());
}

TEST(Screens, SkippingWithAVideoWinsTheLevelAFrameAfterTheReward)
{
    StartServices(true);
    MainAll::_indexGame = MainAll::_PlayOrvanaBall;
    EnterGame();
    // The video has to be requested and loaded before the press; with a load delay of 0 two frames
    // are enough.
    AdsNetworkAdapter::Instance->RequestVideo();
    Runner::Step(2);
    ASSERT_TRUE(AdsAll::Instance->CheckVideoAvailable());
    Find<UI::Button>(GameUi::SKIP_BUTTON).Press();
    // The press alone wins nothing: the win waits for the reward of the one-second video, and 600
    // limits the wait below if it never comes.
    EXPECT_FALSE(World().IsGameWin());
    ASSERT_TRUE(Runner::RunUntil([] { return World().IsGameWin(); }, 600));
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 1);
    EXPECT_FALSE(Find<UGameScreen>(TileMazeScenes::CANVAS_OBJECT).CanUseSkipButton());
}

TEST(Screens, TheReviewIsAskedForOnlyAtReviewLevels)
{
    const struct
    {
        int levelBefore;
        bool asked;
    } cases[] = {{9, true}, {39, true}, {69, true}, {8, false}, {10, false}, {29, false}};
    // levelBefore is the stored index, so 9, 39 and 69 finish levels 10, 40 and 70. Index 29 shows
    // that finishing a tenth level is not enough to be asked.
    for (const auto& c : cases)
    {
        Testing::ResetAll();
        Services services = StartServices(true);
        Prefs::SetInt("CurrentLevel", c.levelBefore);
        EnterGame();
        LogCapture log;
        World().WinGame();
        EXPECT_EQ(log.Contains(LogLevel::Info, "Request review"), c.asked) << c.levelBefore + 1;
        EXPECT_EQ(services.rate->GetSceneObject().IsActiveSelf(), c.asked) << c.levelBefore + 1;
    }
}

TEST(Screens, SettingsTogglesAreStoredAndTheThemesMarkerShowsUntilUsed)
{
    StartServices(true);
    EnterGame();
    Find<UI::Button>(GameUi::SETTINGS_BUTTON).Press();
    Runner::Step(1);
    UToggleButton& sound = Find<UToggleButton>(GameUi::SOUND_TOGGLE);
    UToggleButton& vibration = Find<UToggleButton>(GameUi::VIBRATION_TOGGLE);
    UToggleButton& dark = Find<UToggleButton>(GameUi::DARK_MODE_TOGGLE);
    // A new account has sound off, vibration on and dark mode off, so one toggle each must store
    // 1, 0 and 1.
    EXPECT_FALSE(sound.IsOn());
    EXPECT_TRUE(vibration.IsOn());
    EXPECT_FALSE(dark.IsOn());
    sound.ToggleValue();
    vibration.ToggleValue();
    dark.ToggleValue();
    EXPECT_EQ(Prefs::GetInt("IsSfxOn"), 1);
    EXPECT_EQ(Prefs::GetInt("IsVibroOn"), 0);
    EXPECT_EQ(Prefs::GetInt("IsDarkModeOn"), 1);
    ASSERT_NE(SceneObject::Find(GameUi::THEMES_MARKER), nullptr);

    World().ReloadScene();
    Runner::Step(2);
    // The reload replaces the screens, so the popup is opened again and the toggles are looked up
    // anew instead of using the references above.
    Find<UI::Button>(GameUi::SETTINGS_BUTTON).Press();
    Runner::Step(1);
    EXPECT_TRUE(Find<UToggleButton>(GameUi::SOUND_TOGGLE).IsOn()) << "kept across a reload";
    EXPECT_FALSE(Find<UToggleButton>(GameUi::VIBRATION_TOGGLE).IsOn());
    EXPECT_TRUE(Find<UToggleButton>(GameUi::DARK_MODE_TOGGLE).IsOn());
    Find<UI::Button>(GameUi::THEMES_BUTTON).Press();
    EXPECT_EQ(SceneObject::Find(GameUi::THEMES_MARKER), nullptr);
    // The default of 1 makes a missing key fail, so the 0 must have been stored.
    EXPECT_EQ(Prefs::GetInt("ThemesAttentionMarkerDisplayed", 1), 0);
    World().ReloadScene();
    Runner::Step(2);
    Find<UI::Button>(GameUi::SETTINGS_BUTTON).Press();
    EXPECT_EQ(SceneObject::Find(GameUi::THEMES_MARKER), nullptr) << "hidden for good";
}

TEST(Screens, PopupsCloseOnlyOnceTheirDisplayAnimationFinished)
{
    StartServices(true);
    EnterGame();
    Find<UI::Button>(GameUi::SETTINGS_BUTTON).Press();
    UAnimatedPopup& popup = Find<UAnimatedPopup>(GameUi::SETTINGS_POPUP);
    EXPECT_FALSE(popup.IsDisplaying());
    // Comes while the popup is still animating in and is ignored: closing counts only once
    // IsDisplaying is true.
    popup.ClosePopup();
    EXPECT_TRUE(popup.GetSceneObject().IsActiveSelf()) << "not yet";
    Runner::RunFor(0.4f);
    EXPECT_TRUE(popup.IsDisplaying());
    // Searched below this popup by path, so the button cannot belong to another popup; the second
    // lookup runs only if the first found something.
    SceneObject* close = popup.GetTransform().Find("Panel/CloseButton")
                             ? &popup.GetTransform().Find("Panel/CloseButton")->GetSceneObject()
                             : nullptr;
    ASSERT_NE(close, nullptr);
    close->GetComponent<UI::Button>()->Press();
    EXPECT_FALSE(popup.GetSceneObject().IsActiveSelf());
}

TEST(Screens, TheThemesPopupClosesOnTheSameThemeAndReloadsOnAnother)
{
    StartServices(true);
    Prefs::SetString("StoredThemeId", "original");
    EnterGame();
    Find<UI::Button>(GameUi::SETTINGS_BUTTON).Press();
    Find<UI::Button>(GameUi::THEMES_BUTTON).Press();
    Runner::Step(1);
    UThemesScreen& themes = Find<UThemesScreen>(GameUi::THEMES_POPUP);
    EXPECT_TRUE(themes.IsDisplaying()) << "at once, without the animation";
    EXPECT_EQ(themes.SelectedTheme()->id, "original");
    EXPECT_NE(SceneObject::Find("ThemesPopup/Panel/Theme original/Selected"), nullptr);
    EXPECT_EQ(SceneObject::Find("ThemesPopup/Panel/Theme disco/Selected"), nullptr);

    int loads = 0;
    // SceneLoaded outlives this test and the listener refers to a local, so the id is kept to
    // remove the listener before the test returns.
    const ListenerId counting =
        SceneManager::SceneLoaded().Add([&loads](const Scene&, LoadSceneMode) { ++loads; });
    // This theme is already in use, so the popup closes and no scene load follows.
    Find<UI::Button>("Theme original").Press();
    Runner::Step(2);
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(themes.GetSceneObject().IsActiveSelf());

    Find<UI::Button>(GameUi::SETTINGS_BUTTON).Press();
    Find<UI::Button>(GameUi::THEMES_BUTTON).Press();
    // A different theme is stored and loads the scene once; the DataManager is fetched after that
    // load, so the check reads the theme now in use.
    Find<UI::Button>("Theme disco").Press();
    Runner::Step(2);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Prefs::GetString("StoredThemeId"), "disco");
    EXPECT_EQ(SceneSingleton<DataManager>::GetInstance()->CurrentTheme()->id, "disco");
    SceneManager::SceneLoaded().Remove(counting);
}

TEST(Screens, TheTutorialShowsOnTheFirstLevelUntilTheFirstSwipe)
{
    StartServices(true);
    EnterGame();
    ASSERT_NE(SceneObject::Find(GameUi::TUTORIAL), nullptr);
    Slide(EDirection::Right);
    EXPECT_EQ(SceneObject::Find(GameUi::TUTORIAL), nullptr);

    Testing::ResetAll();
    StartServices(true);
    // Index 1 is the second level, which has no tutorial and is shown as Level 2.
    Prefs::SetInt("CurrentLevel", 1);
    EnterGame();
    EXPECT_EQ(SceneObject::Find(GameUi::TUTORIAL), nullptr);
    EXPECT_EQ(Find<UI::Text>(GameUi::LEVEL_CAPTION).GetText(), "Level 2");
}

TEST(Screens, UiColoursFollowTheWinOfColourAnimatedThemes)
{
    StartServices(true);
    Prefs::SetString("StoredThemeId", "new_default");
    EnterGame();
    UI::Text& caption = Find<UI::Text>(GameUi::LEVEL_CAPTION);
    const ThemeMaterials& materials = *SceneSingleton<ThemeMaterials>::GetInstance();
    EXPECT_EQ(caption.GetColor(), materials.uiColorLight);
    World().WinGame();
    EXPECT_EQ(caption.GetColor(), materials.uiColorDark);
}

TEST(Points, GoodHitsAddPointsByComboAndLevel)
{
    // A hit is worth its combo step times level + 1. On index 0 five hits give 1, 1, 2, 3 and 4;
    // on index 4 they give five times that: 5, 5, 10, 15 and 20.
    const struct
    {
        int level;
        std::vector<int> added;
    } cases[] = {{0, {1, 1, 2, 3, 4}}, {4, {5, 5, 10, 15, 20}}};
    for (const auto& c : cases)
    {
        Testing::ResetAll();
        Prefs::SetInt("CurrentLevel", c.level);
        EnterGame();
        GamePointsManager& points = *SceneSingleton<GamePointsManager>::GetInstance();
        ComboManager& combo = *SceneSingleton<ComboManager>::GetInstance();
        std::vector<int> added;
        std::vector<GamePointsManager::EGamePointsType> types;
        points.OnGamePointsChangedEvent.AddListener(
            [&](int n, GamePointsManager::EGamePointsType t)
            {
                added.push_back(n);
                types.push_back(t);
            });
        for (int i = 0; i < 5; ++i)
        {
            combo.OnGoodHit(false, false);
        }
        EXPECT_EQ(added, c.added);
        // The second hit is still simple; the third opens the combo and is the first to pay more.
        EXPECT_EQ(types[1], GamePointsManager::EGamePointsType::Simple);
        EXPECT_EQ(types[2], GamePointsManager::EGamePointsType::Combo);
        EXPECT_EQ(combo.ComboArrowsNum(), 3);
        // The second flag makes it a fever hit, worth 20 times level + 1. The first flag, used
        // next, pays 10 times level + 1 and takes the combo back to 0.
        combo.OnGoodHit(false, true);
        EXPECT_EQ(added.back(), 20 * (c.level + 1));
        EXPECT_EQ(types.back(), GamePointsManager::EGamePointsType::Fever);
        combo.OnGoodHit(true, false);
        EXPECT_EQ(added.back(), 10 * (c.level + 1));
        EXPECT_EQ(combo.ComboArrows(), 0);
        int total = 0;
        for (int n : added)
        {
            total += n;
        }
        // With no earlier score, the current, best and stored points agree: 11 + 20 + 10 = 41 on
        // index 0 and five times that, 205, on index 4.
        EXPECT_EQ(points.ActualGamePoints(), total);
        EXPECT_EQ(points.BestGamePoints(), total);
        EXPECT_EQ(Prefs::GetInt("TotalScoreLevel"), total);
    }
}

TEST(Points, ALossClearsThePointsAndACombolAfterTheEndFiresNothing)
{
    EnterGame();
    GamePointsManager& points = *SceneSingleton<GamePointsManager>::GetInstance();
    ComboManager& combo = *SceneSingleton<ComboManager>::GetInstance();
    combo.OnGoodHit(false, false);
    combo.OnGoodHit(false, false);
    std::vector<int> combos;
    // Added after the two hits, so an entry could only come from the call after the loss.
    combo.arrowComboEvent.AddListener([&combos](int n) { combos.push_back(n); });
    World().FailGame();
    // The two hits paid 1 point each; the loss clears that sum, while the best of 2 outlives it.
    EXPECT_EQ(points.ActualGamePoints(), 0);
    EXPECT_EQ(points.BestGamePoints(), 2) << "the best stays";
    combo.OnFeverFire();
    EXPECT_TRUE(combos.empty());
    EXPECT_EQ(combo.ComboArrows(), 2);
}

TEST(Points, PerfectMessagesByComboCount)
{
    UPerfect* perfect = SceneObject::Create("Perfect")->AddComponent<UPerfect>();
    UI::Text* text = perfect->GetSceneObject().AddComponent<UI::Text>();
    perfect->messageText = text;
    const struct
    {
        int count;
        const char* message;
    } cases[] = {{2, ""},         {3, "COOL!"},      {4, "GREAT!"},   {5, "WOW!"},     {6, "NICE!"},
                 {7, "AMAZING!"}, {8, "FANTASTIC!"}, {9, "x10 OMG!"}, {12, "x13 OMG!"}};
    // Counts 3 to 8 have their own word, and from 9 on the number shown is the count plus one, so
    // 12 reads x13. At 2 the text stays blank.
    for (const auto& c : cases)
    {
        // Cleared so that an earlier message cannot pass for this one.
        text->SetText("");
        perfect->OnArrowEvent(c.count);
        EXPECT_EQ(text->GetText(), c.message) << c.count;
    }
}

TEST(TestMenu, StartStoresTheLevelBelowTheNumberTypedAndRefusesBadFields)
{
    TileMazeScenes::Register();
    SceneObject::Create(GameConfig::OBJECT_NAME)->AddComponent<GameConfig>();
    SceneManager::LoadScene(UTestMenuButton::TEST_MENU_SCENE);
    Runner::Step(2);
    UI::InputField& level = Find<UI::InputField>(TestScenes::LEVEL_FIELD);
    // Nothing is stored yet, so index 0 shows as 1; the powers shown below are the defaults of
    // GameConfig.
    EXPECT_EQ(level.GetText(), "1");
    EXPECT_EQ(Find<UI::InputField>(TestScenes::PAINT_POWER_FIELD).GetText(), "2");
    EXPECT_EQ(Find<UI::InputField>(TestScenes::COLLISION_POWER_FIELD).GetText(), "1");

    const struct
    {
        const char* level;
        const char* power;
        const char* error;
    } refused[] = {{"0", "3", "The level to start at must be 1 or more: 0"},
                   {"-4", "3", "The level to start at must be 1 or more: -4"},
                   {"five", "3", "The test menu needs whole numbers: level"},
                   {"5", "strong", "The test menu needs whole numbers: paint power"}};
    // One bad field refuses the whole form: with level 0 the valid power 3 must not be stored
    // either, so the config stays at 2.
    for (const auto& r : refused)
    {
        level.SetText(r.level);
        Find<UI::InputField>(TestScenes::PAINT_POWER_FIELD).SetText(r.power);
        LogCapture log;
        Find<UI::Button>(TestScenes::START_BUTTON).Press();
        Runner::Step(1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, r.error)) << r.level << " " << r.power;
        EXPECT_FALSE(Prefs::HasKey("CurrentLevel"));
        EXPECT_EQ(SceneSingleton<GameConfig>::GetInstance()->PaintTileHapticPower, 2) << "nothing stored";
        EXPECT_EQ(SceneManager::GetActiveScene().name, UTestMenuButton::TEST_MENU_SCENE);
    }

    level.SetText("5");
    Find<UI::InputField>(TestScenes::PAINT_POWER_FIELD).SetText("3");
    Find<UI::Button>(TestScenes::START_BUTTON).Press();
    // 5 typed is index 4 stored, which the caption turns back into Level 5.
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 4);
    EXPECT_EQ(SceneSingleton<GameConfig>::GetInstance()->PaintTileHapticPower, 3);
    LetStartUpTimePass();
    EXPECT_EQ(SceneManager::GetActiveScene().name, WorldManager::GAME_SCENE);
    EXPECT_EQ(Find<UI::Text>(GameUi::LEVEL_CAPTION).GetText(), "Level 5");
}

TEST(TestMenu, ResetReturnsTheAccountToItsDefaults)
{
    TileMazeScenes::Register();
    Prefs::SetInt("CurrentLevel", 7);
    SceneManager::LoadScene(UTestMenuButton::TEST_MENU_SCENE);
    Runner::Step(2);
    EXPECT_EQ(Find<UI::InputField>(TestScenes::LEVEL_FIELD).GetText(), "8");
    Find<UI::Button>(TestScenes::RESET_BUTTON).Press();
    // The default of -1 tells a stored 0 from a deleted key.
    EXPECT_EQ(Prefs::GetInt("CurrentLevel", -1), 0);
    EXPECT_EQ(Find<UI::InputField>(TestScenes::LEVEL_FIELD).GetText(), "1");
}

TEST(TestMenu, TheDebugButtonsFollowTheirSwitches)
{
    // Either switch shows the menu button, but the win button needs a development build.
    const struct
    {
        bool development;
        bool releaseSwitch;
        bool menuShown;
        bool winShown;
    } cases[] = {{false, false, false, false}, {false, true, true, false}, {true, false, true, true}};
    for (const auto& c : cases)
    {
        Testing::ResetAll();
        DebugHelper::SetDevelopmentBuild(c.development);
        TileMazeScenes::Register();
        SceneObject::Create(GameConfig::OBJECT_NAME)
            ->AddComponentWith<GameConfig>([&c](GameConfig& g)
                                           { g.DebugEnabledInReleaseMode = c.releaseSwitch; });
        EnterGame();
        EXPECT_EQ(SceneObject::Find(GameUi::TEST_MENU_BUTTON) != nullptr, c.menuShown);
        EXPECT_EQ(SceneObject::Find(GameUi::WIN_BUTTON) != nullptr, c.winShown);
        if (c.winShown)
        {
            Find<UI::Button>(GameUi::WIN_BUTTON).Press();
            EXPECT_TRUE(World().IsGameWin());
        }
    }
}

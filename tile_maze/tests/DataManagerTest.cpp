/*
 * Checks how a level index turns into a level: which text is played, how the field is turned,
 * which colours and target score go with it, and how the player's theme is chosen, stored and
 * switched. The fixture sets up a GameConfig and a DataManager with small named lists, so a result
 * can be recognised by name. Theme tests steer the choice through the stored theme id and the
 * current level, written to Prefs before the account exists or through the account afterwards. The
 * GameConfig tests at the end do not use the fixture; they cover the rating levels, the defaults
 * and the settings applied at start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "helpers/DebugHelper.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/testing/TestScene.h"
#include "tile_maze/WorldManager.h"
#include "tile_maze/account/PlayerAccount.h"
#include "tile_maze/data/DataManager.h"
#include "tile_maze/data/GameConfig.h"

using namespace Platform;

namespace
{
// The content stays empty because these tests tell levels apart by name and do not parse them.
TextAssetRef Text(const std::string& name)
{
    return std::make_shared<const TextAsset>(TextAsset{name, ""});
}

// Names count from 0, so the number in a name is the slot in its list.
std::vector<TextAssetRef> Texts(const std::string& prefix, int count)
{
    std::vector<TextAssetRef> list;
    for (int i = 0; i < count; ++i)
    {
        list.push_back(Text(prefix + std::to_string(i)));
    }
    return list;
}

LevelColorSchemeRef Scheme(const std::string& name)
{
    auto scheme = std::make_shared<LevelColorScheme>();
    scheme->name = name;
    scheme->paintedColors = {Color::Red()};
    return scheme;
}

// Scheme names carry the theme id, the list and the slot, as in "disco loop 1". Either count may
// be 0, which leaves that list empty.
ThemeRef Theme(const std::string& id, int firstSchemes, int loopSchemes)
{
    auto theme = std::make_shared<ThemeData>();
    theme->id = id;
    auto schemes = std::make_shared<ColorSchemeManager>();
    for (int i = 0; i < firstSchemes; ++i)
    {
        schemes->firstColorSchemes.push_back(Scheme(id + " first " + std::to_string(i)));
    }
    for (int i = 0; i < loopSchemes; ++i)
    {
        schemes->loopColorSchemes.push_back(Scheme(id + " loop " + std::to_string(i)));
    }
    theme->ColorSchemeManager = schemes;
    return theme;
}

class DataManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SceneObject::Create(GameConfig::OBJECT_NAME)->AddComponent<GameConfig>();
        data = SceneObject::Create(DataManager::OBJECT_NAME)
                   ->AddComponentWith<DataManager>(
                       [this](DataManager& d)
                       {
                           // The index tables below depend on these sizes: with five first levels
                           // the loop starts at index 5, and one pass through it takes 20 levels.
                           d.firstLevels = Texts("first ", 5);
                           d.loopLevels = Texts("loop ", 20);
                           d.themes = {original, newDefault, disco};
                           d.originalThemeData = original;
                           d.newDefaultThemeData = newDefault;
                       });
    }

    // GetTMX returns null when the field has to be generated; that becomes the word "generated" so
    // one comparison covers both outcomes. The rotation is an output of the call.
    std::string Tmx(int index, EFieldRotation& rotation) const
    {
        TextAssetRef text = data->GetTMX(index, rotation);
        return text ? text->name : std::string("generated");
    }

    // The themes are built with the fixture object, before SetUp runs, so SetUp can already list
    // them.
    ThemeRef original = Theme("original", 3, 4);
    ThemeRef newDefault = Theme("new_default", 2, 3);
    ThemeRef disco = Theme("disco", 0, 2);
    DataManager* data{nullptr};
};
} // namespace

TEST_F(DataManagerTest, LevelIndexPicksTextAndFieldTransform)
{
    // Past the first five levels, the pass number picks the transform and the remainder picks the
    // text. Index 87 is 82 into the loop, or 4 passes of 20 plus 2: "loop 2", with the transforms
    // starting over at _90. Index 65 is 3 full passes, giving _360. A negative index reads as 0.
    const struct
    {
        int index;
        const char* text;
        EFieldRotation rotation;
    } cases[] = {
        {0, "first 0", EFieldRotation::_360},  {4, "first 4", EFieldRotation::_360},
        {5, "loop 0", EFieldRotation::_90},    {24, "loop 19", EFieldRotation::_90},
        {25, "loop 0", EFieldRotation::_180},  {44, "loop 19", EFieldRotation::_180},
        {45, "loop 0", EFieldRotation::_270},  {65, "loop 0", EFieldRotation::_360},
        {85, "loop 0", EFieldRotation::_90},   {87, "loop 2", EFieldRotation::_90},
        {-3, "first 0", EFieldRotation::_360},
    };
    for (const auto& c : cases)
    {
        // Preset to a transform that most rows do not expect, so those rows fail if the call
        // leaves it untouched.
        EFieldRotation rotation = EFieldRotation::_180;
        EXPECT_EQ(Tmx(c.index, rotation), c.text) << c.index;
        EXPECT_EQ(rotation, c.rotation) << c.index;
    }
}

TEST_F(DataManagerTest, PredefinedLevelsReplaceByHumanNumberWithoutTransform)
{
    // Entries are keyed by the number the player sees, so 3 replaces index 2. Of two entries with
    // the same number the first wins. Without its entry, index 29 would be "loop 4" turned by
    // _180.
    data->predefinedLevels = {
        {3, Text("special three")}, {30, Text("special thirty")}, {3, Text("second three")}};
    EFieldRotation rotation = EFieldRotation::_90;
    EXPECT_EQ(Tmx(2, rotation), "special three");
    EXPECT_EQ(rotation, EFieldRotation::_360);
    EXPECT_EQ(Tmx(29, rotation), "special thirty");
    EXPECT_EQ(rotation, EFieldRotation::_360) << "inside the loop range too";
    EXPECT_EQ(Tmx(3, rotation), "first 3");
    EXPECT_EQ(data->GetPredefinedLevel(1), nullptr);
}

TEST_F(DataManagerTest, AnEmptyLoopListGeneratesTheLaterLevels)
{
    data->loopLevels.clear();
    EFieldRotation rotation = EFieldRotation::_90;
    EXPECT_EQ(Tmx(4, rotation), "first 4");
    EXPECT_EQ(Tmx(5, rotation), "generated");
    EXPECT_EQ(rotation, EFieldRotation::_360);
    // With both lists empty, index 0 is already past the end of the first list and is generated
    // too.
    data->firstLevels.clear();
    EXPECT_EQ(Tmx(0, rotation), "generated") << "an empty first list is valid";
}

TEST_F(DataManagerTest, LevelRecordCarriesNumberTextTransformAndScheme)
{
    // Both entries are written before the account is created, since it reads them once. Index 6 is
    // the second loop level, so "loop 1" in the first pass with _90.
    Prefs::SetInt("CurrentLevel", 6);
    Prefs::SetString("StoredThemeId", "original");
    const OrvanaLevelInfo info = data->GetLevelInfo(6);
    EXPECT_EQ(info.NumHuman, 7);
    ASSERT_NE(info.TargetTMX, nullptr);
    EXPECT_EQ(info.TargetTMX->name, "loop 1");
    EXPECT_EQ(info.fieldRotationParameter, EFieldRotation::_90);
    EXPECT_EQ(info.TargetColorScheme, data->GetColorScheme(6));
    EXPECT_EQ(info.TargetScore, 10);
    EXPECT_EQ(data->GetLevelInfo(-2).NumHuman, 1) << "a negative index reads as 0";
}

TEST_F(DataManagerTest, ColourSchemesFollowTheLevelIndex)
{
    Prefs::SetString("StoredThemeId", "original");
    const ColorSchemeManager& schemes = *original->ColorSchemeManager;
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(data->GetColorScheme(i), schemes.firstColorSchemes[static_cast<std::size_t>(i)]);
    }
    std::vector<std::string> picked;
    for (int i = 3; i < 60; ++i)
    {
        const LevelColorSchemeRef scheme = data->GetColorScheme(i);
        EXPECT_EQ(scheme, data->GetColorScheme(i)) << "stable for index " << i;
        EXPECT_EQ(scheme, schemes.GetColorScheme(i));
        picked.push_back(scheme->name);
    }
    // Sorting comes first because std::unique drops only neighbouring duplicates. The 57 picks
    // must then shrink to the four loop schemes of this theme.
    std::sort(picked.begin(), picked.end());
    picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
    EXPECT_EQ(picked.size(), 4u) << "every loop scheme comes up";
}

TEST_F(DataManagerTest, ALoopSchemeListLeftEmptyGivesAPlainSchemeWithAnError)
{
    ColorSchemeManager empty;
    // The capture has to exist before the call whose error it should count.
    LogCapture log;
    EXPECT_EQ(empty.GetColorScheme(3), ColorSchemeManager::FallbackScheme());
    EXPECT_EQ(log.Count("No loop colour schemes; a plain scheme is used for level index 3"), 1);
}

TEST_F(DataManagerTest, TheDefaultThemeDependsOnTheLevelAndIsStored)
{
    PlayerAccount& account = *SceneSingleton<PlayerAccount>::GetOrCreateInstance();
    EXPECT_EQ(data->CurrentTheme(), newDefault) << "a new player";
    EXPECT_EQ(Prefs::GetString("StoredThemeId"), "new_default");

    // The id stored a moment ago would win over the level, so it is cleared to make the choice
    // happen again. Level index 0 gave the new default; index 1 gives the original theme.
    account.StoredThemeId().SetValue("");
    account.CurrentLevel().SetValue(1);
    EXPECT_EQ(data->CurrentTheme(), original);
    EXPECT_EQ(Prefs::GetString("StoredThemeId"), "original");

    account.StoredThemeId().SetValue("disco");
    EXPECT_EQ(data->CurrentTheme(), disco);
}

TEST_F(DataManagerTest, ThemesAreFoundById)
{
    LogCapture log;
    EXPECT_EQ(data->GetThemeData("disco"), disco);
    // An empty id and an unknown id both end at the original theme, but the first is logged as
    // information and the second as an error.
    EXPECT_EQ(data->GetThemeData(""), original);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Loading default theme"));
    EXPECT_EQ(data->GetThemeData("gone"), original);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing theme with id = gone"));

    Prefs::SetString("StoredThemeId", "gone");
    SceneSingleton<PlayerAccount>::GetOrCreateInstance();
    EXPECT_EQ(data->CurrentTheme(), original);
    EXPECT_EQ(Prefs::GetString("StoredThemeId"), "gone") << "the stored id is not corrected";
}

TEST_F(DataManagerTest, LoadingAThemeStoresItAndReloadsTheGame)
{
    SceneManager::Register(WorldManager::GAME_SCENE, 5, [] { SceneObject::Create("Reloaded"); });
    SceneObject::Create("World")->AddComponent<WorldManager>();
    std::vector<std::string> heard;
    data->onUserLoadedNewThemeEvent.AddListener(
        [&heard](ThemeRef theme)
        {
            heard.push_back(theme->id);
            EXPECT_NE(SceneManager::GetActiveScene().name, WorldManager::GAME_SCENE)
                << "listeners run in the old scene";
        });
    data->LoadTheme(disco);
    // Also proves that the listener ran exactly once; otherwise the check inside it might not have
    // run at all.
    EXPECT_EQ(heard, std::vector<std::string>{"disco"});
    EXPECT_EQ(Prefs::GetString("StoredThemeId"), "disco");
    EXPECT_EQ(data->CurrentTheme(), disco);
    // The scene change takes effect with the next frame, not inside LoadTheme.
    Testing::StepFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, WorldManager::GAME_SCENE);
    EXPECT_NE(SceneObject::Find("Reloaded"), nullptr);
    EXPECT_NE(SceneObject::Find(DataManager::OBJECT_NAME), nullptr) << "kept across the reload";
}

TEST_F(DataManagerTest, ScoresStopAtTheLastEntry)
{
    EXPECT_EQ(data->GetScore(0), data->targetScores[0]);
    EXPECT_EQ(data->GetScore(4), data->targetScores[4]);
    // An index beyond the table repeats its last score, here slot 4.
    EXPECT_EQ(data->GetScore(40), data->targetScores[4]);
}

TEST(GameConfig, RateLevelsFollowStartAndStep)
{
    GameConfig* config = SceneObject::Create(GameConfig::OBJECT_NAME)->AddComponent<GameConfig>();
    // With the default start of 10 and step of 30 the popup levels are 10, 40, 70 and 100. 39 is
    // one short of a full step, and levels below 10 do not ask.
    const struct
    {
        int level;
        bool rate;
    } defaults[] = {{10, true}, {11, false}, {40, true},  {70, true},  {0, false},
                    {9, false}, {30, false}, {100, true}, {39, false}, {-5, false}};
    for (const auto& c : defaults)
    {
        EXPECT_EQ(config->IsRatePopupLevel(c.level), c.rate) << c.level;
    }
    config->ReviewRequestStep = 0;
    EXPECT_FALSE(config->IsRatePopupLevel(10)) << "a step of 0 never asks";
    config->ReviewRequestStart = 2;
    config->ReviewRequestStep = 5;
    EXPECT_TRUE(config->IsRatePopupLevel(7));
    EXPECT_FALSE(config->IsRatePopupLevel(8));
}

TEST(GameConfig, DefaultsDebugOverrideAndFrameRate)
{
    // Created without changing a field, so a changed default shows up here. The expected numbers
    // are part of how the game plays, and other tests build on some of them.
    const GameConfig& defaults = *SceneObject::Create("Defaults")->AddComponent<GameConfig>();
    EXPECT_FALSE(defaults.DebugEnabledInReleaseMode);
    EXPECT_FALSE(defaults.GemEnabled);
    EXPECT_EQ(defaults.ReviewRequestStart, 10);
    EXPECT_EQ(defaults.ReviewRequestStep, 30);
    EXPECT_EQ(defaults.CollisionHapticPower, 1);
    EXPECT_EQ(defaults.PaintTileHapticPower, 2);
    EXPECT_TRUE(defaults.VictoryAnimationSwapColorEnabled);
    EXPECT_TRUE(defaults.RandomFloorColor);
    EXPECT_FALSE(defaults.BlockTilesEnabled);
    EXPECT_FALSE(defaults.PaintTileAnimationEnabled);
    EXPECT_EQ(defaults.ColorSchemeStepMin, 3);
    EXPECT_EQ(defaults.ColorSchemeStepMax, 8);
    EXPECT_FLOAT_EQ(defaults.slowWaveSpeed, 0.5f);
    EXPECT_FLOAT_EQ(defaults.expandAnimTime, 0.1f);
    EXPECT_FLOAT_EQ(defaults.shrinkAnimTime, 0.3f);
}

TEST(GameConfig, CreationSetsTheDebugSwitchAndTheFirstUpdateTheFrameRate)
{
    // Makes sure the switch starts off, or finding it on afterwards would prove nothing.
    EXPECT_FALSE(DebugHelper::isDebugBuild());
    Testing::LoadScene("_GameScene",
                       []
                       {
                           SceneObject::Create(GameConfig::OBJECT_NAME)
                               ->AddComponentWith<GameConfig>([](GameConfig& c)
                                                              { c.DebugEnabledInReleaseMode = true; });
                       });
    EXPECT_TRUE(DebugHelper::isDebugBuild());
    EXPECT_EQ(Application::TargetFrameRate(), 60);
}

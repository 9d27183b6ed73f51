/*
 * Checks how a level manager turns a mode and a level number into a resource path, a limit and a
 * loaded level. Two tests use a small catalogue with made-up folders, so they don't depend on
 * shipped files; the last uses the catalogue set up by the game's services and loads all its
 * levels. A load also updates LatestData, which a failed load resets to null.
 */
#include <gtest/gtest.h>

#include <memory>

#include "brick/game/level/LevelData.h"
#include "brick/game/level/LevelManager.h"
#include "brick/game/scenes/BrickServices.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/testing/TestScene.h"

namespace
{
using Talvor::LevelManager;
using Mode = Mirtle::Ovindo::Tarsk::LevelData::Mode;

// The fields are filled in the callback given to AddComponentWith. Each entry is the highest level
// followed by the folder name used in the path.
LevelManager* MakeCatalogue()
{
    return Platform::SceneObject::Create("Levels")->AddComponentWith<LevelManager>(
        [](LevelManager& m)
        {
            m.m_stageInfo = {30, "S"};
            m.m_classicInfo = {10, "C"};
            m.m_100Info = {2, "B"};
        });
}

TEST(LevelManager, PathsAndCountsByMode)
{
    const LevelManager* levels = MakeCatalogue();
    struct Case
    {
        Mode mode;
        int level;
        const char* path;
        int max;
    };
    // Level 1234567 is far above the maximum of 30 and still gets a path, since building a path
    // doesn't check the range. Multi has no entry in the catalogue and so has a maximum of 0.
    const Case cases[] = {
        {Mode::Stage, 12, "Level/S/level_0000012", 30},
        {Mode::Classic, 1, "Level/C/level_0000001", 10},
        {Mode::Ball100, 2, "Level/B/level_0000002", 2},
        {Mode::Stage, 1234567, "Level/S/level_1234567", 30},
        {Mode::Multi, 1, "", 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(levels->GetLevelPath(c.mode, c.level), c.path);
        EXPECT_EQ(levels->GetMaxLevel(c.mode), c.max);
        EXPECT_EQ(levels->GetInfo(c.mode) != nullptr, c.max > 0);
    }
    // Only the upper end is checked, so even -3 counts as available.
    EXPECT_TRUE(levels->IsAvailableLevel(Mode::Stage, -3));
    EXPECT_TRUE(levels->IsAvailableLevel(Mode::Stage, 30));
    EXPECT_FALSE(levels->IsAvailableLevel(Mode::Stage, 31));
    // Level 0 isn't above Multi's maximum of 0, but a mode without an entry has no available
    // levels.
    EXPECT_FALSE(levels->IsAvailableLevel(Mode::Multi, 0));
}

TEST(LevelManager, LoadsTheAssetAtTheModesPathAndNoneWhereThereIsNone)
{
    LevelManager* levels = MakeCatalogue();
    auto twelve = std::make_shared<Mirtle::Ovindo::Tarsk::LevelData>();
    twelve->m_levelIndex = 12;
    // Registers the level in memory under the path that the manager will build, so no file is
    // needed.
    Platform::Resources::RegisterAsset<Mirtle::Ovindo::Tarsk::LevelData>("Level/S/level_0000012", twelve);

    Platform::LogCapture log;
    const auto loaded = levels->LoadLevel(Mode::Stage, 12);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->m_levelIndex, 12);
    EXPECT_EQ(levels->LatestData(), loaded);
    EXPECT_TRUE(log.Contains("Load level - mode: Stage, level: 12"));

    // Classic 3 is within its limit of 10 but has no asset at its path; the others are a level 0,
    // one past the limit and a mode without an entry. All must end the same way.
    for (const auto& [mode, level] : {std::pair{Mode::Stage, 0}, std::pair{Mode::Stage, 31},
                                      std::pair{Mode::Multi, 1}, std::pair{Mode::Classic, 3}})
    {
        // A new capture for each pass, so that an error from an earlier case can't satisfy this
        // one.
        Platform::LogCapture missing;
        EXPECT_EQ(levels->LoadLevel(mode, level), nullptr) << level;
        EXPECT_EQ(levels->LatestData(), nullptr);
        EXPECT_TRUE(missing.Contains(Platform::LogLevel::Error, "level")) << level;
    }
}

TEST(LevelManager, EveryShippedLevelOfTheCataloguesLoads)
{
    Talvor::BrickServices::EnsureCreated();
    // Gives the newly created services a frame to start before the instance is fetched.
    Platform::Testing::StepFrames(1);
    LevelManager* levels = LevelManager::Instance();
    ASSERT_TRUE(levels);
    for (Mode mode : {Mode::Stage, Mode::Classic, Mode::Ball100})
    {
        // With a maximum of 0 the loop below would run no checks and the test would pass without
        // loading anything.
        ASSERT_GT(levels->GetMaxLevel(mode), 0);
        for (int level = 1; level <= levels->GetMaxLevel(mode); ++level)
        {
            EXPECT_TRUE(levels->LoadLevel(mode, level)) << static_cast<int>(mode) << " " << level;
        }
        EXPECT_FALSE(levels->LoadLevel(mode, levels->GetMaxLevel(mode) + 1));
    }
}

} // namespace

/*
 * Checks the game configuration in three ways: lookups and draws on a bare Configure object,
 * loading and parsing through ConfigureAsset, and the component as it wakes or is copied from a
 * template. The bare tests start from the code defaults and overwrite the tables they need, so
 * they read no asset file. Fixed seeds keep the statistical checks repeatable. Where log lines are
 * checked, a LogCapture has to exist before the call that writes them. The vibration option, the
 * asset root and the log level are reached through static calls and are not held by a test's own
 * objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <unistd.h>

#include "brick/framework/Options.h"
#include "brick/game/config/Configure.h"
#include "brick/game/config/ConfigureAsset.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/services/PhoneBridge.h"

namespace
{
using Talvor::ClassicDiffMod;
using Talvor::Configure;
using Talvor::ConfigureValues;
using Talvor::PlayRating;
using Talvor::Data::Reward;
using Talvor::Data::RewardType;

// A configuration that is not a scene component: only its values and operations are used.
Configure MakeConfigure()
{
    // Returning the temporary builds it directly in the caller's variable (guaranteed since
    // C++17), so the component is neither copied nor moved.
    return Configure();
}

// Progress is a score divided by the three-star score, so full marks are 1 and not 0.6. Unrounded,
// 0.2f / 0.6f is about 0.333333325, while the nearest float is about 0.333333313; comparing a
// float progress with the unrounded quotient would deny the first star to a score that exactly
// earns it. The nextafter case is one float lower and has to miss.
TEST(Configure, RatingThresholdsAreComparedInSinglePrecision)
{
    const Configure c = MakeConfigure();
    struct Case
    {
        float progress;
        PlayRating rating;
    };
    // With 0.2, 0.4 and 0.6 the thresholds are 1/3, 2/3 and 1 computed in float: the progress a
    // stage computes for exactly the first-star score (in float) must reach Step1.
    const Case cases[] = {
        {0.2f / 0.6f, PlayRating::Step1},
        {1.0f / 3.0f, PlayRating::Step1},
        {std::nextafter(0.2f / 0.6f, 0.0f), PlayRating::None},
        {0.4f / 0.6f, PlayRating::Step2},
        {0.999f, PlayRating::Step2},
        {1.0f, PlayRating::Step3},
        {1.083f, PlayRating::Step3},
        {0.0f, PlayRating::None},
        {-1.0f, PlayRating::None},
        {std::numeric_limits<float>::quiet_NaN(), PlayRating::None},
    };
    // NaN gives None, as no ordered comparison with it is true; values above 1, such as 1.083,
    // stay at Step3.
    for (const Case& c2 : cases)
    {
        EXPECT_EQ(c.CalcPlayRating(c2.progress), c2.rating) << c2.progress;
    }
    // A stage's progress for score 200 of base score 1000 with the default third-star share.
    const float progress = 200.0f / (c.GetPlayRatingValue(PlayRating::Step3) * 1000.0f);
    // 0.6f * 1000 rounds to 600, so score 200 gives about 0.3333 and reaches Step1, while 199 /
    // 600 is about 0.3317 and falls short.
    EXPECT_EQ(c.CalcPlayRating(progress), PlayRating::Step1);
    EXPECT_EQ(c.CalcPlayRating(199.0f / (0.6f * 1000.0f)), PlayRating::None);
}

TEST(Configure, RatingValuesPerStep)
{
    const Configure c = MakeConfigure();
    EXPECT_FLOAT_EQ(c.GetPlayRatingValue(PlayRating::Step1), 0.2f);
    EXPECT_FLOAT_EQ(c.GetPlayRatingValue(PlayRating::Step2), 0.4f);
    EXPECT_FLOAT_EQ(c.GetPlayRatingValue(PlayRating::Step3), 0.6f);
    EXPECT_EQ(c.GetPlayRatingValue(PlayRating::None), 0.0f);
    EXPECT_EQ(c.GetPlayRatingValue(PlayRating::_Max), 0.0f);
}

TEST(Configure, ClassicDifficultyStepsEveryThirdPhaseAfterTheStart)
{
    Configure c = MakeConfigure();
    // Two conditions have to hold: the phase lies on the stride 52, 55, 58 and so on, and some
    // entry's level is not above it. The highest such level wins: 67 still takes the entry of 52,
    // and 70 takes its own. Phase 49 is on the stride too, but lies before the start, which is 50
    // by default.
    c.m_classDiffModes = {{52, 2, 0.5f}, {70, 3, 1.0f}};
    struct Case
    {
        int phase;
        int level; // 0: none
    };
    const Case cases[] = {
        {50, 0},  {51, 0},  {52, 52}, {53, 0},  {54, 0}, {55, 52}, {58, 52},
        {61, 52}, {67, 52}, {70, 70}, {73, 70}, {49, 0}, {-4, 0},
    };
    for (const Case& k : cases)
    {
        const std::optional<ClassicDiffMod> step = c.GetClassicDiffMode(k.phase);
        EXPECT_EQ(step ? step->m_level : 0, k.level) << "phase " << k.phase;
    }
    // A phase below every entry gives none even on a step phase.
    c.m_classDiffModes = {{60, 2, 0.5f}};
    // 55 and 61 are both step phases (52 + 3 and 52 + 9); with the sole entry at 60, the first
    // finds nothing and the second finds it.
    EXPECT_FALSE(c.GetClassicDiffMode(55).has_value());
    EXPECT_TRUE(c.GetClassicDiffMode(61).has_value());
    c.m_classDiffModes.clear();
    EXPECT_FALSE(c.GetClassicDiffMode(52).has_value());
}

TEST(Configure, WeightedRewardsFollowTheWeights)
{
    const Configure c = MakeConfigure();
    // The weights add up to 100, so 10000 draws are expected to give about 7000, 2000 and 1000.
    // The count ranges include both ends.
    const std::vector<Configure::RandomReward> table = {
        {RewardType::GamePoint, "", 70.0f, 10, 20},
        {RewardType::Item, "item_bomb", 20.0f, 1, 1},
        {RewardType::StarPoint, "", 10.0f, 3, 5},
    };
    Platform::RandomGenerator random(1234);
    std::map<RewardType, int> counts;
    for (int i = 0; i < 10000; ++i)
    {
        const std::optional<Reward> reward = c.GetRandomReward(table, random);
        // ASSERT leaves the test here, before an empty optional is dereferenced.
        ASSERT_TRUE(reward.has_value());
        ++counts[reward->m_type];
        switch (reward->m_type)
        {
        case RewardType::GamePoint:
            EXPECT_GE(reward->m_count, 10);
            EXPECT_LE(reward->m_count, 20);
            EXPECT_EQ(reward->m_value, "");
            break;
        case RewardType::Item:
            EXPECT_EQ(reward->m_count, 1);
            EXPECT_EQ(reward->m_value, "item_bomb");
            break;
        default:
            EXPECT_GE(reward->m_count, 3);
            EXPECT_LE(reward->m_count, 5);
        }
    }
    // The standard deviations are about 46, 40 and 30 draws, so each tolerance is more than six of
    // them wide: another draw sequence should still pass, while a clearly shifted weight fails.
    EXPECT_NEAR(counts[RewardType::GamePoint], 7000, 300);
    EXPECT_NEAR(counts[RewardType::Item], 2000, 250);
    EXPECT_NEAR(counts[RewardType::StarPoint], 1000, 200);

    // The same seed gives the same draws.
    Platform::RandomGenerator a(99), b(99);
    for (int i = 0; i < 50; ++i)
    {
        // Two generators are needed: C++ does not fix which argument is evaluated first, and a
        // shared generator would serve both calls with successive draws instead of equal ones.
        EXPECT_EQ(c.GetRandomReward(table, a), c.GetRandomReward(table, b));
    }
}

TEST(Configure, WeightedRewardEdges)
{
    const Configure c = MakeConfigure();
    Platform::RandomGenerator random(7);
    // All weights zero: the first entry always wins.
    const std::vector<Configure::RandomReward> zeros = {{RewardType::StarPoint, "", 0.0f, 1, 1},
                                                        {RewardType::Item, "a", 0.0f, 1, 1},
                                                        {RewardType::Item, "b", 0.0f, 1, 1}};
    for (int i = 0; i < 100; ++i)
    {
        EXPECT_EQ(c.GetRandomReward(zeros, random)->m_type, RewardType::StarPoint);
    }
    // An inverted count range is read the right way round.
    const std::vector<Configure::RandomReward> inverted = {{RewardType::GamePoint, "", 1.0f, 9, 4}};
    std::map<int, int> seen;
    // Six counts, 4 to 9, are possible; about 100 draws for each make it practically certain that
    // they all turn up.
    for (int i = 0; i < 600; ++i)
    {
        ++seen[c.GetRandomReward(inverted, random)->m_count];
    }
    EXPECT_EQ(seen.begin()->first, 4);
    EXPECT_EQ(seen.rbegin()->first, 9);
    EXPECT_EQ(seen.size(), 6u);
    // An empty table gives none and says so.
    Platform::LogCapture log;
    EXPECT_FALSE(c.GetRandomReward({}, random).has_value());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Random reward table is empty."));
}

TEST(Configure, AdvertisingItemRewardIsOneOfTheCandidatesOrNone)
{
    Configure c = MakeConfigure();
    Platform::LogCapture log;
    // The list is empty in the code defaults, so this call reports the gap and returns null.
    EXPECT_EQ(c.GetAdvertisingItemReward(), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Advertising item reward list is empty."));

    c.m_advertisingItemReward = {{RewardType::Item, "item_bomb", 1}, {RewardType::Item, "item_addball", 2}};
    Platform::RandomGenerator random(3);
    std::map<std::string, int> seen;
    for (int i = 0; i < 400; ++i)
    {
        // The pointer leads into m_advertisingItemReward, so it is valid only as long as that
        // vector is not resized or destroyed.
        const Reward* reward = c.GetAdvertisingItemReward(random);
        ASSERT_NE(reward, nullptr);
        // Shared, not a copy.
        EXPECT_TRUE(reward == &c.m_advertisingItemReward[0] || reward == &c.m_advertisingItemReward[1]);
        ++seen[reward->m_value];
    }
    // With equal odds 200 of the 400 draws are expected; the standard deviation is 10, so 50
    // leaves wide room.
    EXPECT_NEAR(seen["item_bomb"], 200, 50);
    EXPECT_EQ(&c.GetAdvertisingReward(), &c.m_advertisingReward);
}

TEST(Configure, ColourLookUpsOutsideTheTablesAreWhite)
{
    Configure c = MakeConfigure();
    c.m_brickColors = {Platform::Color(1, 0, 0), Platform::Color(0, 1, 0)};
    c.m_textColors = {Platform::Color(0, 0, 1)};
    EXPECT_EQ(c.GetMaxColorType(), 2);
    EXPECT_EQ(c.GetBrickColor(1), Platform::Color(0, 1, 0));
    EXPECT_EQ(c.GetTextColor(0), Platform::Color(0, 0, 1));
    // 2 is the first index past the end; a negative one would become a huge offset if it reached
    // the vector's unsigned index.
    for (int index : {-1, 2, 100, std::numeric_limits<int>::min()})
    {
        EXPECT_EQ(c.GetBrickColor(index), Platform::Color::White()) << index;
    }
    for (int index : {-1, 1, 9})
    {
        EXPECT_EQ(c.GetTextColor(index), Platform::Color::White()) << index;
    }
}

TEST(Configure, HapticsFollowTheVibrationOption)
{
    const Configure c = MakeConfigure();
    Talvor::Options::SetVibration(false);
    c.TriggerHaptics(Platform::HapticKind::Medium);
    EXPECT_EQ(Platform::PhoneBridge::HapticCount(Platform::HapticKind::Medium), 0);
    Talvor::Options::SetVibration(true);
    // The option takes effect on an existing object. The count of 1 also shows that the request
    // made while vibration was off was dropped and not held back.
    c.TriggerHaptics(Platform::HapticKind::Medium);
    EXPECT_EQ(Platform::PhoneBridge::HapticCount(Platform::HapticKind::Medium), 1);
}

TEST(ConfigureAsset, TheShippedValuesLoadWithTheSceneLayers)
{
    Platform::LogCapture log;
    const ConfigureValues values = Talvor::ConfigureAsset::Load();
    // The streamed front() is evaluated only if the comparison fails, that is, when there is a
    // line to show.
    EXPECT_EQ(log.Lines().size(), 0u) << log.Lines().front().text;
    EXPECT_EQ(values.m_brickColors.size(), 9u);
    // A text table shorter than the brick table would answer the last colour indexes with the
    // white fallback.
    EXPECT_EQ(values.m_textColors.size(), values.m_brickColors.size());
    EXPECT_FALSE(values.m_randomPageRewards.empty());
    EXPECT_FALSE(values.m_advertisingItemReward.empty());
    EXPECT_EQ(values.m_remove3LineItemId, "item_remove3line");
    EXPECT_NE(values.m_destroyableLayer, values.m_bottomLayer);
    // A mask holds one bit per layer. For a layer 8 the bit would be 256 and the & gives 256 or 0,
    // so being unequal to the bit means that the wall mask leaves the destroyable layer out. The
    // guider mask has to include it.
    EXPECT_NE(values.m_wallLayerMask & (1 << values.m_destroyableLayer), (1 << values.m_destroyableLayer));
    EXPECT_TRUE(values.m_guiderLayerMask & (1 << values.m_destroyableLayer));
}

TEST(ConfigureAsset, ADamagedFileChangesNothing)
{
    struct Case
    {
        const char* text;
        const char* error;
    };
    // The texts fail at different depths: the root's type, a field's type, a list element, an
    // unknown enum text, a range, the order of two ratings that are fine alone (0.5 before 0.4), a
    // missing field and the JSON syntax. Nested errors carry a path, such as m_supplies[0]:
    // m_type.
    const Case cases[] = {
        {"[1, 2]", "expected an object"},
        {"{\"m_rating1\": \"high\"}", "m_rating1: expected a number"},
        {"{\"m_brickColors\": [\"red\"]}", "m_brickColors[0]: expected a colour"},
        {"{\"m_supplies\": [{\"m_type\": \"Gem\", \"m_count\": 1}]}",
         "m_supplies[0]: m_type: unknown value \"Gem\""},
        {"{\"m_randomPageRewards\": [{\"m_rewardType\": \"Item\", \"m_percentage\": -1, \"m_minValue\": 1, "
         "\"m_maxValue\": 1}]}",
         "a weight cannot be negative"},
        {"{\"m_rating1\": 0.5, \"m_rating2\": 0.4}", "ratings"},
        {"{\"m_classDiffModes\": [{\"m_level\": 52}]}", "m_incTargetCount: missing"},
        {"not json", "not valid JSON"},
    };
    for (const Case& k : cases)
    {
        ConfigureValues values;
        // 77 differs from the default of 100 and no text mentions the field, so the check catches
        // a Read that resets its target or copies a half-read object into it.
        values.m_rouletteCost = 77;
        std::string error;
        EXPECT_FALSE(Talvor::ConfigureAsset::Read(k.text, values, error)) << k.text;
        EXPECT_NE(error.find(k.error), std::string::npos) << error;
        EXPECT_EQ(values.m_rouletteCost, 77);
        EXPECT_TRUE(values.m_brickColors.empty());
    }
}

TEST(ConfigureAsset, AMissingFileLeavesTheCodeDefaults)
{
    Platform::Resources::SetAssetRoot("/nonexistent-brick-assets");
    Platform::LogCapture log;
    const ConfigureValues values = Talvor::ConfigureAsset::Load();
    EXPECT_EQ(log.Count("Configuration: cannot read brick/configure.json"), 1);
    EXPECT_FLOAT_EQ(values.m_rating3, 0.6f);
    EXPECT_EQ(values.m_classMinDiffMode, 50);
    EXPECT_EQ(values.m_rouletteCost, 100);
    EXPECT_EQ(values.m_starCountToReward, 100);
    EXPECT_EQ(values.m_logLevel, Qel::Log::Level::Trace);
}

// A file of the right shape can still leave nothing to draw from: each such gap is one error line
// at load, and the values load as written (their uses fall back safely).
TEST(ConfigureAsset, EmptyListsAndRewardsOfNothingAreReportedAtLoad)
{
    // The process id in the name keeps test processes that run at the same time out of each
    // other's directory.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("brick-configure-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "brick");
    {
        // The inner block closes the stream, which flushes the text to the file before Load opens
        // it.
        std::ofstream file(root / "brick" / "configure.json");
        file << "{\"m_rouletteCost\": 30, \"m_brickColors\": [], \"m_textColors\": [\"#FFFFFF\"], "
                "\"m_randomPageRewards\": [], \"m_advertisingItemReward\": [], \"m_starFinalRewards\": [], "
                "\"m_advertisingReward\": {\"m_type\": \"GamePoint\", \"m_count\": 0}, "
                "\"m_dailyAdReward\": {\"m_type\": \"GamePoint\", \"m_count\": 50}, "
                "\"m_starIntermediateReward\": {\"m_type\": \"GamePoint\", \"m_count\": 200}}";
    }
    Platform::Resources::SetAssetRoot(root.string());
    Platform::LogCapture log;
    const ConfigureValues values = Talvor::ConfigureAsset::Load();
    // Load has returned its values as an object of their own, so the directory can go before the
    // checks.
    std::filesystem::remove_all(root);

    EXPECT_EQ(values.m_rouletteCost, 30) << "the file's values stay";
    for (const char* line : {"Configuration: m_brickColors: the list is empty",
                             "Configuration: m_randomPageRewards: the list is empty",
                             "Configuration: m_advertisingItemReward: the list is empty",
                             "Configuration: m_starFinalRewards: the list is empty",
                             "Configuration: m_advertisingReward: a reward of 0"})
    {
        EXPECT_EQ(log.Count(line), 1) << line;
    }
    // Four empty lists and one reward with count 0 make five; the total catches extra lines that
    // the search above would not notice.
    EXPECT_EQ(log.Lines().size(), 5u) << "the filled list and the rewards of something are not reported";
}

} // namespace

namespace
{
TEST(Configure, WakingSetsTheFrameworkLogLevel)
{
    struct Case
    {
        bool debug;
        Qel::Log::Level configured;
        Qel::Log::Level expected;
    };
    // Debug mode overrides the configured level with Trace, as in the second row; the third row
    // checks that this Trace does not linger for the next object.
    const Case cases[] = {
        {false, Qel::Log::Level::Error, Qel::Log::Level::Error},
        {true, Qel::Log::Level::Error, Qel::Log::Level::Trace},
        {false, Qel::Log::Level::Info, Qel::Log::Level::Info},
    };
    for (const Case& k : cases)
    {
        Platform::SceneObject* object = Platform::SceneObject::Create("Configure");
        // The fields are filled in the callback so that they are in place when the level is
        // checked right after the component is added.
        object->AddComponentWith<Configure>(
            [&](Configure& c)
            {
                c.m_isDebugMode = k.debug;
                c.m_logLevel = k.configured;
            });
        EXPECT_EQ(Qel::Log::GetLevel(), k.expected);
        EXPECT_EQ(Configure::Instance(), object->GetComponent<Configure>());
        // Removed within the pass, so that the next one starts without an older Configure
        // competing for Instance().
        Platform::Object::DestroyImmediate(object);
    }
}

TEST(Configure, ATemplateCopyTakesEveryValue)
{
    Platform::SceneObject* source = nullptr;
    {
        Platform::TemplateScope scope;
        source = Platform::SceneObject::Create("Configure");
        auto* c = source->AddComponent<Configure>();
        // Assigning through the base reference replaces the configuration values alone and leaves
        // the rest of the component as it is. The change to 321 has to follow, since this
        // assignment would overwrite it.
        static_cast<ConfigureValues&>(*c) = Talvor::ConfigureAsset::Load();
        c->m_rouletteCost = 321;
    }
    // The copy is made after the template scope has ended. The marker 321 differs from the code
    // default of 100, so a copy that fell back to defaults would be noticed.
    Platform::SceneObject* copy = Platform::SceneObject::Instantiate(*source);
    const Configure* a = source->GetComponent<Configure>();
    const Configure* b = copy->GetComponent<Configure>();
    EXPECT_EQ(b->m_rouletteCost, 321);
    EXPECT_EQ(b->m_brickColors.size(), a->m_brickColors.size());
    EXPECT_EQ(b->m_classDiffModes, a->m_classDiffModes);
    EXPECT_EQ(b->m_advertisingReward, a->m_advertisingReward);
    EXPECT_EQ(b->m_androidMarketUrl, a->m_androidMarketUrl);
}
} // namespace

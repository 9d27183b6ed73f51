/*
 * Tests what the spawner puts on the field, how items return to their pools, how blocks get their
 * colours, and how the snake, blocks, pick-ups and sounds react in play. The field tests raise the
 * spawner's window, let it generate the lines it has reached, and read the result back as line and
 * column numbers from item positions. Items come from pools, so the checks skip instances that
 * have been given back. Randomness is either scripted from a queue or seeded, which makes layouts
 * repeatable. The hit tests instead run frames until a block or pick-up is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestScene.h"
#include "snake/field/BlockColorManager.h"
#include "snake/field/Spawner.h"
#include "snake/scene/SoundSnake.h"
#include "snake/tests/SnakeScene.h"

using namespace Quillet;
using namespace SnakeTesting;
using GameFramework::Game;
using Platform::Color;
using Platform::SceneObject;
using Platform::Vector3;
using Platform::Testing::StepFrames;

namespace
{
constexpr float STEP = 0.02f;

// Integers from a queue (the range's low end once it runs out), floats always 1: no chance draw
// ever passes, so only the designed items appear.
class ScriptedRandom : public SpawnRandom
{
public:
    std::deque<int> ints;
    // Clamps a scripted number into the asked range, whose upper end is exclusive: 7 asked from 0
    // to 5 gives 4. The inner max keeps the upper bound from falling below the lower one when the
    // range is empty, which std::clamp does not allow.
    int Range(int minInclusive, int maxExclusive) override
    {
        if (ints.empty())
        {
            return minInclusive;
        }
        const int next = ints.front();
        ints.pop_front();
        return std::clamp(next, minInclusive, std::max(minInclusive, maxExclusive - 1));
    }
    float Value() override { return 1.0f; }
};

struct FieldFixture : ::testing::Test
{
    SnakeRig rig;
    Spawner* spawner{nullptr};
    SpawnManager* tuning{nullptr};

    // A generator passed in has to be set while the Spawner is being added, so that the scripted
    // numbers already serve the first draws of the load.
    void Build(std::shared_ptr<SpawnRandom> random = nullptr)
    {
        Platform::Testing::LoadScene(
            "Field",
            [&]
            {
                rig = BuildSnakeParts({});
                tuning = SceneObject::Create("SpawnManager")->AddComponent<SpawnManager>();
                spawner = SceneObject::Create("Spawner")->AddComponentWith<Spawner>([&](Spawner& s)
                                                                                    { s.random = random; });
            });
    }
    // Raises the window so lines up to `line` are generated.
    void GenerateUpTo(int line)
    {
        // Puts the window's top edge exactly on the bottom of the wanted line, which is enough for
        // that line to count as reached.
        spawner->GetTransform().SetPosition(
            {0.0f, spawner->LineBottom(line) - spawner->windowTopOffset, 0.0f});
        // Generates directly, without running a frame, so lines far below the window stay on the
        // field for the checks to read.
        spawner->GenerateReachedLines();
    }
    int LineOf(const SpawnItem& item) const
    {
        return static_cast<int>(
            std::floor((item.GetTransform().Position().y - spawner->LineBottom(0)) / 2.0f));
    }
    int ColumnOf(const SpawnItem& item) const
    {
        // Five columns stand at x -4, -2, 0, 2 and 4, so x 2 gives column 3. Rounding, not
        // truncating, keeps a tiny float error from shifting an item one column left.
        return static_cast<int>(std::lround((item.GetTransform().Position().x + 4.0f) / 2.0f));
    }
    // Pooled items stay in the scene after they are given back, so without this filter old ones
    // would be counted as being on the field.
    template <class T> std::vector<T*> Live() const
    {
        std::vector<T*> out;
        for (T* item : SceneObject::FindObjectsOfType<T>())
        {
            if (!item->PoolInstanceIsDestroyed())
            {
                out.push_back(item);
            }
        }
        return out;
    }
    // Blocks by line, each a sorted list of columns.
    std::map<int, std::vector<int>> BlockColumns() const
    {
        std::map<int, std::vector<int>> lines;
        for (const Block* block : Live<Block>())
        {
            lines[LineOf(*block)].push_back(ColumnOf(*block));
        }
        for (auto& entry : lines)
        {
            // The search promises no order here, and both the comparison with 0 to 4 and the
            // neighbour check need ascending columns.
            std::sort(entry.second.begin(), entry.second.end());
        }
        return lines;
    }
};

TEST_F(FieldFixture, StartPatternWithAScriptedGenerator)
{
    auto random = std::make_shared<ScriptedRandom>();
    // The three starting cells: indices into the remaining cells of lines 0 to 4.
    random->ints = {7, 0, 20};
    Build(random);
    GenerateUpTo(10);
    const std::set<std::pair<int, int>> expectedBalls = {{1, 2}, {0, 0}, {4, 2}};
    std::set<std::pair<int, int>> balls;
    for (const BallItem* item : Live<BallItem>())
    {
        balls.insert({LineOf(*item), ColumnOf(*item)});
    }
    EXPECT_EQ(balls, expectedBalls) << "three pick-ups in the five interval lines, nowhere else";
    const auto blocks = BlockColumns();
    ASSERT_EQ(blocks.size(), 1u) << "only the barrage: the second phase and its block line stay empty";
    EXPECT_EQ(blocks.begin()->first, 5);
    EXPECT_EQ(blocks.begin()->second, (std::vector<int>{0, 1, 2, 3, 4}));
    for (const Block* block : Live<Block>())
    {
        // The queue is used up by the starting cells, so each block value is the low end of its
        // range.
        EXPECT_EQ(block->Value(), 1) << "capped by half the snake, drawn at the low end";
    }
    EXPECT_TRUE(Live<Bar>().empty());
    EXPECT_FALSE(spawner->startingPhase);
    EXPECT_FALSE(spawner->secondPhase) << "the block line of line 9 ended the second phase";
    // currentLine is the next line to generate, one past the last line reached.
    EXPECT_EQ(spawner->currentLine, 11);
}

TEST_F(FieldFixture, StartingBallDrawNeverAsksForMoreCellsThanExist)
{
    Build();
    // One interval line has only five cells, so a request for nine balls has to stop at five. The
    // tuning changes after the load, hence the restart to draw again.
    tuning->startingPhase.intervalHeight = 1;
    tuning->startingPhase.ballCount = 9;
    Game::Instance()->Restart();
    EXPECT_EQ(spawner->startingPhaseBallCoordinates.size(), 5u);
}

// Across many seeded plays: the first block line is a barrage capped at half the snake, ordinary
// lines never hold neighbours, and no bar stands right of the last column.
TEST_F(FieldFixture, SeededPlaysKeepTheFieldsRules)
{
    Build();
    for (std::uint32_t seed = 1; seed <= 20; ++seed)
    {
        // Seeding comes before the restart, because the starting cells are drawn while the game
        // loads and must belong to the seed too.
        Platform::Random::InitState(seed);
        Game::Instance()->Restart();
        spawner->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        GenerateUpTo(60);
        const auto blocks = BlockColumns();
        ASSERT_FALSE(blocks.empty());
        EXPECT_EQ(blocks.begin()->first, 5) << "seed " << seed;
        EXPECT_EQ(blocks.begin()->second.size(), 5u)
            << "seed " << seed << ": the first block line is a barrage";
        for (const Block* block : Live<Block>())
        {
            if (LineOf(*block) == 5)
            {
                // Half of the five starting balls, rounded down, is 2.
                EXPECT_LE(block->Value(), 2) << "seed " << seed;
            }
            EXPECT_GE(block->Value(), 1);
        }
        for (const auto& [line, columns] : blocks)
        {
            // A full row is a barrage, where neighbours are expected, so the spacing rule is not
            // applied to it.
            if (columns.size() == 5)
            {
                continue;
            }
            for (std::size_t i = 1; i < columns.size(); ++i)
            {
                // Columns 0, 2 and 4 pass with gaps of 2; 1 and 2 would fail.
                EXPECT_GT(columns[i] - columns[i - 1], 1) << "seed " << seed << " line " << line;
            }
        }
        for (const Bar* bar : Live<Bar>())
        {
            // The last column is centred on x 4, so a bar at or beyond that would stand outside
            // the gaps between columns.
            EXPECT_LT(bar->GetTransform().Position().x, 4.0f) << "seed " << seed;
            EXPECT_GT(LineOf(*bar), 9) << "no bar in the starting and second phases";
        }
    }
}

TEST_F(FieldFixture, ItemsGoBackBelowTheWindowAndWhenTheLoadEnds)
{
    Build();
    GenerateUpTo(8);
    ASSERT_FALSE(Live<Block>().empty());
    // The barrage's top is at 9.6 + 12 = 21.6; the window's bottom passes it.
    spawner->GetTransform().SetPosition({0.0f, 31.3f, 0.0f});
    // Moving the window returns nothing by itself; the items go back once frames run.
    StepFrames(2, STEP);
    for (const Block* block : Live<Block>())
    {
        EXPECT_GT(LineOf(*block), 5) << "the barrage fell below the window";
        EXPECT_GE(block->Top(), spawner->Bottom());
    }
    GenerateUpTo(30);
    // Makes sure there is something to clear, or the empty checks after the restart would prove
    // nothing.
    ASSERT_FALSE(Live<Block>().empty());
    Game::Instance()->Restart();
    EXPECT_TRUE(Live<Block>().empty());
    EXPECT_TRUE(Live<BallItem>().empty());
    EXPECT_TRUE(Live<Bar>().empty());
}

TEST_F(FieldFixture, SeveralLinesInOneFrameAreAllGeneratedInOrder)
{
    Build();
    spawner->GetTransform().SetPosition({0.0f, 40.0f, 0.0f});
    StepFrames(1);
    EXPECT_EQ(spawner->currentLine, 21);
}

TEST_F(FieldFixture, BarHeightFollowsTheNextIntervalAndAZeroScaleIsSafe)
{
    Build();
    Bar* bar = BarFactory::Instance()->CreateBar();
    bar->SetHeight(6.0f);
    EXPECT_EQ(bar->boxCollider->Size(), (Platform::Vector2{0.16f, 6.0f}));
    // A zero x scale must not reach the size through a division; the image is still expected to be
    // 0.16 wide.
    bar->imageRectTransform->GetTransform().SetLocalScale({0.0f, 2.0f, 1.0f});
    bar->SetHeight(4.0f);
    EXPECT_EQ(bar->imageRectTransform->Size(), (Platform::Vector2{0.16f, 4.0f}));
    EXPECT_FLOAT_EQ(bar->Extent(), 2.0f);
}

TEST(BlockColours, HueRunsFromTheFirstValueToTheLast)
{
    Platform::Testing::LoadScene("Colours",
                                 [] { SceneObject::Create("C")->AddComponent<BlockColorManager>(); });
    const BlockColorManager& colours = *BlockColorManager::Instance();
    const float max = 210.0f / 255.0f;
    // The darkest channel is the brightness times one minus the saturation, and both are 210/255
    // here, giving about 0.145.
    const float min = max * (1.0f - 210.0f / 255.0f);
    // Values 1 to 50 span 180 degrees in 49 steps, so 25 lies 24 steps in, at about 88.2 degrees.
    // Between 60 and 120 green is full and red falls, which makes red about 0.505 in the row
    // below. Values outside 1 to 50 take the colour of the nearer end.
    const float hue25 = 180.0f * 24.0f / 49.0f;
    struct Row
    {
        int value;
        Color expected;
    };
    const Row rows[] = {
        {1, {max, min, min, 1.0f}},
        {-3, {max, min, min, 1.0f}},
        {25, {(120.0f - hue25) * (max - min) / 60.0f + min, max, min, 1.0f}},
        {50, {min, max, max, 1.0f}},
        {400, {min, max, max, 1.0f}},
    };
    for (const Row& row : rows)
    {
        const Color c = colours.GetBlockColor(row.value);
        EXPECT_NEAR(c.r, row.expected.r, 1e-4f) << row.value;
        EXPECT_NEAR(c.g, row.expected.g, 1e-4f) << row.value;
        EXPECT_NEAR(c.b, row.expected.b, 1e-4f) << row.value;
        EXPECT_FLOAT_EQ(c.a, 1.0f);
    }
}

TEST(BlockColours, HsbRoundTripsAndLerpsTheShortWay)
{
    const Color teal{0.2f, 0.7f, 0.6f, 0.5f};
    const Color back = HSBColor::FromColor(teal).ToColor();
    EXPECT_NEAR(back.r, teal.r, 1e-5f);
    EXPECT_NEAR(back.g, teal.g, 1e-5f);
    EXPECT_NEAR(back.b, teal.b, 1e-5f);
    EXPECT_FLOAT_EQ(back.a, 0.5f);
    const HSBColor mid =
        HSBColor::Lerp(HSBColor(350.0f / 360.0f, 1.0f, 1.0f), HSBColor(10.0f / 360.0f, 1.0f, 1.0f), 0.5f);
    // The middle of 350 and 10 degrees may come out as 0 or just under 360. Shifting by half a
    // turn moves both next to 180, where a plain tolerance works.
    EXPECT_NEAR(std::fmod(mid.h * 360.0f + 180.0f, 360.0f), 180.0f, 1e-3f)
        << "through red, not round by green";
    // Black has no hue of its own, so hue and saturation come wholly from the other colour, even a
    // quarter of the way along.
    const HSBColor fromBlack = HSBColor::Lerp(HSBColor(0.3f, 0.2f, 0.0f), HSBColor(0.6f, 0.8f, 1.0f), 0.25f);
    EXPECT_FLOAT_EQ(fromBlack.h, 0.6f);
    EXPECT_FLOAT_EQ(fromBlack.s, 0.8f);
    EXPECT_EQ(HSBColor::ToColor(HSBColor(1.5f, 1.0f, 1.0f)), (Color{0.0f, 0.0f, 0.0f, 1.0f}))
        << "past a full turn";
}

// The head climbs under a block; the block costs one ball per hit, one hit per pause.
struct HitFixture : ::testing::Test
{
    SnakeRig rig;
    void SetUp() override
    {
        rig = LoadSnakeScene({.startBallCount = 8});
        // A flat curve gives the same 0.1 s pause for every hit count from 1 to 3, so the pace
        // does not change during a streak.
        rig.movement->delayBetweenHitByHitCountCurve.keys = {{1.0f, 0.1f}, {3.0f, 0.1f}};
        Game::Instance()->GameStart();
    }
};

TEST_F(HitFixture, ValueOneBlockBreaksWithItsBurstOnTheFirstHit)
{
    Block* block = MakeBlock({0.0f, 3.0f, 0.0f}, 1);
    ASSERT_TRUE(Platform::Runner::RunUntil([block] { return block->PoolInstanceIsDestroyed(); }, 200, STEP));
    EXPECT_EQ(rig.snake->BallCount(), 7);
    int bursts = 0;
    for (const BlockFx* fx : SceneObject::FindObjectsOfType<BlockFx>())
    {
        // Counts bursts that are live and at the block's place, which leaves out pooled ones.
        if (!fx->PoolInstanceIsDestroyed() &&
            (fx->GetTransform().Position() - Vector3{0.0f, 3.0f, 0.0f}).Magnitude() < 1e-4f)
        {
            ++bursts;
        }
    }
    EXPECT_EQ(bursts, 1);
    EXPECT_EQ(GameFramework::ScoreManager::Instance()->Score(), 1);
}

TEST_F(HitFixture, ValueThreeBlockNeedsThreePacedHits)
{
    Block* block = MakeBlock({0.0f, 3.0f, 0.0f}, 3);
    std::vector<int> values;
    ASSERT_TRUE(Platform::Runner::RunUntil(
        [&]
        {
            // A returned block counts as 0, and a value is noted only when it changes. Two hits in
            // one step would skip a number, so the full 3, 2, 1, 0 shows that they were paced.
            const int value = block->PoolInstanceIsDestroyed() ? 0 : block->Value();
            if (values.empty() || values.back() != value)
            {
                values.push_back(value);
            }
            return block->PoolInstanceIsDestroyed();
        },
        400, STEP));
    EXPECT_EQ(values, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(rig.snake->BallCount(), 5);
    EXPECT_EQ(rig.movement->currentBlockHitCount, 3) << "three hits in a row on one block";
}

TEST_F(HitFixture, PickUpOfFourMakesTheSnakeFourLongerAtOnce)
{
    BallItem* item = BallItemFactory::Instance()->CreateBallItem();
    item->SetValue(4);
    item->GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    ASSERT_TRUE(Platform::Runner::RunUntil([item] { return item->PoolInstanceIsDestroyed(); }, 200, STEP));
    // Eight starting balls plus four.
    EXPECT_EQ(rig.snake->BallCount(), 12);
}

struct SoundCase
{
    int effect;
};

TEST(SnakeSound, ThreeVoicesOverlapAndAFourthIsDropped)
{
    SoundSnake* sound = nullptr;
    Platform::Testing::LoadScene("Sound",
                                 [&]
                                 {
                                     SceneObject* object = SceneObject::Create("Sound");
                                     // Builds a model object with a one-second clip that stays
                                     // silent until asked, so that the voices counted later were
                                     // started by requests alone.
                                     auto voice = [object](const char* name)
                                     {
                                         SceneObject* model =
                                             SceneObject::Create(name, &object->GetTransform());
                                         model->AddComponentWith<Platform::AudioSource>(
                                             [](Platform::AudioSource& s)
                                             {
                                                 s.SetClip(Platform::AudioClip::Create("beep", 1.0f));
                                                 s.SetPlayOnAwake(false);
                                             });
                                         return model;
                                     };
                                     SceneObject* hit = voice("Hit");
                                     SceneObject* pickUp = voice("PickUp");
                                     sound = object->AddComponentWith<SoundSnake>(
                                         [&](SoundSnake& s)
                                         {
                                             s.SoundFXMulty.push_back(hit);
                                             s.SoundFXMulty.push_back(pickUp);
                                         });
                                 });
    // Two effects with three voices each.
    ASSERT_EQ(sound->SourceFXLoop.size(), 6u);
    auto playing = [sound](int effect)
    {
        int count = 0;
        for (int voice = 0; voice < 3; ++voice)
        {
            // Voices lie in one flat list, three per effect: effect 0 owns 0 to 2, and effect 1
            // owns 3 to 5.
            count += sound->SourceFXLoop[static_cast<std::size_t>(effect * 3 + voice)]->IsPlaying() ? 1 : 0;
        }
        return count;
    };
    for (const int effect : {0, 1})
    {
        // No frame runs between the requests, so earlier voices are still playing and the fourth
        // finds none free.
        for (int n = 1; n <= 4; ++n)
        {
            sound->PlaySoundFXLoop(effect);
            EXPECT_EQ(playing(effect), std::min(n, 3)) << "effect " << effect << ", request " << n;
        }
    }
    sound->SoundSfx = false;
    // Runs 1.4 s, longer than the clip, so the voices started above have ended and any still
    // playing would come from the next request.
    StepFrames(70, STEP);
    sound->PlaySoundFXLoop(0);
    EXPECT_EQ(playing(0), 0) << "effects switched off";
}

} // namespace

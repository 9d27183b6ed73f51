/*
 * Calls each launcher named in a table and compares the game index, analytics event, physics
 * preset, promotion slots and scene with its row. The main test starts at the hub, puts slots and
 * index into a known state, calls the launcher, checks at once what must change immediately and
 * then steps one frame for the rest. A recording sink copies global state while the event is being
 * written, which is how the order inside a launcher is proved. The index and the physics settings
 * are static, so the tests lean on StartAtHub for their starting point.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "platform/services/Analytics.h"
#include "shell/MyAds.h"
#include "shell/tests/ShellTesting.h"

using namespace Platform;
using namespace ShellTesting;

namespace
{
struct LaunchCase
{
    // A pointer to a member function, so one test body can call any launcher on the live hub
    // object.
    void (MainAll::*launcher)();
    int index;
    const char* scene;
    // Empty: no analytics event.
    const char* parameter;
    // The PlayBallBrundel row alone departs from 0.02 and -9.81: its step of 0.005 gives four
    // physics steps where the others take one, under ten times the gravity.
    float fixedStep;
    float gravity3DY;
    bool layer0Collides2D;
    // Slots 0, 1, 2 right after the launcher and one frame later ('1' shown), all shown before.
    const char* slotsNow;
    // Differs from slotsNow where hiding takes a frame: "111" then "100" means slots 1 and 2
    // disappear only on the next frame.
    const char* slotsNextFrame;
};

// Rows 0 and 9 load the same scene name, so the index is what tells those two launches apart.
const LaunchCase CASES[] = {
    {&MainAll::PlayHoplenDunk, 0, "Grap1Scene", "", 0.02f, -9.81f, true, "000", "000"},
    {&MainAll::PlayVimbra, 1, "Scene", "", 0.02f, -9.81f, true, "011", "010"},
    {&MainAll::PlayBallMaze, 2, "BallMaze", "", 0.02f, -9.81f, true, "111", "100"},
    {&MainAll::PlayBallBrundel, 3, "GameMain", "", 0.005f, -98.1f, true, "111", "100"},
    {&MainAll::PlayCindral, 4, "RiseGame", "", 0.02f, -9.81f, true, "011", "010"},
    {&MainAll::PlayOrvnBallp, 5, "_GameScene", "PlayOrvnBallp", 0.02f, -9.81f, true, "000", "000"},
    {&MainAll::PlaySnake, 6, "scene_Quillet", "PlaySnake", 0.02f, -9.81f, true, "111", "100"},
    {&MainAll::PlayFarrow, 7, "SampleScene", "PlayFarrow", 0.02f, -9.81f, true, "111", "100"},
    {&MainAll::PlaySTACK, 8, "MainStack", "", 0.02f, -9.81f, true, "111", "100"},
    {&MainAll::PlayRokkel, 9, "Grap1Scene", "", 0.02f, -9.81f, true, "000", "000"},
    {&MainAll::PlaySTZanfir, 10, "PreloaderScene", "Zanfir", 0.02f, -9.81f, false, "011", "010"},
    {&MainAll::PlayUlvade3d, 11, "GamePlayScene", "PlayUlvade3d", 0.02f, -9.81f, true, "010", "010"},
    {&MainAll::PlaySolite, 12, "OneSceneOnly", "PlaySolite", 0.02f, -9.81f, true, "010", "010"},
    // Hides every slot, then shows slot 1 at once, not a frame later.
    {&MainAll::PlayPemrith, 13, "Game", "PlayPemrith", 0.02f, -9.81f, true, "010", "010"},
    {&MainAll::Playbreaker, 14, "introScene", "breaker", 0.02f, -9.81f, true, "000", "000"},
};

// "010" means that only slot 1 is shown. Without a MyAds instance the result is "000", which the
// "111" check in the test would catch.
std::string Slots()
{
    std::string out;
    MyAds* ads = MyAds::GetInstance();
    for (int i = 0; i < 3; ++i)
    {
        out += ads && ads->IsSlotShown(i) ? '1' : '0';
    }
    return out;
}

// What the launch had done when its analytics event was written.
struct StateAtEvent
{
    AnalyticsEvent event;
    int indexGame;
    bool layer0Collides2D;
};

class StateAtEventSink final : public AnalyticsSink
{
public:
    void Write(const AnalyticsEvent& event) override
    {
        // Copied during the write, since after the launcher returns only the final values could be
        // read.
        seen.push_back({event, MainAll::_indexGame, !Physics2D::GetIgnoreLayerCollision(0, 0)});
    }
    std::vector<StateAtEvent> seen;
};

// No row has this index. Zero would not do, as it is the index of PlayHoplenDunk.
constexpr int NO_GAME_YET = -7;

class LaunchTableTest : public testing::TestWithParam<LaunchCase>
{
};

TEST_P(LaunchTableTest, LauncherAppliesItsRowInOrder)
{
    const LaunchCase& c = GetParam();
    StartAtHub();
    auto analytics = std::make_shared<StateAtEventSink>();
    Analytics::SetSink(analytics);
    MyAds::GetInstance()->Hide(-1); // every slot shown
    // With all three slots shown first, any '0' later on is the launcher's doing.
    ASSERT_EQ(Slots(), "111");
    MainAll::_indexGame = NO_GAME_YET;

    (Hub().*c.launcher)();

    EXPECT_EQ(MainAll::_indexGame, c.index);
    // Tests the first character, so an empty string means that no event is expected.
    if (*c.parameter)
    {
        ASSERT_EQ(analytics->seen.size(), 1u);
        EXPECT_EQ(analytics->seen[0].event, (AnalyticsEvent{"Game", c.parameter, "Click"}));
        // The preset comes before the event, the index after it.
        EXPECT_EQ(analytics->seen[0].layer0Collides2D, c.layer0Collides2D);
        EXPECT_EQ(analytics->seen[0].indexGame, NO_GAME_YET);
    }
    else
    {
        EXPECT_TRUE(analytics->seen.empty());
    }
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), c.fixedStep);
    EXPECT_FLOAT_EQ(Physics::Gravity().y, c.gravity3DY);
    EXPECT_EQ(!Physics2D::GetIgnoreLayerCollision(0, 0), c.layer0Collides2D);
    // 2D gravity stays the same in every row, even where the 3D gravity is raised tenfold.
    EXPECT_EQ(Physics2D::Gravity().y, -9.81f);
    EXPECT_EQ(Slots(), c.slotsNow);
    EXPECT_EQ(ActiveScene(), MainAll::MAIN_MENU_SCENE) << "the scene loads on the next frame";

    Runner::Step(1);
    EXPECT_EQ(ActiveScene(), c.scene);
    EXPECT_EQ(Slots(), c.slotsNextFrame);
}

// Test names are built from the index, as in "Index13", so two rows must not share one.
INSTANTIATE_TEST_SUITE_P(AllFifteen, LaunchTableTest, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<LaunchCase>& info)
                         { return "Index" + std::to_string(info.param.index); });

// A row sits at the position given by its own index, so the table can be read by game index.
TEST(LaunchTable, CoversEveryIndexOnceInOrder)
{
    const auto& table = MainAll::LaunchTable();
    for (int i = 0; i < MainAll::GAME_COUNT; ++i)
    {
        EXPECT_EQ(table[static_cast<std::size_t>(i)].index, i);
    }
}

TEST(LaunchTable, IndexStartsAtZeroAndOutlivesTheReturnToTheHub)
{
    StartAtHub();
    EXPECT_EQ(MainAll::_indexGame, 0);
    Hub().PlaySolite();
    Runner::Step(1);
    // The scene has changed since the launch, so MainAll is looked up again here.
    SceneObject::FindObjectOfType<MainAll>()->BackMM();
    Runner::Step(2);
    ASSERT_EQ(ActiveScene(), "LoadingBackMM");
    EXPECT_EQ(MainAll::_indexGame, MainAll::_PlaySolite);
}
} // namespace

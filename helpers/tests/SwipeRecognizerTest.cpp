/*
 * Feeds simulated finger input to a swipe recognizer frame by frame and checks what it reports,
 * when it ends a swipe and which direction it names. The fixture loads the recognizer, subscribes
 * to its three events and stores what arrives; Drag plays a whole gesture and the tests compare
 * the stored lists. A press gives no report by itself, held frames and the release frame give one
 * each, and the frame after the release gives the last one together with the end event. Tests that
 * reset or check mid-gesture therefore step the frames themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/SwipeRecognizer.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputFeeder.h"
#include "platform/input/Screen.h"
#include "platform/testing/TestScene.h"

using namespace Platform;

namespace
{

// One frame's report, put together from two events: the first supplies dots and direction, the
// second fills in units.
struct Report
{
    Vector2 dots;
    Vector2 units;
    EDirection direction;
};

// A recognizer in a scene, with every report it makes.
class SwipeTest : public testing::Test
{
protected:
    // Must run before any input is fed, since reports made before the subscriptions would be lost.
    void Load()
    {
        Testing::LoadScene("Swipe", [this]
                           { m_recognizer = SceneObject::Create("Swipe")->AddComponent<SwipeRecognizer>(); });
        m_recognizer->OnSwipeDotsContinue.Add(
            [this](Vector2 d, EDirection dir) {
                m_reports.push_back({d, {}, dir});
            });
        // Writes into the newest entry, so it relies on the dots event firing first in the same
        // frame; on an empty list back() would be undefined.
        m_recognizer->OnSwipeInchesContinue.Add([this](Vector2 u, EDirection)
                                                { m_reports.back().units = u; });
        m_recognizer->OnSwipeEnded.Add([this](EDirection dir) { m_ended.push_back(dir); });
    }

    // Finger 0 goes down at `from`, is held through `path` (one position a frame), lifts at the
    // last position, and one quiet frame follows.
    void Drag(Vector2 from, const std::vector<Vector2>& path)
    {
        InputFeeder::PointerDown(0, from);
        // The press gets a frame of its own, which sets the start point. Moving in the same frame
        // would lose that position.
        Testing::StepFrames(1);
        Vector2 at = from;
        for (Vector2 p : path)
        {
            at = p;
            InputFeeder::PointerMove(0, at);
            Testing::StepFrames(1);
        }
        InputFeeder::PointerUp(0, at);
        // Two frames: the first handles the release, the second delivers the final report and the
        // end event.
        Testing::StepFrames(2);
    }

    Handle<SwipeRecognizer> m_recognizer;
    std::vector<Report> m_reports;
    std::vector<EDirection> m_ended;
};

// Evenly spaced positions after `from`, ending on `to`. Counting starts at 1 because Drag already
// presses at `from`; for 4 frames the shares are 0.25, 0.5, 0.75 and 1. With 0 frames the path is
// empty, which makes Drag a tap.
std::vector<Vector2> Steps(Vector2 from, Vector2 to, int frames)
{
    std::vector<Vector2> path;
    for (int i = 1; i <= frames; ++i)
    {
        path.push_back(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
    return path;
}

TEST_F(SwipeTest, DirectionOfDrags)
{
    struct Case
    {
        const char* name;
        Vector2 delta;
        int frames;
        EDirection expected;
    };
    // Upward is positive y. The slow cases move about 2 px a frame, which shows that the direction
    // comes from the whole displacement and not from speed. Equal axes count as vertical.
    const Case cases[] = {
        {"tap", {0, 0}, 0, EDirection::Down},
        {"short right", {6, 2}, 1, EDirection::Right},
        {"short up", {1, 4}, 1, EDirection::Up},
        {"long right and up", {100, 30}, 5, EDirection::Right},
        {"long left", {-420, 60}, 6, EDirection::Left},
        {"long down", {-30, -600}, 8, EDirection::Down},
        {"diagonal up", {50, 50}, 4, EDirection::Up},
        {"diagonal down right", {80, -80}, 4, EDirection::Down},
        {"diagonal up left", {-70, 70}, 3, EDirection::Up},
        {"slow left", {-90, 10}, 45, EDirection::Left},
        {"slow up", {4, 120}, 60, EDirection::Up},
    };
    // Loaded once for the whole table, so each case also shows that the previous swipe left
    // nothing behind.
    Load();
    const Vector2 from{400, 800};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_reports.clear();
        m_ended.clear();
        Drag(from, Steps(from, from + c.delta, c.frames));

        ASSERT_EQ(m_ended.size(), 1u);
        EXPECT_EQ(m_ended[0], c.expected);
        // One report per held frame after the press, one in the release frame, one in the next.
        ASSERT_EQ(m_reports.size(), static_cast<std::size_t>(c.frames + 2));
        EXPECT_EQ(m_reports.back().dots, c.delta);
        EXPECT_EQ(m_reports.back().direction, c.expected);
        // The release frame already carries the full displacement, because the finger lifts where
        // it was last held. A drag of 5 frames gives 7 reports, and the last two are equal.
        EXPECT_EQ(m_reports[m_reports.size() - 2].dots, c.delta);
        EXPECT_EQ(m_recognizer->GetSwipeState(), SwipeRecognizer::SwipeState::Released);
    }
}

TEST_F(SwipeTest, ReportsWhileHeldAndEndsOneFrameAfterTheRelease)
{
    Load();
    InputFeeder::PointerDown(0, {100, 100});
    Testing::StepFrames(1);
    EXPECT_TRUE(m_reports.empty());
    InputFeeder::PointerMove(0, {150, 110});
    Testing::StepFrames(1);
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(m_reports[0].dots, Vector2(50, 10));
    // Held without moving: reported again.
    Testing::StepFrames(1);
    EXPECT_EQ(m_reports.size(), 2u);
    // Lifts at a new position, so the release itself moves the swipe on to (100, 30), which is
    // Right.
    InputFeeder::PointerUp(0, {200, 130});
    Testing::StepFrames(1);
    EXPECT_EQ(m_reports.size(), 3u);
    // The end is held back for one frame after the release.
    EXPECT_TRUE(m_ended.empty());
    Testing::StepFrames(1);
    EXPECT_EQ(m_reports.size(), 4u);
    ASSERT_EQ(m_ended.size(), 1u);
    EXPECT_EQ(m_ended[0], EDirection::Right);
    // The start point is cleared with the end, and the idle frames below then produce neither
    // reports nor a second end.
    EXPECT_EQ(m_recognizer->FingerStart(), Vector2::Zero());
    Testing::StepFrames(3);
    EXPECT_EQ(m_ended.size(), 1u);
    EXPECT_EQ(m_reports.size(), 4u);
}

TEST_F(SwipeTest, UnitsAreShareOfTheScreenHeight)
{
    Screen::SetResolution(600, 1000);
    Load();
    Drag({100, 100}, {{140, 100}});
    ASSERT_FALSE(m_reports.empty());
    // 40 px of 1000 is a share of 0.04, reported as 0.98, which is 24.5 times the share. The width
    // of 600 plays no part.
    EXPECT_NEAR(m_reports.back().units.x, 0.98f, 1e-5f);
    EXPECT_NEAR(m_reports.back().units.y, 0.0f, 1e-6f);
}

TEST_F(SwipeTest, TallScreensIgnorePressesInTheGestureAreas)
{
    struct Case
    {
        const char* name;
        float y;
        bool reports;
    };
    const float height = 2436;
    // Pairs on either side of each limit. Heights are measured from the bottom of the screen, so
    // the top cases subtract from the full height.
    const Case cases[] = {
        {"150 px below the top", height - 150, false},
        {"250 px below the top", height - 250, true},
        {"90 px above the bottom", 90, false},
        {"110 px above the bottom", 110, true},
    };
    Screen::SetResolution(1125, 2436);
    Screen::SetDpi(400);
    Load();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_reports.clear();
        m_ended.clear();
        // The finger stays on the press point, so only where the press landed can decide the
        // outcome.
        Drag({500, c.y}, {{500, c.y}, {500, c.y}});
        EXPECT_EQ(!m_reports.empty(), c.reports);
        // An ignored press produces no reports, yet its release still ends once.
        EXPECT_EQ(m_ended.size(), 1u);
    }
}

TEST_F(SwipeTest, AResetWhileHeldStartsOverFromTheNextFrame)
{
    Load();
    InputFeeder::PointerDown(0, {100, 100});
    Testing::StepFrames(1);
    InputFeeder::PointerMove(0, {160, 100});
    Testing::StepFrames(1);
    m_recognizer->Reset();
    // The first frame after the reset takes (200, 100) as the new start.
    InputFeeder::PointerMove(0, {200, 100});
    Testing::StepFrames(1);
    m_reports.clear();
    InputFeeder::PointerMove(0, {200, 40});
    Testing::StepFrames(1);
    ASSERT_EQ(m_reports.size(), 1u);
    // Measured from the new start. From the old one at (100, 100) it would be (100, -60), and the
    // direction would be Right.
    EXPECT_EQ(m_reports[0].dots, Vector2(0, -60));
    EXPECT_EQ(m_reports[0].direction, EDirection::Down);
}

TEST_F(SwipeTest, AResetInTheReleaseFrameLeavesNothingToEnd)
{
    Load();
    InputFeeder::PointerDown(0, {100, 100});
    Testing::StepFrames(1);
    InputFeeder::PointerUp(0, {300, 100});
    Testing::StepFrames(1);
    // Falls between the release frame and the frame that would have sent the end event, so the
    // pending end is dropped.
    m_recognizer->Reset();
    Testing::StepFrames(2);
    EXPECT_TRUE(m_ended.empty());
}

// The function is static and needs no scene. Horizontal wins only when its size is strictly
// larger: (3, 2) is Right, but (2, 2) is Up. A vertical swipe is Up only for y above 0, hence Down
// for (0, 0).
TEST(SwipeDirection, TheLargerAxisWinsAndTiesAreVertical)
{
    EXPECT_EQ(SwipeRecognizer::GetSwipeDirection({3, 2}), EDirection::Right);
    EXPECT_EQ(SwipeRecognizer::GetSwipeDirection({-3, 2}), EDirection::Left);
    EXPECT_EQ(SwipeRecognizer::GetSwipeDirection({2, 2}), EDirection::Up);
    EXPECT_EQ(SwipeRecognizer::GetSwipeDirection({2, -2}), EDirection::Down);
    EXPECT_EQ(SwipeRecognizer::GetSwipeDirection({0, 0}), EDirection::Down);
}

} // namespace

/*
 * Checks the aiming guide against a field with only walls around it: where the first segment ends,
 * how the path continues after the reflection, and how the dots spread over both. Activate comes
 * before SetGuideAngle, which computes the path, and stepping frames then moves and places the
 * dots.
 */
#include <gtest/gtest.h>

#include "brick/game/scenes/PlayFieldBuilder.h"
#include "brick/game/tests/PlayFieldTestSupport.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"

namespace
{
using namespace BrickGameTests;
using Platform::Testing::StepFrames;
using Talvor::Guider;
using Talvor::PlayFieldBuilder;

// Angle 0 points straight up and positive angles lean left, which is why 80 degrees meets the wall
// at negative x.
TEST(Guider, TheFirstSegmentEndsWhereTheBallWouldTouchAndTheContinuationIsAtMostThree)
{
    FieldScene scene;
    scene.Play({EMPTY_ROW}, 1);
    Guider& guider = *scene.guider;
    EXPECT_EQ(guider.Dots().size(), 30u);
    const float guideY = guider.GetTransform().Position().y;
    guider.Activate();
    // Straight up to the top wall.
    guider.SetGuideAngle(0.0f);
    // The end point is the ball's centre at contact, so it lies one radius short of the wall's
    // inner face.
    const float expected = PlayFieldBuilder::WALL_INNER_TOP - guideY - PlayFieldBuilder::BALL_RADIUS;
    EXPECT_NEAR(guider.DistanceToReflect(), expected, 1e-3f);
    EXPECT_NEAR(guider.ReflectPosition().y, guideY + expected, 1e-3f);
    const Platform::Vector2 back = Talvor::DirectionOfAngle(guider.ReflectAngle());
    EXPECT_NEAR(back.x, 0.0f, 1e-4f) << "straight back down";
    EXPECT_NEAR(back.y, -1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(guider.DistanceFromReflect(), 3.0f);
    // Towards a side wall: the continuation runs until the other wall if nearer than 3.
    guider.SetGuideAngle(80.0f);
    EXPECT_NEAR(guider.ReflectPosition().x, -PlayFieldBuilder::WALL_INNER_X + PlayFieldBuilder::BALL_RADIUS,
                1e-3f);
    // A side wall mirrors the horizontal direction only, turning 80 into -80.
    EXPECT_NEAR(guider.ReflectAngle(), -80.0f, 0.01f);
    EXPECT_LE(guider.DistanceFromReflect(), 3.0f);
}

TEST(Guider, DotsSpacedHalfAUnitFlowWithTheOffsetAndAreThirtyAtMost)
{
    FieldScene scene;
    scene.Play({EMPTY_ROW}, 1);
    Guider& guider = *scene.guider;
    guider.Activate();
    guider.SetGuideAngle(0.0f);
    const float first = guider.DistanceToReflect();
    const float start = guider.PositionOffset();
    StepFrames(1, 0.02f);
    const float offset = guider.PositionOffset();
    EXPECT_NEAR(offset, start + 0.02f, 1e-5f);
    // Dots at offset, offset + 0.5, ... below the first distance, then down from the ghost.
    const int firstDots = static_cast<int>(std::floor((first - offset) / 0.5f)) + 1;
    // With an offset of 0.02, (3.0 - 0.02) / 0.5 is 5.96, which rounds down to 5 and gives 6 dots
    // with the one at the offset itself.
    const int secondDots = static_cast<int>(std::floor((3.0f - offset) / 0.5f)) + 1;
    EXPECT_EQ(guider.VisibleDots(), std::min(30, firstDots + secondDots));
    const Platform::Vector3 origin = guider.GetTransform().Position();
    EXPECT_NEAR(guider.Dots()[1]->GetTransform().Position().y, origin.y + 0.5f + offset, 1e-4f);
    // The offset restarts at 0 rather than wrapping.
    float before = guider.PositionOffset();
    // Stops just before the step that would carry the offset past 0.5.
    while (before + 0.02f <= 0.5f)
    {
        StepFrames(1, 0.02f);
        before = guider.PositionOffset();
    }
    StepFrames(1, 0.02f);
    // Compared exactly, because wrapping would leave a small remainder where a restart gives 0.
    EXPECT_EQ(guider.PositionOffset(), 0.0f);
    // Hidden, nothing is drawn.
    guider.Inactive();
    EXPECT_FALSE(guider.GetSceneObject().IsActiveSelf());
}

// Thirty dots half a unit apart cover 15 units, so a longer first segment leaves none for the
// continuation.
TEST(Guider, APathLongerThanFifteenUnitsUsesEveryDotOnItsFirstSegment)
{
    FieldScene scene;
    scene.Play({EMPTY_ROW}, 1);
    // A long corridor: move the top wall far up.
    Platform::SceneObject* top = Platform::SceneObject::Find("TopWall");
    top->GetTransform().SetPosition({0.0f, 30.0f, 0.0f});
    Guider& guider = *scene.guider;
    guider.Activate();
    guider.SetGuideAngle(0.0f);
    EXPECT_GT(guider.DistanceToReflect(), 15.0f);
    StepFrames(1, 0.02f);
    EXPECT_EQ(guider.VisibleDots(), 30);
    for (const auto& dot : guider.Dots())
    {
        EXPECT_NEAR(dot->GetTransform().Position().x, guider.GetTransform().Position().x, 1e-4f);
        // The last dot sits at 29 x 0.5 plus an offset of at most 0.5, so no higher than 15.
        EXPECT_LT(dot->GetTransform().Position().y, guider.GetTransform().Position().y + 15.1f);
    }
    // Nothing in reach: the path stays as it was.
    const float kept = guider.DistanceToReflect();
    const Platform::Vector3 ghost = guider.ReflectPosition();
    Platform::SceneObject::Find("LeftWall")->SetActive(false);
    top->SetActive(false);
    guider.SetGuideAngle(80.0f);
    // The angle is still updated even though the path is kept.
    EXPECT_FLOAT_EQ(guider.CurrentAngle(), 80.0f);
    EXPECT_FLOAT_EQ(guider.DistanceToReflect(), kept);
    EXPECT_EQ(guider.ReflectPosition(), ghost);
}

} // namespace

/*
 * Drives the Motion tween calls on scene objects and compares the results at frames worked out
 * from the durations. Each call starts a tween and returns an object on which ease, delay and
 * callbacks are set and from which its id is read. Nothing moves until the runner steps. The tests
 * also cover the ways a tween can end early: cancelling, a reset of the library and the
 * destruction of its object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Motion.h"
#include "platform/tween/Tweens.h"

using namespace Platform;

namespace
{
// Sixty frames make one second, so a tween of 0.5 s needs 30 of them.
void Frames(int n)
{
    Runner::Step(n, 1.0f / 60.0f);
}

SceneObject& Card(Vector3 at = Vector3::Zero())
{
    SceneObject* o = SceneObject::Create("card");
    o->GetTransform().SetPosition(at);
    return *o;
}
} // namespace

TEST(MotionTest, MoveUsesTheDefaultLinearEaseAndCompletes)
{
    SceneObject& card = Card();
    int completed = 0;
    Motion::Move(card, {2.0f, 4.0f, -1.0f}, 0.5f).SetOnComplete([&] { ++completed; });
    // 15 of 30 frames is half the time, and with a linear ease half the way: (1, 2, -0.5).
    Frames(15);
    EXPECT_EQ(card.GetTransform().Position(), Vector3(1.0f, 2.0f, -0.5f));
    Frames(15);
    EXPECT_EQ(card.GetTransform().Position(), Vector3(2.0f, 4.0f, -1.0f));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Motion::IsTweening(card));
}

TEST(MotionTest, EaseChosenByEnumShapesTheMove)
{
    SceneObject& card = Card();
    Motion::MoveLocalX(card, 1.0f, 1.0f).SetEase(Ease::InCubic);
    Frames(30);
    // Half the time cubed: 0.5 * 0.5 * 0.5 = 0.125.
    EXPECT_NEAR(card.GetTransform().LocalPosition().x, 0.125f, 1e-3f);
}

TEST(MotionTest, ValueTweensHandTheirValueToTheUpdateCallback)
{
    SceneObject& worm = Card();
    std::vector<float> weights;
    Color last;
    Motion::Value(worm, 100.0f, 75.0f, 0.1f)
        .SetEase(Ease::InOutSine)
        .SetOnUpdate([&](float w) { weights.push_back(w); });
    Motion::Value(worm, Color::Black(), Color::White(), 0.1f).SetOnUpdateColor([&](Color c) { last = c; });
    Frames(6);
    // 0.1 s is six frames with one update each. The first value is already below 100, so the start
    // value is not reported, while the end value is.
    ASSERT_EQ(weights.size(), 6u);
    EXPECT_LT(weights.front(), 100.0f);
    EXPECT_GT(weights.front(), 75.0f);
    EXPECT_FLOAT_EQ(weights.back(), 75.0f);
    EXPECT_EQ(last, Color::White());
}

TEST(MotionTest, CancelStopsWithoutCompletingUnlessAsked)
{
    SceneObject& a = Card();
    SceneObject& b = Card();
    int completed = 0;
    Motion::Move(a, {1.0f, 0.0f, 0.0f}, 1.0f).SetOnComplete([&] { ++completed; });
    Motion::DelayedCall(a, 0.5f, [&] { ++completed; });
    // The callbacks add 1, 10 or 100, so the final sum tells which of them ran.
    const int id = Motion::ScaleX(b, 0.0f, 0.04f).SetOnComplete([&] { completed += 10; }).Id();
    const int other = Motion::Move(b, {0.0f, 1.0f, 0.0f}, 1.0f).SetOnComplete([&] { completed += 100; }).Id();
    EXPECT_NE(id, other);
    // One frame is about 0.017 s, less than the 0.04 s of the scale tween, so that one is still
    // running when it is cancelled.
    Frames(1);
    // The move and the delayed call both belong to the object, hence 2.
    EXPECT_EQ(Motion::Cancel(a), 2);
    EXPECT_EQ(Motion::Cancel(id), 1);
    EXPECT_EQ(Motion::Cancel(b, other, true), 1) << "cancelling with completion jumps to the end";
    // Two seconds, past the end of all four, so a cancelled tween that still ran would change the
    // sum.
    Frames(120);
    EXPECT_EQ(completed, 100);
    EXPECT_EQ(b.GetTransform().Position(), Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_FALSE(Motion::IsTweening());
}

TEST(MotionTest, ResetStopsEveryTweenOfTheLibraryOnly)
{
    SceneObject& card = Card();
    bool called = false;
    Motion::Move(card, {1.0f, 0.0f, 0.0f}, 0.2f).SetOnComplete([&] { called = true; });
    Motion::DelayedCall(0.1f, [&] { called = true; });
    const Tween effects = Tweens::MoveY(card.GetTransform(), 1.0f, 0.2f);
    Motion::Reset();
    Frames(30);
    EXPECT_FALSE(called);
    // Being inactive could also mean it was stopped, so the position has to show that it reached
    // its end after 12 frames.
    EXPECT_TRUE(!effects.IsActive() && card.GetTransform().Position().y == 1.0f)
        << "the other library's tweens are not touched";
}

TEST(MotionTest, DelayedCallsRunOnGameTimeOrRealTime)
{
    int game = 0;
    int real = 0;
    Motion::DelayedCall(0.5f, [&] { ++game; });
    Motion::DelayedCall(0.5f, [&] { ++real; }).SetIgnoreTimeScale(true);
    Time::SetTimeScale(0.0f);
    // 40 frames are about 0.67 s, enough for a delay of 0.5 s if time runs.
    Frames(40);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1.0f);
    // The frozen frames did not count towards the delay, so the game call needs its 0.5 s from
    // here.
    Frames(40);
    EXPECT_EQ(game, 1);
}

TEST(MotionTest, TweensDieWithTheirObject)
{
    SceneObject& card = Card();
    card.AddComponent<SpriteRenderer>();
    bool called = false;
    Motion::Move(card, {1.0f, 0.0f, 0.0f}, 1.0f).SetOnComplete([&] { called = true; });
    Motion::Alpha(card, 0.0f, 1.0f).SetOnUpdate([&](float) { called = true; }).SetDelay(0.5f);
    Motion::Value(card, 0.0f, 1.0f, 1.0f).SetOnUpdate([&](float) { called = true; }).SetDelay(0.5f);
    Frames(1);
    Object::DestroyImmediate(&card);
    // Forgets the callbacks of the frame before the destruction, so only a later one can fail the
    // test.
    called = false;
    // 1.5 s covers the delay of 0.5 s and the whole second after it.
    Frames(90);
    EXPECT_FALSE(called);
    EXPECT_FALSE(Motion::IsTweening());
}

TEST(MotionTest, CompletionCanStartTheNextMoveOfTheSameObject)
{
    // The card flip: scale to 0, then back, with the side switched in between.
    SceneObject& card = Card();
    card.GetTransform().SetLocalScale({0.8f, 0.8f, 1.0f});
    bool flipped = false;
    bool settled = false;
    Motion::ScaleX(card, 0.0f, 0.04f)
        .SetOnComplete(
            [&]
            {
                flipped = true;
                // Starts a tween of the same object and axis from inside the first one's
                // completion. Clearing away the finished tween must not take the new one with it.
                Motion::ScaleX(card, 0.8f, 0.04f).SetOnComplete([&] { settled = true; });
            });
    // 0.04 s is 2.4 frames, so the tween ends in the third.
    Frames(3);
    EXPECT_TRUE(flipped);
    // Exactly zero, because the tween made during this frame has not moved yet.
    EXPECT_FLOAT_EQ(card.GetTransform().LocalScale().x, 0.0f);
    Frames(3);
    EXPECT_TRUE(settled);
    EXPECT_EQ(card.GetTransform().LocalScale(), Vector3(0.8f, 0.8f, 1.0f));
}

/*
 * Counts memory allocations while many tweens run and expects none per frame. The tweens of both
 * libraries loop without end, so none is made or finished during the measured frames.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Motion.h"
#include "platform/testing/AllocationCounter.h"
#include "platform/tween/Tweens.h"

using namespace Platform;

TEST(TweenSteadyStateTest, RunningTweensAllocateNothingPerFrame)
{
    for (int i = 0; i < 40; ++i)
    {
        SceneObject* o = SceneObject::Create("card");
        SpriteRenderer* sprite = o->AddComponent<SpriteRenderer>();
        Tweens::MoveX(o->GetTransform(), 5.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
        Tweens::Fade(*sprite, 0.0f, 0.3f).SetLoops(-1, LoopType::Yoyo);
        Tweens::PunchScale(o->GetTransform(), {0.2f, 0.2f, 0.2f}, 0.4f).SetLoops(-1);
        Motion::MoveLocalY(*o, 2.0f, 0.7f).SetLoops(-1, LoopType::Yoyo).SetOnUpdate([](float) {});
    }
    // Ten frames first, so that one-time work at the start of a tween falls outside the
    // measurement.
    Runner::Step(10);
    const long before = Testing::AllocationCount();
    Runner::Step(120);
    EXPECT_EQ(Testing::AllocationCount() - before, 0);

    // The counter itself works: making a tween with a callback does allocate.
    const long beforeCall = Testing::AllocationCount();
    // Sixteen ints make the capture larger than the space callback wrappers commonly keep inside
    // themselves, so storing it needs the heap. Without this check a counter stuck at one value
    // would pass the test above.
    Tweens::DelayedCall(1.0f, [big = std::array<int, 16>{}] { (void)big; });
    EXPECT_GT(Testing::AllocationCount() - beforeCall, 0);
}

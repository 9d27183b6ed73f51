#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Motion.h"
#include "platform/tween/Tweens.h"

// Counts heap allocations while a test asks for it.
namespace
{
std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};
} // namespace

void* operator new(std::size_t size)
{
    if (g_counting.load(std::memory_order_relaxed))
    {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* p = std::malloc(size == 0 ? 1 : size))
    {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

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
    Runner::Step(10);
    g_allocations = 0;
    g_counting = true;
    Runner::Step(120);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);

    // The counter itself works: making a tween with a callback does allocate.
    g_counting = true;
    Tweens::DelayedCall(1.0f, [big = std::array<int, 16>{}] { (void)big; });
    g_counting = false;
    EXPECT_GT(g_allocations.load(), 0);
}

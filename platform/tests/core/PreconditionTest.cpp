/*
 * Breaks runtime usage rules on purpose and expects the matching message: a child index out of
 * range, a copy begun inside a copy, and a frame begun inside a frame. The two helper behaviours
 * re-enter the runtime from their own callbacks. Where PRECONDITIONS_STOP is false the program
 * goes on after the message, so the tests then also check what the refused call left behind.
 */
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/Precondition.h"

using namespace Platform;
using Platform::Testing::PRECONDITIONS_STOP;

namespace
{
// Copies another object while it is itself being copied.
class CopiesWhileCopied : public Behaviour
{
public:
    Handle<SceneObject> other;
    SceneObject* copyOfOther{nullptr};
    CopiesWhileCopied() = default;
    CopiesWhileCopied(const CopiesWhileCopied& source) : Behaviour(source), other(source.other)
    {
        // Dereferences the source's handle, so `other` must be set before the original is copied.
        copyOfOther = SceneObject::Instantiate(*source.other);
    }
};

// Runs a frame from inside a frame.
class FramesInsideAFrame : public Behaviour
{
public:
    int frames{0};
    void OnFrame() override
    {
        // Nests on the first call only; without the count, an inner frame that did run would call
        // this hook again without end.
        if (++frames == 1)
        {
            Runtime::Frame(1.0f / 60.0f);
        }
    }
};
} // namespace

TEST(PreconditionDeathTest, ChildIndexOutOfRange)
{
    SceneObject* root = SceneObject::Create("root");
    SceneObject::Create("child", &root->GetTransform());
    // The root has one child, so 0 is the sole valid index: -1 lies below it, 1 just past the end
    // and 7 well past.
    for (const int index : {-1, 1, 7})
    {
        // Starts non-null, so a null afterwards must come from the refused call.
        Transform* child = &root->GetTransform();
        EXPECT_PRECONDITION_BROKEN(child = root->GetTransform().GetChild(index), "Child index out of range");
        if (!PRECONDITIONS_STOP)
        {
            EXPECT_EQ(child, nullptr) << index;
        }
    }
}

TEST(PreconditionDeathTest, CopyFromInsideACopy)
{
    SceneObject* other = SceneObject::Create("other");
    SceneObject* original = SceneObject::Create("original");
    original->AddComponent<CopiesWhileCopied>()->other = other;
    SceneObject* copy = nullptr;
    EXPECT_PRECONDITION_BROKEN(copy = SceneObject::Instantiate(*original),
                               "while another copy is being made");
    if (!PRECONDITIONS_STOP)
    {
        // The outer copy is made; the inner one is refused.
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetComponent<CopiesWhileCopied>()->copyOfOther, nullptr);
    }
}

TEST(PreconditionDeathTest, FrameFromInsideAFrame)
{
    auto* behaviour = SceneObject::Create("framer")->AddComponent<FramesInsideAFrame>();
    const int before = 0;
    EXPECT_PRECONDITION_BROKEN(Runner::Step(1), "A frame cannot run inside another frame");
    if (!PRECONDITIONS_STOP)
    {
        // The inner frame did not run: one frame hook, and the next frame runs normally.
        EXPECT_EQ(behaviour->frames, before + 1);
        // The count is already past 1, so the hook does not nest again.
        Runner::Step(1);
        EXPECT_EQ(behaviour->frames, before + 2);
    }
}

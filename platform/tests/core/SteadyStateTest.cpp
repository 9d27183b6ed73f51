/*
 * Checks that frames, activation and reparenting stop using the heap once their storage has grown.
 * SteadyAllocations runs a piece of work three times to warm up, then returns the allocations made
 * during ten more runs, and the case expects 0 for each kind of work.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/AllocationCounter.h"

using namespace Platform;

namespace
{
// Fills in the physics, frame and late-frame hooks, so a stepped frame has calls to make in all
// three.
class Spinner : public Behaviour
{
public:
    float angle{0.0f};
    void OnPhysicsStep() override { angle += 1.0f; }
    void OnFrame() override { angle *= 0.5f; }
    void OnLateFrame() override { angle -= 0.25f; }
};

// Heap allocations of `work` once it has run a few times (lists have grown to what it needs).
long SteadyAllocations(const std::function<void()>& work)
{
    for (int i = 0; i < 3; ++i)
    {
        work();
    }
    // Read after the warm-up, so growth in the first three runs is not counted.
    const long before = Testing::AllocationCount();
    for (int i = 0; i < 10; ++i)
    {
        work();
    }
    return Testing::AllocationCount() - before;
}
} // namespace

TEST(SteadyState, FramesActivationAndParentingAllocateNothingOnceWarm)
{
    SceneObject* holder = SceneObject::Create("holder");
    SceneObject* other = SceneObject::Create("other");
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 50; ++i)
    {
        SceneObject* o = SceneObject::Create("spinner", &holder->GetTransform());
        o->AddComponent<Spinner>();
        // The child makes a subtree of two: 50 objects with 50 children give 100 spinners, and
        // switching a parent has to reach below it.
        SceneObject::Create("child", &o->GetTransform())->AddComponent<Spinner>();
        objects.push_back(o);
    }
    struct Case
    {
        const char* work;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"frames with hooks", [] { Runner::Step(1, 0.02f); }},
        {"deactivating and activating objects with children",
         [&]
         {
             for (SceneObject* o : objects)
             {
                 o->SetActive(false);
                 o->SetActive(true);
             }
         }},
        {"deactivating and activating their parent",
         [&] { holder->SetActive(false), holder->SetActive(true); }},
        {"moving objects to another parent and back",
         [&]
         {
             // A run ends with the objects back under holder, so the next one starts from the same
             // parents and needs no more room.
             for (SceneObject* o : objects)
             {
                 o->GetTransform().SetParent(&other->GetTransform());
                 o->GetTransform().SetParent(&holder->GetTransform());
             }
         }},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(SteadyAllocations(c.run), 0) << c.work;
    }
}

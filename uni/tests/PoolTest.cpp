/*
 * These tests follow pooled copies of a model through their life: made inactive under the pool,
 * handed out active, returned, and handed out again. Free copies sit on a stack, and the pool
 * makes a new copy, raising its size, when the stack yields nothing usable. A per-copy "destroyed"
 * flag decides whether a return is accepted, and popped entries are checked before they are handed
 * out. The remaining cases cover a pool without a model and an instance without a pool.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/testing/TestScene.h"
#include "uni/pool/Pool.h"
#include "uni/pool/PoolInstance.h"

using namespace UniPool;
using Platform::Handle;
using Platform::LogCapture;
using Platform::LogLevel;
using Platform::SceneObject;
using Platform::Vector3;

namespace
{
// Counts how often the return hook runs, so tests can tell an accepted return from a repeated one.
struct Item : PoolInstance
{
    int returns{0};
    void OnDestroy_Pool() override { ++returns; }
};

struct ItemPool : Pool<Item>
{
};

// A pool at (5, 0, 0) with a model that is placed elsewhere in the scene.
struct PoolFixture : ::testing::Test
{
    Item* model{nullptr};
    ItemPool* pool{nullptr};

    // Each test calls this first, since model and pool are null until then. The copies exist as
    // soon as it returns, with no frame step needed.
    void Build(int size)
    {
        SceneObject* modelObject = SceneObject::Create("Ball");
        modelObject->GetTransform().SetLocalPosition({0.0f, 3.0f, 0.0f});
        model = modelObject->AddComponent<Item>();
        SceneObject* poolObject = SceneObject::Create("BallPool");
        poolObject->GetTransform().SetLocalPosition({5.0f, 0.0f, 0.0f});
        // The model and size are handed over in the callback because the pool uses them while it
        // is being added; set afterwards, they would come too late for the initial copies.
        pool = poolObject->AddComponentWith<ItemPool>(
            [&](ItemPool& p)
            {
                p.model = model;
                p.size = size;
            });
    }
    bool IsChildOfPool(const Item& item) const
    {
        return item.GetTransform().Parent() == &pool->GetTransform();
    }
};
} // namespace

TEST_F(PoolFixture, SetUpPutsTheModelAsideAndLeavesSizeCopiesFreeUnderThePool)
{
    Build(3);
    EXPECT_FALSE(model->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(model->CanDestroy());
    EXPECT_EQ(pool->size, 3);
    EXPECT_EQ(pool->FreeCount(), 3);
    ASSERT_EQ(pool->GetTransform().ChildCount(), 3);
    for (int i = 0; i < 3; ++i)
    {
        const SceneObject& copy = pool->GetTransform().GetChild(i)->GetSceneObject();
        const Item* item = copy.GetComponent<Item>();
        ASSERT_NE(item, nullptr);
        // The children are copies only; the model itself is not counted among them.
        EXPECT_NE(item, model);
        EXPECT_FALSE(copy.IsActiveSelf());
        EXPECT_TRUE(item->PoolInstanceIsDestroyed());
        EXPECT_EQ(item->GetPool(), pool);
        // The model stands at (0, 3, 0), so a zero local position shows that a copy does not keep
        // the model's placement.
        EXPECT_EQ(item->GetTransform().LocalPosition(), Vector3::Zero());
    }
}

TEST_F(PoolFixture, AnEmptyPoolMakesItsFirstCopyOnRequestAndCountsSizeUp)
{
    Build(0);
    EXPECT_EQ(pool->GetTransform().ChildCount(), 0);
    Item* first = pool->CreatePoolInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pool->size, 1);
    EXPECT_TRUE(IsChildOfPool(*first));
    EXPECT_TRUE(first->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(first->CanDestroy());
    // The first copy is still in use, so the stack is empty again and a second one must be made.
    Item* second = pool->CreatePoolInstance();
    EXPECT_NE(second, first);
    EXPECT_EQ(pool->size, 2);
}

TEST_F(PoolFixture, TakingReturningAndTakingAgainYieldsTheSameCopyAtThePoolsOrigin)
{
    Build(1);
    Item* taken = pool->CreatePoolInstance();
    ASSERT_NE(taken, nullptr);
    EXPECT_FALSE(taken->PoolInstanceIsDestroyed());
    // The caller moves it somewhere else, as the game's factories do.
    SceneObject* elsewhere = SceneObject::Create("Level");
    taken->GetTransform().SetParent(&elsewhere->GetTransform());
    taken->GetTransform().SetPosition({-2.0f, 7.0f, 0.0f});
    // The hook count is compared as a difference, so whatever the copy counted while the pool was
    // being filled does not matter.
    const int returnsBefore = taken->returns;

    taken->DestroyPoolInstance();
    EXPECT_EQ(taken->returns, returnsBefore + 1);
    EXPECT_FALSE(taken->GetSceneObject().IsActiveSelf());
    // Returning undoes the caller's change of parent, so the copy does not go away with the level
    // it was placed in.
    EXPECT_TRUE(IsChildOfPool(*taken));
    EXPECT_EQ(pool->FreeCount(), 1);

    Item* again = pool->CreatePoolInstance();
    EXPECT_EQ(again, taken);
    EXPECT_EQ(pool->size, 1);
    EXPECT_TRUE(again->GetSceneObject().IsActiveSelf());
    // The position set by the caller is gone: a zero local position under the pool means (5, 0, 0)
    // in the world.
    EXPECT_EQ(again->GetTransform().Position(), Vector3(5.0f, 0.0f, 0.0f));
}

TEST_F(PoolFixture, FreeCopiesAreReusedLastReturnedFirst)
{
    Build(0);
    Item* a = pool->CreatePoolInstance();
    Item* b = pool->CreatePoolInstance();
    a->DestroyPoolInstance();
    b->DestroyPoolInstance();
    // b was returned last and lies on top of the stack. The size stays at 2 because neither
    // request needs a new copy.
    EXPECT_EQ(pool->CreatePoolInstance(), b);
    EXPECT_EQ(pool->CreatePoolInstance(), a);
    EXPECT_EQ(pool->size, 2);
}

TEST_F(PoolFixture, TheModelIsNeverHandedOutNorTakenBack)
{
    Build(2);
    // A return of the model is refused. On the stack it could be handed out, and later copies
    // would be made from an object in use.
    pool->DestroyPoolInstance(*model);
    EXPECT_EQ(pool->FreeCount(), 2);
    EXPECT_FALSE(model->GetSceneObject().IsActiveSelf());
    std::set<Item*> handedOut;
    // Four requests against two free copies take both from the stack and then make two more; the
    // set's size shows that they are all different.
    for (int i = 0; i < 4; ++i)
    {
        handedOut.insert(pool->CreatePoolInstance());
    }
    EXPECT_EQ(handedOut.size(), 4u);
    EXPECT_EQ(handedOut.count(model), 0u);
    EXPECT_EQ(handedOut.count(nullptr), 0u);
}

TEST_F(PoolFixture, ARepeatedReturnChangesNothingButTellsListenersAgain)
{
    Build(0);
    Item* item = pool->CreatePoolInstance();
    int told = 0;
    item->onDestroyPoolInstance.Add([&] { ++told; });
    item->DestroyPoolInstance();
    item->DestroyPoolInstance();
    // The listeners run on both requests, but the hook and the push onto the stack happen only
    // while the copy is not yet marked as destroyed.
    EXPECT_EQ(told, 2);
    EXPECT_EQ(item->returns, 1);
    EXPECT_EQ(pool->FreeCount(), 1);
}

// A copy revived by hand while it sat free is returned a second time, so it stands twice on the
// stack: handing it out again would give one object to two users.
TEST_F(PoolFixture, ACopyStillInUseIsNeverHandedOutAgain)
{
    Build(0);
    Item* a = pool->CreatePoolInstance();
    a->DestroyPoolInstance();
    // Clearing the flag by hand lets the second return through, which pushes the same object again
    // and gives a free count of 2 for one copy.
    a->SetPoolInstanceIsDestroyed(false);
    a->DestroyPoolInstance();
    ASSERT_EQ(pool->FreeCount(), 2);

    EXPECT_EQ(pool->CreatePoolInstance(), a);
    LogCapture log;
    // The second entry for a is popped while a is active, so it is logged and dropped. The stack
    // is then empty, and a new copy raises the size from 1 to 2.
    Item* next = pool->CreatePoolInstance();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Pop an active object : Ball"));
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, a);
    EXPECT_EQ(pool->size, 2);
    // The copy in use goes back to the stack when its user returns it.
    a->DestroyPoolInstance();
    EXPECT_EQ(pool->CreatePoolInstance(), a);
}

TEST_F(PoolFixture, ACopyDestroyedWhileFreeIsSkipped)
{
    Build(2);
    // Taking a copy and returning it puts a known one on top of the stack, so the next request
    // meets it first.
    Item* top = pool->CreatePoolInstance();
    top->DestroyPoolInstance();
    // The raw pointer cannot be used once the object is gone, whereas the handle turns false.
    const Handle<Item> destroyed = top;
    Platform::Object::DestroyImmediate(&top->GetSceneObject());
    ASSERT_FALSE(destroyed);
    Item* next = pool->CreatePoolInstance();
    ASSERT_NE(next, nullptr);
    // The dead entry is passed over and the other free copy serves the request, so nothing new is
    // made. The size is not lowered for the lost copy.
    EXPECT_EQ(pool->size, 2);
}

TEST(PoolWithoutModel, LogsAndHandsOutNothing)
{
    LogCapture log;
    ItemPool* pool =
        SceneObject::Create("EmptyPool")->AddComponentWith<ItemPool>([](ItemPool& p) { p.size = 2; });
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no model"));
    EXPECT_EQ(pool->CreatePoolInstance(), nullptr);
    // A request that fails leaves the size alone; it is not counted up as it would be for a real
    // copy.
    EXPECT_EQ(pool->size, 2);
}

TEST(PoolInstanceWithoutPool, IsDestroyedByItsReturnRequest)
{
    Item* placed = SceneObject::Create("Placed")->AddComponent<Item>();
    // The handle is what can still be asked after the object has been destroyed.
    const Handle<Item> handle = placed;
    int told = 0;
    placed->onDestroyPoolInstance.Add([&] { ++told; });
    placed->DestroyPoolInstance();
    EXPECT_EQ(told, 1);
    // Listeners have already been told by this point, while the object's destruction is checked
    // only after a frame has passed.
    Platform::Testing::StepFrames(1);
    EXPECT_FALSE(handle);
}

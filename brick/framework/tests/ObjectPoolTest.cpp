/*
 * Drives the object pool through its static spawn and return calls and checks the counts, names,
 * hierarchy and callbacks that result. The first spawn makes the manager if there is none, and
 * each template gets a cache whose instances are numbered in the order they are made. A returned
 * instance goes idle under the cache's group and is the first to be handed out again. Callbacks
 * land in a journal shared by the tests, and a frame is stepped before a test checks that a
 * destroyed object is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brick/framework/Scene.h"
#include "brick/framework/pool/IReusableObject.h"
#include "brick/framework/pool/ObjectPoolManager.h"
#include "brick/framework/tests/FrameworkTestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/AllocationCounter.h"
#include "platform/testing/TestScene.h"

namespace
{
using Platform::Handle;
using Platform::Quaternion;
using Platform::SceneObject;
using Platform::Vector3;
using Platform::Testing::StepFrames;
using Qel::ObjectPoolManager;
using Strings = std::vector<std::string>;

constexpr std::string_view BALL_PATH = "Test/Ball";
constexpr std::string_view NOT_MANAGED = "Not managed object - ";

// What the pooled instances were told, and whether they were active then. Cleared per test.
Strings g_journal;

// Journals the two reuse callbacks and the two enable hooks in one list, so a test can compare
// their order as well as their number.
class Reusable : public Platform::Behaviour, public Qel::Internal::IReusableObject
{
public:
    void OnActiveReusable() override { Note("active"); }
    void OnInactiveResuable() override { Note("inactive"); }
    void OnEnabled() override { Note("enabled"); }
    void OnDisabled() override { Note("disabled"); }

private:
    void Note(const char* what)
    {
        // The active flag is read at the moment of the call. "inactive on" therefore means the
        // callback came before deactivation, and "disabled off" that the hook came after it.
        g_journal.push_back(std::string(what) + (GetSceneObject().IsActiveSelf() ? " on" : " off"));
    }
};

// A component the ball template does not carry.
class Marker : public Platform::Component
{
};

class ObjectPoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_journal.clear();
        Platform::Resources::RegisterTemplate(BALL_PATH,
                                              []
                                              {
                                                  SceneObject* ball = SceneObject::Create("Ball");
                                                  ball->AddComponent<Reusable>();
                                                  return ball;
                                              });
        // Several tests compare the whole journal, so loading the template must not leave entries
        // of its own in it.
        ball = Platform::Resources::LoadTemplate(BALL_PATH);
    }

    static SceneObject* Spawn(const SceneObject* tmpl)
    {
        return ObjectPoolManager::InstantiateWithPool(tmpl);
    }
    // Neither the manager nor the cache is checked for null, so the template must have been
    // spawned or warmed up before this is called.
    static const Qel::Internal::ObjectCache& CacheOf(const SceneObject& tmpl)
    {
        return *ObjectPoolManager::Instance()->FindCache(tmpl);
    }

    SceneObject* ball{nullptr};
};

TEST_F(ObjectPoolTest, FirstSpawnMakesThePoolTheCacheAndTheFirstInstance)
{
    // Has to be in place before the first spawn, because that call logs the warning about the
    // absent manager.
    Platform::LogCapture capture;
    SceneObject* first = Spawn(ball);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Warning, "Invalid instance - Qel.ObjectPoolManager"));
    ASSERT_TRUE(ObjectPoolManager::IsValidInstance());
    EXPECT_EQ(ObjectPoolManager::Instance()->GetName(), ObjectPoolManager::OBJECT_NAME);
    // Not initialised yet: the group stands at the top level.
    EXPECT_EQ(ObjectPoolManager::Instance()->RootTransform(), nullptr);

    // Held by reference, so the counts read after the second spawn are the current ones.
    const auto& cache = CacheOf(*ball);
    EXPECT_EQ(first->GetName(), "Ball_0");
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_EQ(cache.Group()->GetName(), "Ball");
    EXPECT_EQ(cache.Group()->GetTransform().Parent(), nullptr);
    EXPECT_EQ(cache.UsedCount(), 1);
    EXPECT_EQ(cache.AvailableCount(), 0);
    EXPECT_FALSE(cache.IsInvalid());

    SceneObject* second = Spawn(ball);
    EXPECT_EQ(second->GetName(), "Ball_1");
    EXPECT_EQ(cache.UsedCount(), 2);
    EXPECT_EQ(ObjectPoolManager::Instance()->ActivatedCount(), 2);
}

TEST_F(ObjectPoolTest, GrowsToTheLargestNumberInUseAndReusesTheLastReturnedFirst)
{
    std::vector<SceneObject*> out;
    for (int i = 0; i < 5; ++i)
    {
        out.push_back(Spawn(ball));
    }
    const auto& cache = CacheOf(*ball);
    // Counts the instances ever made, which is also the number the next one gets. Returning
    // instances does not lower it.
    EXPECT_EQ(cache.CacheIndex(), 5);
    for (SceneObject* instance : out)
    {
        ObjectPoolManager::DestroyWithPool(instance);
    }
    // True when no instance is out, however many are idle: here none is used and five wait.
    EXPECT_TRUE(cache.IsInvalid());
    EXPECT_EQ(cache.AvailableCount(), 5);

    // Returned A then B: B comes out first.
    SceneObject* a = Spawn(ball);
    SceneObject* b = Spawn(ball);
    ObjectPoolManager::DestroyWithPool(a);
    ObjectPoolManager::DestroyWithPool(b);
    EXPECT_EQ(Spawn(ball), b);
    EXPECT_EQ(Spawn(ball), a);

    // With a and b out, three of the five instances are idle. These spawns use them up, and the
    // one after the loop has to make the sixth.
    for (int i = 0; i < 3; ++i)
    {
        Spawn(ball);
    }
    EXPECT_EQ(cache.CacheIndex(), 5) << "five at once were out before: no new instance";
    Spawn(ball);
    EXPECT_EQ(cache.CacheIndex(), 6);
    EXPECT_EQ(cache.UsedCount(), 6);
}

TEST_F(ObjectPoolTest, SpawnPlacesAndReturnResetsUnderTheGroup)
{
    SceneObject* other = SceneObject::Create("Elsewhere");
    other->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    const Quaternion turned = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    SceneObject* instance = ObjectPoolManager::InstantiateWithPool(ball, {1.0f, 2.0f, 3.0f}, turned);
    EXPECT_EQ(instance->GetTransform().Position(), Vector3(1.0f, 2.0f, 3.0f));
    // Compared as an angle with a tolerance, since rotation arithmetic leaves small float errors.
    EXPECT_NEAR(Quaternion::Angle(instance->GetTransform().Rotation(), turned), 0.0f, 1e-3f);
    EXPECT_EQ(g_journal, (Strings{"enabled on", "disabled off", "active off", "enabled on"}))
        << "created active and put away; told before it is activated";

    // A foreign parent and a scale of 2 give the return something to undo. Without them the parent
    // and scale checks below would pass even if nothing were reset.
    instance->GetTransform().SetParent(&other->GetTransform());
    instance->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    // Drops the entries of the spawn so that only the return is compared.
    g_journal.clear();
    ObjectPoolManager::DestroyWithPool(instance);
    EXPECT_EQ(g_journal, (Strings{"inactive on", "disabled off"})) << "told before it is deactivated";

    const Platform::Transform& t = instance->GetTransform();
    EXPECT_FALSE(instance->IsActiveSelf());
    EXPECT_EQ(t.Parent(), &CacheOf(*ball).Group()->GetTransform());
    EXPECT_EQ(t.LocalPosition(), Vector3::Zero());
    EXPECT_EQ(t.LocalScale(), Vector3::One());
    EXPECT_EQ(t.LocalRotation(), Quaternion::Identity());
}

TEST_F(ObjectPoolTest, NothingToSpawnOrNoPoolToReturnTo)
{
    // The null spawns must stay ahead of any real one in this test, as a real spawn would make the
    // manager that is checked to be absent.
    EXPECT_EQ(Spawn(nullptr), nullptr);
    EXPECT_EQ(ObjectPoolManager::InstantiateWithPool<Reusable>(nullptr), nullptr);
    ObjectPoolManager::InstantiateVfxWithColor(nullptr, {}, Platform::Color::White());
    EXPECT_FALSE(ObjectPoolManager::IsValidInstance()) << "a missing template makes no pool manager";

    SceneObject* loose = SceneObject::Create("Loose");
    ObjectPoolManager::DestroyWithPool(loose);
    // A requested destruction may only show after a frame, so survival means nothing until one has
    // passed.
    StepFrames(1);
    const Handle<SceneObject> kept(loose);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->IsActiveSelf());
}

TEST_F(ObjectPoolTest, StrangersAreLoggedAndDestroyed)
{
    SceneObject* inUse = Spawn(ball);
    // A handle turns empty when its object is destroyed, so it can still be tested after the frame
    // step, where a raw pointer would dangle.
    const Handle<SceneObject> stranger(SceneObject::Create("Stranger"));
    // A copy of a pooled instance carries a helper but belongs to no cache.
    const Handle<SceneObject> copy(SceneObject::Instantiate(*inUse));
    Platform::LogCapture capture;
    ObjectPoolManager::DestroyWithPool(stranger.Get());
    ObjectPoolManager::DestroyWithPool(copy.Get());
    EXPECT_EQ(BrickTests::LinesWith(capture, {NOT_MANAGED}).size(), 2u);
    EXPECT_TRUE(capture.Contains(std::string(NOT_MANAGED) + "Stranger"));
    StepFrames(1);
    EXPECT_FALSE(stranger);
    EXPECT_FALSE(copy);
    // Turning the two strangers away must leave the count of the real instance alone.
    EXPECT_EQ(CacheOf(*ball).UsedCount(), 1);
}

TEST_F(ObjectPoolTest, ASecondReturnIsLoggedAndTheInstanceIsHandedOutOnce)
{
    SceneObject* a = Spawn(ball);
    ObjectPoolManager::DestroyWithPool(a);
    // Removes the entries of the first, valid return, so that anything found later comes from the
    // second.
    g_journal.clear();
    Platform::LogCapture capture;
    ObjectPoolManager::DestroyWithPool(a);
    EXPECT_TRUE(capture.Contains(std::string(NOT_MANAGED) + "Ball_0"));
    EXPECT_TRUE(g_journal.empty()) << "no second reuse call";
    StepFrames(2);

    const Handle<SceneObject> kept(a);
    ASSERT_TRUE(kept) << "still idle in its cache";
    EXPECT_EQ(CacheOf(*ball).AvailableCount(), 1);
    // If the second return had stored the instance twice, the spawn after this one would give the
    // same object to a second user. It has to make Ball_1 instead.
    EXPECT_EQ(Spawn(ball), a);
    SceneObject* next = Spawn(ball);
    EXPECT_NE(next, a);
    EXPECT_EQ(next->GetName(), "Ball_1");
}

TEST_F(ObjectPoolTest, AnIdleInstanceDestroyedBySomeoneElseIsNeverHandedOut)
{
    SceneObject* a = Spawn(ball);
    ObjectPoolManager::DestroyWithPool(a);
    // No frame is stepped before the next spawn, so the cache has to notice an instance whose
    // destruction was requested in this very frame.
    Platform::Object::Destroy(a);
    SceneObject* sameFrame = Spawn(ball);
    EXPECT_NE(sameFrame, a);
    EXPECT_EQ(sameFrame->GetName(), "Ball_1");
}

TEST_F(ObjectPoolTest, TypedSpawnGivesTheComponentOrDestroysTheInstance)
{
    Reusable* reusable = ObjectPoolManager::InstantiateWithPool<Reusable>(ball, {0.0f, 5.0f, 0.0f});
    ASSERT_NE(reusable, nullptr);
    EXPECT_EQ(reusable->GetTransform().Position(), Vector3(0.0f, 5.0f, 0.0f));

    Platform::LogCapture capture;
    // The ball has no Marker. The spawn makes Ball_1, since Ball_0 is still out, finds the
    // component missing, logs one line with the name, destroys the instance and returns null.
    EXPECT_EQ(ObjectPoolManager::InstantiateWithPool<Marker>(ball), nullptr);
    EXPECT_EQ(BrickTests::LinesWith(capture, {"Ball_1"}).size(), 1u);
    const auto& cache = CacheOf(*ball);
    EXPECT_EQ(cache.UsedCount(), 1) << "the one without the component is not counted as out";
    // Lets the destruction finish before the search by name.
    StepFrames(1);
    EXPECT_EQ(SceneObject::Find("Ball_1"), nullptr);
    // Number 1 stays used up although its instance is gone, so the next one made is Ball_2.
    EXPECT_EQ(ObjectPoolManager::InstantiateWithPool<Reusable>(ball)->GetSceneObject().GetName(), "Ball_2");
}

TEST_F(ObjectPoolTest, WarmUpGivesEachTemplateOneIdleInstanceUnderThePool)
{
    SceneObject* holder = SceneObject::Create("Pool");
    // A manager placed in the scene by hand takes the role of the one a first spawn would make.
    auto* pool = holder->AddComponentWith<ObjectPoolManager>(
        [&](ObjectPoolManager& p) {
            // Warm-up has to get past the null entry and still prepare the ball.
            p.m_preInstantiates = {ball, nullptr};
        });
    // Sets the root transform and runs the warm-up. After this the groups hang under the manager's
    // object, whereas a manager made by a spawn keeps them at the top level.
    Qel::Scene::InitializeSingleton();

    EXPECT_EQ(pool->RootTransform(), &holder->GetTransform());
    const auto* cache = pool->FindCache(*ball);
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->AvailableCount(), 1);
    EXPECT_TRUE(cache->IsInvalid());
    EXPECT_EQ(cache->Group()->GetTransform().Parent(), &holder->GetTransform());
    // Warm-up is a complete spawn followed by a return: the first four entries are those of a
    // first spawn, the last two those of a return.
    EXPECT_EQ(g_journal, (Strings{"enabled on", "disabled off", "active off", "enabled on", "inactive on",
                                  "disabled off"}));
}

TEST_F(ObjectPoolTest, DestroyingThePoolDestroysEverythingItMade)
{
    const Handle<SceneObject> out(Spawn(ball));
    SceneObject* other = SceneObject::Create("Elsewhere");
    // Moved out of the pool's hierarchy, so destroying the group's children alone would miss it.
    // The manager must also destroy instances that are out under another parent.
    out->GetTransform().SetParent(&other->GetTransform());
    const Handle<SceneObject> idle(Spawn(ball));
    ObjectPoolManager::DestroyWithPool(idle.Get());
    // Taken while the manager is alive, because CacheOf goes through it.
    const Handle<SceneObject> group(CacheOf(*ball).Group());

    Platform::LogCapture capture;
    Platform::Object::Destroy(&ObjectPoolManager::Instance()->GetSceneObject());
    StepFrames(1);
    EXPECT_FALSE(out);
    EXPECT_FALSE(idle);
    EXPECT_FALSE(group);
    EXPECT_TRUE(capture.Contains(std::string("Destroyed singletone - ") +
                                 std::string(ObjectPoolManager::OBJECT_NAME)));
    // The foreign parent was not made by the pool and must outlive the instance it held.
    EXPECT_NE(SceneObject::Find("Elsewhere"), nullptr);
}

} // namespace

// Brings the cache to its full size first and then requires that further rounds of spawning,
// returning and stepping a frame make no allocation at all.
TEST_F(ObjectPoolTest, SpawningAndReturningAllocatesNothingOnceTheCacheHasGrown)
{
    // A ball told of its reuse, with a sprite and a child, as the brick game pools them.
    struct Quiet : Platform::Behaviour, Qel::Internal::IReusableObject
    {
        // A plain counter in place of the journal, whose strings would allocate and spoil the
        // measurement.
        int uses{0};
        void OnActiveReusable() override { ++uses; }
        void OnInactiveResuable() override {}
    };
    constexpr std::string_view QUIET_PATH = "Test/QuietBall";
    Platform::Resources::RegisterTemplate(
        QUIET_PATH,
        []
        {
            SceneObject* quiet = SceneObject::Create("Quiet");
            quiet->AddComponent<Quiet>();
            quiet->AddComponent<Platform::SpriteRenderer>();
            SceneObject::Create("Shadow", &quiet->GetTransform())->AddComponent<Platform::SpriteRenderer>();
            return quiet;
        });
    const SceneObject* tmpl = Platform::Resources::LoadTemplate(QUIET_PATH);
    // Sized once, before counting starts, so storing the instances never grows the vector.
    std::vector<SceneObject*> out(20);
    const auto round = [&]
    {
        for (std::size_t i = 0; i < out.size(); ++i)
        {
            out[i] = ObjectPoolManager::InstantiateWithPool(tmpl, Vector3(static_cast<float>(i), 0.0f, 0.0f));
        }
        for (SceneObject* instance : out)
        {
            ObjectPoolManager::DestroyWithPool(instance);
        }
        // Keeps the work of a frame inside the measured part.
        StepFrames(1);
    };
    // The first round makes the twenty instances. The second already runs on reused ones, so
    // whatever grows on first reuse has grown before the count is read.
    round();
    round();
    const long before = Platform::Testing::AllocationCount();
    for (int i = 0; i < 5; ++i)
    {
        round();
    }
    EXPECT_EQ(Platform::Testing::AllocationCount() - before, 0);
    // All twenty are out at once in each round, so every instance is used once per round in
    // whatever order it comes back: 2 rounds before the count plus 5 measured make 7.
    EXPECT_EQ(out.front()->GetComponent<Quiet>()->uses, 7);
}

/*
 * Checks how the two singleton bases register an instance, treat a duplicate, seek a missing one
 * and let go of a destroyed one. Three small component types stand in as subjects: one bound to
 * its scene, one that persists across loads, and one built on the prefab base. The tests build
 * scenes through Testing::LoadScene, then compare GetInstance, awake counts and captured log
 * lines. Created hooks run after the build callback, and destruction takes effect when a frame is
 * stepped, so where a check stands relative to those two points matters.
 */
#include <gtest/gtest.h>

#include "helpers/PrefabSingleton.h"
#include "helpers/SceneSingleton.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/testing/TestScene.h"

using namespace Platform;

namespace
{
constexpr std::string_view SEEK_WARNING =
    "Instance not initialized! Have to seek it! WARNING! Bad architecture!";
constexpr std::string_view NOT_FOUND_ERROR = "Not found instance of SINGLETON object!!!";

// Counts awakes over all Manager instances, because the per-object counter is lost when a
// duplicate or an unloaded scene's copy is destroyed.
int g_awakes = 0;

class Manager : public SceneSingleton<Manager>
{
public:
    // Forms part of the name of an object made by GetOrCreateInstance: "(singleton)
    // Tests.Manager".
    static constexpr const char* TYPE_FULL_NAME = "Tests.Manager";
    int awakes{0};

protected:
    void OnAwake() override
    {
        SceneSingleton::OnAwake();
        ++awakes;
        ++g_awakes;
    }
};

// The persistent subject. It records the name of each scene it hears being loaded, which shows
// that it was still alive and listening at that point.
class Keeper : public SceneSingleton<Keeper>
{
public:
    static constexpr const char* TYPE_FULL_NAME = "Tests.Keeper";
    std::vector<std::string> loads;

protected:
    // Returning true is what makes the instance outlive its scene; Manager leaves the default and
    // goes away with its scene.
    bool OrderDontDestroyOnLoad() const override { return true; }
    void OnSceneLoaded(const Scene& scene, LoadSceneMode) override { loads.push_back(scene.name); }
};

// The prefab-base subject. Its own counter tells the registered instance (1) from a duplicate (0),
// since both stay alive to be read.
class Spare : public PrefabSingleton<Spare>
{
public:
    int awakes{0};

protected:
    void OnAwake() override { ++awakes; }
};

class SingletonTest : public testing::Test
{
protected:
    // The counter is global to the process, so a count left by an earlier test would break the
    // exact comparisons.
    void SetUp() override { g_awakes = 0; }
};

TEST_F(SingletonTest, FirstCreatedStaysRegisteredAndADuplicateDestroysItsObject)
{
    // Handles, not raw pointers: the second object is destroyed during the load, and a handle then
    // tests false instead of dangling.
    Handle<SceneObject> first, second;
    Testing::LoadScene("Two",
                       [&]
                       {
                           first = SceneObject::Create("First");
                           first->AddComponent<Manager>();
                           second = SceneObject::Create("Second");
                           second->AddComponent<Manager>();
                       });
    ASSERT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(Manager::GetInstance(), first->GetComponent<Manager>());
    // One awake for two components: the duplicate was rejected before its OnAwake could run.
    EXPECT_EQ(g_awakes, 1);
}

TEST_F(SingletonTest, TheNextScenesCopyRegistersOnceTheOldInstanceIsGone)
{
    Testing::LoadScene("A", [] { SceneObject::Create("M")->AddComponent<Manager>(); });
    Handle<Manager> inA = Manager::GetInstance();
    Testing::LoadScene("B", [] { SceneObject::Create("M")->AddComponent<Manager>(); });
    EXPECT_FALSE(inA);
    ASSERT_TRUE(Manager::HasInstance());
    EXPECT_EQ(Manager::GetInstance()->GetSceneObject().GetScene(), SceneManager::GetActiveScene().id);
    // One awake per scene. Had the old instance still been registered, the copy in B would have
    // been destroyed as a duplicate and the count would be 1.
    EXPECT_EQ(g_awakes, 2);
}

TEST_F(SingletonTest, APersistentChildMovesToTheRootAndHearsLaterLoads)
{
    Handle<Keeper> keeper;
    Testing::LoadScene("First",
                       [&]
                       {
                           SceneObject* parent = SceneObject::Create("Parent");
                           // Starts below a parent on purpose, because the persistent component
                           // has to leave it to avoid being destroyed along with the first scene.
                           SceneObject* child = SceneObject::Create("Child", &parent->GetTransform());
                           keeper = child->AddComponent<Keeper>();
                       });
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->GetTransform().Parent(), nullptr);
    // Drops whatever the first load recorded, so the comparison below sees the second load alone.
    keeper->loads.clear();

    Testing::LoadScene("Second", [] {});
    ASSERT_TRUE(keeper);
    EXPECT_EQ(Keeper::GetInstance(), keeper.Get());
    EXPECT_EQ(keeper->loads, std::vector<std::string>{"Second"});
    // The former parent went with its scene, so only the child was carried over.
    EXPECT_EQ(SceneObject::Find("Parent"), nullptr);
}

TEST_F(SingletonTest, SeekingBeforeTheCreatedHookRegistersWithOneWarning)
{
    // Opened before the load because the seek happens inside the build callback.
    LogCapture log;
    Manager* found = nullptr;
    Testing::LoadScene("Early",
                       [&]
                       {
                           Manager* manager = SceneObject::Create("M")->AddComponent<Manager>();
                           // Inside the build the created hook has not run yet.
                           found = Manager::GetInstance();
                           EXPECT_EQ(found, manager);
                           // Seeking registers the component but does not awaken it; that is left
                           // to the created hook.
                           EXPECT_EQ(g_awakes, 0);
                       });
    EXPECT_EQ(log.Count(SEEK_WARNING), 1);
    EXPECT_EQ(log.Count(NOT_FOUND_ERROR), 0);
    // Its created hook found itself registered: not destroyed as a duplicate, awake once.
    EXPECT_EQ(Manager::GetInstance(), found);
    EXPECT_EQ(g_awakes, 1);
}

TEST_F(SingletonTest, SeekingWithNoInstanceWarnsThenErrsEveryTime)
{
    Testing::LoadScene("Empty",
                       []
                       {
                           // An inactive object is not searched.
                           SceneObject* hidden = SceneObject::Create("Hidden");
                           // Deactivated before the component is added, so the manager never sits
                           // on an active object that a search could find.
                           hidden->SetActive(false);
                           hidden->AddComponent<Manager>();
                       });
    // Opened after the load, so the log holds only what the GetInstance calls write and the exact
    // line count is meaningful.
    LogCapture log;
    EXPECT_EQ(Manager::GetInstance(), nullptr);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, SEEK_WARNING);
    EXPECT_EQ(log.Lines()[1].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[1].text, NOT_FOUND_ERROR);

    // A failed search is not remembered: the second call seeks again and writes both lines again,
    // bringing each count from 1 to 2.
    EXPECT_EQ(Manager::GetInstance(), nullptr);
    EXPECT_EQ(log.Count(SEEK_WARNING), 2);
    EXPECT_EQ(log.Count(NOT_FOUND_ERROR), 2);
}

TEST_F(SingletonTest, ADestroyedInstanceCountsAsAbsent)
{
    Testing::LoadScene("One", [] { SceneObject::Create("M")->AddComponent<Manager>(); });
    Object::Destroy(&Manager::GetInstance()->GetSceneObject());
    // Destroy only queues the object; the step lets the destruction happen.
    Testing::StepFrames(1);
    EXPECT_FALSE(Manager::HasInstance());
    LogCapture log;
    EXPECT_EQ(Manager::GetInstance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, NOT_FOUND_ERROR));
}

TEST_F(SingletonTest, GetOrCreateMakesOneNamedObjectSilently)
{
    Testing::LoadScene("Empty", [] {});
    LogCapture log;
    Manager* created = Manager::GetOrCreateInstance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetSceneObject().GetName(), "(singleton) Tests.Manager");
    // The second call returns the first object instead of making another, which is also why the
    // awake count below stays 1.
    EXPECT_EQ(Manager::GetOrCreateInstance(), created);
    EXPECT_EQ(Manager::GetInstance(), created);
    // Neither the seek warning nor the not-found error appears, unlike GetInstance in an empty
    // scene.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(g_awakes, 1);
    Testing::StepFrames(1);
    EXPECT_EQ(SceneObject::Find("(singleton) Tests.Manager"), &created->GetSceneObject());
}

TEST_F(SingletonTest, GetOrCreateOfAPersistentTypeKeepsItAcrossLoads)
{
    Testing::LoadScene("Empty", [] {});
    Handle<Keeper> keeper = Keeper::GetOrCreateInstance();
    Testing::LoadScene("Next", [] {});
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->GetSceneObject().GetName(), "(singleton) Tests.Keeper");
    EXPECT_EQ(keeper->loads.back(), "Next");
}

TEST_F(SingletonTest, DestroySingletonOnlyActsOnTheRegisteredInstance)
{
    Testing::LoadScene("One", [] { SceneObject::Create("M")->AddComponent<Manager>(); });
    Handle<Manager> registered = Manager::GetInstance();
    // A duplicate made outside a build: its object is queued for destruction at the end of the frame.
    Manager* duplicate = SceneObject::Create("Dup")->AddComponent<Manager>();
    {
        LogCapture log;
        // The raw pointer is still usable here because no frame has passed since the duplicate was
        // queued for destruction.
        duplicate->DestroySingleton();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Should not be called!"));
    }
    EXPECT_EQ(Manager::GetInstance(), registered.Get());

    registered->DestroySingleton();
    // The registration is gone straight after the call, before any frame has been stepped; the
    // handle is checked only after the step.
    EXPECT_FALSE(Manager::HasInstance());
    Testing::StepFrames(1);
    EXPECT_FALSE(registered);
}

TEST_F(SingletonTest, APrefabDuplicateOnlyWarnsAndStaysAlive)
{
    Handle<Spare> first, second;
    LogCapture log;
    Testing::LoadScene("Two",
                       [&]
                       {
                           first = SceneObject::Create("A")->AddComponent<Spare>();
                           second = SceneObject::Create("B")->AddComponent<Spare>();
                       });
    EXPECT_EQ(log.Count("Duplicate singleton!!!"), 1);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(Spare::GetInstance(), first.Get());
    EXPECT_EQ(first->awakes, 1);
    // The duplicate is refused registration and its awake, but unlike a scene singleton's
    // duplicate it keeps its object.
    EXPECT_EQ(second->awakes, 0);
}

TEST_F(SingletonTest, APrefabSingletonSeeksSilentlyAndErrsWhenNothingIsFound)
{
    Testing::LoadScene("Empty", [] {});
    {
        LogCapture log;
        EXPECT_EQ(Spare::GetInstance(), nullptr);
        // Exactly one line: the prefab base gives no seek warning before its error.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_EQ(log.Lines()[0].text, "Not found instance of object!!!");
    }
    Handle<Spare> spare;
    {
        HookBatch batch;
        spare = SceneObject::Create("S")->AddComponent<Spare>();
        LogCapture log;
        EXPECT_EQ(Spare::GetInstance(), spare.Get());
        EXPECT_TRUE(log.Lines().empty());
    }
    // Read after the batch has closed. Being found by GetInstance first neither cost the component
    // its awake nor gave it a second one.
    EXPECT_EQ(spare->awakes, 1);
}

} // namespace

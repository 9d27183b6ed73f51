/*
 * Checks how one component of a type becomes the registered instance, what happens to later
 * copies, and how a lookup finds or makes one. Service claims a static handle in its created hook
 * and releases it in its destroyed hook; Reset sets the policy those claims use, and Make builds
 * an object that carries the component. Handle, policy and counter are static, so the
 * SingleInstance cases set the policy before they make an object. A last case covers hooks that
 * put static state back on a test reset.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/core/ResetHook.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"
#include "platform/core/SingleInstance.h"
#include "platform/core/Transform.h"
#include "platform/testing/TestScene.h"

using namespace Platform;

namespace
{
// Claims with whatever policy the case sets.
class Service : public Behaviour
{
public:
    static inline Handle<Service> s_instance;
    static inline InstancePolicy s_policy;
    // Counts the claims that succeeded; a copy that is turned away does not raise it.
    static inline int s_claimed = 0;

    void OnCreated() override
    {
        if (ClaimInstance(s_instance, *this, s_policy, "Service"))
        {
            ++s_claimed;
        }
    }
    // Runs for copies that never became the instance too, so the release passes itself along and
    // must leave another component's registration alone.
    void OnDestroyed() override { ReleaseInstance(s_instance, *this); }
};

// Call this before Make, because the created hook reads the policy while the component is being
// added. It leaves s_instance as it is.
void Reset(const InstancePolicy& policy)
{
    Service::s_policy = policy;
    Service::s_claimed = 0;
}

Service* Make(std::string_view name, Transform* parent = nullptr)
{
    return SceneObject::Create(name, parent)->AddComponent<Service>();
}
} // namespace

TEST(SingleInstance, NewcomerIsKeptDestroyedDeactivatedOrTakesOverAsThePolicySays)
{
    struct Case
    {
        Newcomer newcomer;
        // State right after creation, before a frame has carried out any pending destruction.
        bool activeAtOnce;
        bool aliveAfterFrame;
        bool newcomerIsTheInstance;
    };
    // Destroy leaves the second object active until the frame is over, while DeactivateAndDestroy
    // switches it off at once; both are gone after one frame. Keep lets the copy live without
    // registering it.
    const Case cases[] = {
        {Newcomer::Keep, true, true, false},
        {Newcomer::Destroy, true, false, false},
        {Newcomer::DeactivateAndDestroy, false, false, false},
        {Newcomer::Replace, true, true, true},
    };
    for (const Case& c : cases)
    {
        Testing::ResetAll();
        Reset({.newcomer = c.newcomer});
        Service* first = Make("first");
        Service* second = Make("second");
        // Handles are used because the second object may be gone after the frame: a handle then
        // tests false, where a raw pointer would dangle.
        Handle<SceneObject> firstObject(&first->GetSceneObject());
        Handle<SceneObject> secondObject(&second->GetSceneObject());
        Service* const instance = c.newcomerIsTheInstance ? second : first;
        EXPECT_EQ(Service::s_instance.Get(), instance);
        // Under Replace both claims succeed, which gives 2. Under the other policies only the
        // first one does.
        EXPECT_EQ(Service::s_claimed, c.newcomerIsTheInstance ? 2 : 1);
        EXPECT_EQ(secondObject->IsActiveSelf(), c.activeAtOnce);
        Testing::StepFrames(1);
        EXPECT_EQ(static_cast<bool>(secondObject), c.aliveAfterFrame);
        // The first object stays alive and active even when the newcomer has taken its place.
        EXPECT_TRUE(firstObject && firstObject->IsActiveSelf());
        EXPECT_EQ(Service::s_instance.Get(), instance);
    }
}

TEST(SingleInstance, DuplicateLineNamesTheTypeWhereThePolicyPutsIt)
{
    struct Case
    {
        InstanceMessage message;
        std::string expected;
    };
    // The type name is joined to the text with nothing in between, so the text brings its own
    // space: at its end for After, at its start for Before.
    const Case cases[] = {
        {{LogLevel::Info, "Already allocated instance. Instance type: ", InstanceNameAt::After},
         "Already allocated instance. Instance type: Service"},
        {{LogLevel::Info, " already exists; the new copy is dropped.", InstanceNameAt::Before},
         "Service already exists; the new copy is dropped."},
        {{LogLevel::Warning, "A singleton can only be instantiated once!", InstanceNameAt::None},
         "A singleton can only be instantiated once!"},
    };
    for (const Case& c : cases)
    {
        Testing::ResetAll();
        Reset({.newcomer = Newcomer::Keep, .duplicate = c.message});
        Make("first");
        // Started after the first object is made, so the single expected line can only come from
        // the duplicate.
        LogCapture log;
        Make("second");
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, c.message.level);
        EXPECT_EQ(log.Lines()[0].text, c.expected);
    }

    // With no duplicate message in the policy, the second copy is dropped without a log line.
    Testing::ResetAll();
    Reset({.newcomer = Newcomer::Destroy});
    Make("first");
    LogCapture silent;
    Make("second");
    EXPECT_TRUE(silent.Lines().empty());
}

TEST(SingleInstance, LifetimeDecidesWhatSurvivesASceneLoad)
{
    struct Case
    {
        InstanceLifetime lifetime;
        bool underParent;
        bool survives;
        bool endsAtRoot;
    };
    // KeptWhenRoot works only for an object without a parent, so the child is lost with its scene.
    // KeptAtRoot moves the child to the root, which is why it survives and ends there although it
    // was made under a parent.
    const Case cases[] = {
        {InstanceLifetime::Scene, false, false, true},
        {InstanceLifetime::KeptWhenRoot, false, true, true},
        {InstanceLifetime::KeptWhenRoot, true, false, false},
        {InstanceLifetime::KeptAtRoot, true, true, true},
    };
    for (const Case& c : cases)
    {
        Testing::ResetAll();
        Reset({.lifetime = c.lifetime});
        // Objects made in the callback belong to the scene First, so loading Second removes them
        // unless their lifetime keeps them.
        Testing::LoadScene("First",
                           [&]
                           {
                               Transform* parent =
                                   c.underParent ? &SceneObject::Create("parent")->GetTransform() : nullptr;
                               Make("service", parent);
                           });
        ASSERT_TRUE(Service::s_instance);
        EXPECT_EQ(Service::s_instance->GetTransform().Parent() == nullptr, c.endsAtRoot);
        Testing::LoadScene("Second", [] {});
        EXPECT_EQ(static_cast<bool>(Service::s_instance), c.survives);
    }
}

TEST(SingleInstance, SeekWritesItsLinesSearchesAndRegistersWhatItFinds)
{
    Reset({});
    // The absent line is written before the search and the notFound line after a search without
    // result, so a failed lookup logs two lines in that order.
    const InstanceLookup warnThenSearch{
        .absent = {LogLevel::Warning, "seeking ", InstanceNameAt::After},
        .search = InstanceSearch::Active,
        .notFound = {LogLevel::Error, "none of ", InstanceNameAt::After},
    };
    {
        LogCapture log;
        EXPECT_EQ(SeekInstance(Service::s_instance, warnThenSearch, "Service"), nullptr);
        ASSERT_EQ(log.Lines().size(), 2u);
        EXPECT_EQ(log.Lines()[0].text, "seeking Service");
        EXPECT_EQ(log.Lines()[1].level, LogLevel::Error);
        EXPECT_EQ(log.Lines()[1].text, "none of Service");
    }

    // Built inside a batch: no created hook has claimed yet when the search runs.
    Service* hidden = nullptr;
    {
        HookBatch batch;
        hidden = Make("hidden");
        hidden->GetSceneObject().SetActive(false);
    }
    // An empty handle forces the next lookups to search; a held instance would be returned
    // straight away.
    Service::s_instance.Reset();
    // The object is inactive, so the Active search misses it. IncludeInactive finds it and also
    // stores it in the handle, as the check after it shows.
    EXPECT_EQ(SeekInstance(Service::s_instance, warnThenSearch, "Service"), nullptr);
    EXPECT_EQ(SeekInstance(Service::s_instance, {.search = InstanceSearch::IncludeInactive}), hidden);
    EXPECT_EQ(Service::s_instance.Get(), hidden);

    LogCapture quiet;
    // The handle now holds the component, so the lookup returns it without a search or a log line,
    // although its object is inactive and this search would not have found it.
    EXPECT_EQ(SeekInstance(Service::s_instance, warnThenSearch, "Service"), hidden);
    EXPECT_TRUE(quiet.Lines().empty());
}

TEST(SingleInstance, CreateOnFirstUseMakesOneNamedObject)
{
    Reset({});
    Service& made = InstanceOrCreate(Service::s_instance, "(made) Service");
    EXPECT_EQ(made.GetSceneObject().GetName(), "(made) Service");
    // The name matters only when an object has to be made. Here the held instance comes back and
    // no object called "other" appears.
    EXPECT_EQ(&InstanceOrCreate(Service::s_instance, "other"), &made);
    EXPECT_EQ(SceneObject::Find("other"), nullptr);
}

TEST(SingleInstance, ReleaseClearsOnlyForTheInstanceAndANewcomerTakesOver)
{
    Reset({.newcomer = Newcomer::Keep});
    Service* first = Make("first");
    Service* kept = Make("kept");
    // Destroying the copy runs its release as well, and the handle must go on pointing at the
    // first.
    Object::Destroy(&kept->GetSceneObject());
    Testing::StepFrames(1);
    EXPECT_EQ(Service::s_instance.Get(), first);

    Object::Destroy(&first->GetSceneObject());
    Testing::StepFrames(1);
    EXPECT_FALSE(Service::s_instance);
    Service* next = Make("next");
    EXPECT_EQ(Service::s_instance.Get(), next);
}

namespace
{
int s_counted = 0;
int s_resets = 0;
void Count()
{
    // A function-local static is built on the first call only, so calling Count twice registers
    // the hook once. A second registration would raise s_resets by 2 in one reset.
    static const ResetHook s_reset{[]
                                   {
                                       ++s_resets;
                                       s_counted = 0;
                                   }};
    ++s_counted;
}
} // namespace

TEST(ResetHook, RegisteredOnFirstUseOnceAndRunByTheTestReset)
{
    Count();
    Count();
    EXPECT_EQ(s_counted, 2);
    // s_resets is never set back, and earlier resets may have raised it, so the case compares
    // against the count at this point.
    const int resetsBefore = s_resets;
    Runtime::ResetForTests();
    EXPECT_EQ(s_counted, 0);
    EXPECT_EQ(s_resets, resetsBefore + 1);
}

/*
 * Builds small scenes through the test loader and checks, mostly from captured log lines, the
 * order in which per-scene singletons, services and queued steps come up and what remains of them
 * after an unload. A load callback creates the components; a scene controller then starts, and its
 * pass initialises the registered singletons, each of which writes a line to compare with the
 * trace before it. Instances and the pending count are static, so they carry over from one load to
 * the next, and several tests depend on that. The last tests cover a lazily made plain singleton
 * and a component that initialises a fixed list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "brick/framework/GenericSingleton.h"
#include "brick/framework/Initializer.h"
#include "brick/framework/Scene.h"
#include "brick/framework/SingletonBehaviour.h"
#include "brick/framework/SystemBehaviour.h"
#include "brick/framework/tests/FrameworkTestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestScene.h"

namespace
{
using Platform::SceneObject;
using Strings = std::vector<std::string>;

// Read by ID in a constant expression, so an ID past the last name, such as Probe<3>, fails to
// compile instead of reading beyond the array.
constexpr std::string_view PROBE_NAMES[] = {"BrickTests.ProbeA", "BrickTests.ProbeB", "BrickTests.ProbeC"};
constexpr std::string_view SERVICE_NAMES[] = {"BrickTests.ServiceA", "BrickTests.ServiceB"};

// Per-scene singletons told apart by ID; each writes "init <object name>" when initialised.
template <int ID> class Probe : public Qel::Generic::SingletonBehaviour<Probe<ID>>
{
public:
    // This name appears in the framework's messages: Probe<0> is reported as "Invalid instance -
    // BrickTests.ProbeA".
    static constexpr std::string_view TYPE_FULL_NAME = PROBE_NAMES[ID];
    // Optional. It may be set on the pointer that Add returns, because the pass runs only after
    // the load callback has finished.
    std::function<void()> onInitialize;

protected:
    void OnInitialize() override
    {
        // Logged before the hook runs, so a singleton created by the hook always shows up later in
        // the log than its creator.
        Platform::Log::Info("init " + this->GetName());
        if (onInitialize)
        {
            onInitialize();
        }
    }
};

// Becomes the instance just by being added to an object. Its Initialize does nothing and drops the
// completion callback, so no test may wait for that callback.
template <int ID> class Service : public Qel::Generic::SystemBehaviour<Service<ID>>
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = SERVICE_NAMES[ID];
    void Initialize(std::function<void(bool)>) override {}
};

// A scene controller with start-up steps queued when created and start-up code of its own.
class StepScene : public Qel::Scene
{
public:
    // Has to be filled through AddComponentWith, because OnCreated reads it once; steps pushed
    // after creation would not be queued.
    std::vector<Qel::Sys::Sequencer::Processor> steps;

protected:
    void OnCreated() override
    {
        for (const auto& step : steps)
        {
            RegisterSequencer(step);
        }
    }
    void OnStarted() override
    {
        // With no steps queued, the whole singleton pass happens inside this call, so "own start"
        // comes after the last "init" line. With a step that waits, this call returns early and
        // "own start" comes before them.
        Scene::OnStarted();
        Platform::Log::Info("own start");
    }
};

// Puts the component on a new object of its own without a parent, which matters for services: a
// root object can outlive a load.
template <class T> T* Add(std::string_view objectName)
{
    return SceneObject::Create(objectName)->AddComponent<T>();
}

// A per-scene singleton with the order its scene gives it.
template <class T> T* Add(std::string_view objectName, int order)
{
    // The order is assigned in the configuration callback, so it is in place before the
    // component's creation hook runs.
    return SceneObject::Create(objectName)
        ->AddComponentWith<T>([order](T& t) { t.m_initializeOrder = order; });
}

// The controller is created first, yet its pass still finds what `objects` adds, because the pass
// belongs to the controller's start and not to its creation. Scenes loaded without this helper or
// a StepScene get no pass.
void LoadControlledScene(std::string_view name, const std::function<void()>& objects)
{
    Platform::Testing::LoadScene(name,
                                 [&]
                                 {
                                     SceneObject::Create("Controller")->AddComponent<Qel::Scene>();
                                     objects();
                                 });
}

std::string Trace(std::string_view message)
{
    return BrickTests::BrickLine(Qel::Log::Level::Trace, message);
}

// The trace carries the same fixed name for each singleton, so only the "init" line that follows
// tells which object was meant. Tests therefore expect the two in pairs.
const std::string INIT_TRACE = Trace("Initialize Singleton: Singleton");

class SceneStartUpTest : public testing::Test
{
protected:
    // Whole log lines are compared for equality, so the framework's clock is replaced by a fixed
    // one before anything is logged.
    void SetUp() override { Qel::Log::SetClock(&BrickTests::ZeroClock); }
    // Keeps lines that contain either text, in log order. The match is case-sensitive, so "init "
    // does not also pick up the "Initialize Singleton" traces.
    Strings Started() const { return BrickTests::LinesWith(m_capture, {"Initialize Singleton", "init "}); }

    Platform::LogCapture m_capture;
};

TEST_F(SceneStartUpTest, SingletonsInitialiseInAscendingOrderEachAfterItsTrace)
{
    Platform::Testing::LoadScene("start",
                                 []
                                 {
                                     SceneObject::Create("Controller")->AddComponent<StepScene>();
                                     // Added as 3, -1, 0 and expected as -1, 0, 3, so creation
                                     // order cannot pass for sorted order, and a negative value
                                     // goes ahead of the default-looking zero.
                                     Add<Probe<0>>("Three", 3);
                                     Add<Probe<1>>("MinusOne", -1);
                                     Add<Probe<2>>("Zero", 0);
                                 });
    EXPECT_EQ(BrickTests::LinesWith(m_capture, {"Initialize Singleton", "init ", "own start"}),
              (Strings{INIT_TRACE, "init MinusOne", INIT_TRACE, "init Zero", INIT_TRACE, "init Three",
                       "own start"}));
    // The pass empties the pending list, so nothing is initialised again by a later scene.
    EXPECT_EQ(Qel::Scene::PendingSingletonCount(), 0);
}

TEST_F(SceneStartUpTest, StartWithNothingRegisteredOnlyEndsTheSteps)
{
    LoadControlledScene("empty", [] {});
    // The whole capture is counted, unfiltered: an empty queue writes the end trace but no "Start
    // sequenced processor." line.
    ASSERT_EQ(m_capture.Lines().size(), 1u);
    EXPECT_EQ(m_capture.Lines()[0].text, Trace("End sequenced processor."));
}

TEST_F(SceneStartUpTest, RegistrationMadeDuringThePassRunsInItAfterTheSorted)
{
    LoadControlledScene("nested",
                        []
                        {
                            // The list is sorted before the first initialisation. AddedLow has
                            // order -5, lower than both others, but joins while Five is being
                            // initialised and so runs last: One (1), Five (5), AddedLow (-5).
                            Add<Probe<0>>("Five", 5)->onInitialize = [] { Add<Probe<1>>("AddedLow", -5); };
                            Add<Probe<2>>("One", 1);
                        });
    EXPECT_EQ(Started(),
              (Strings{INIT_TRACE, "init One", INIT_TRACE, "init Five", INIT_TRACE, "init AddedLow"}));
}

TEST_F(SceneStartUpTest, DuplicatePerSceneSingletonIsNeverInitialised)
{
    Probe<0>* first = nullptr;
    LoadControlledScene("twice",
                        [&]
                        {
                            first = Add<Probe<0>>("First");
                            Add<Probe<0>>("Second");
                        });
    // One pair of lines for two components: the second neither replaces the instance nor gets a
    // turn in the pass.
    EXPECT_EQ(Started(), (Strings{INIT_TRACE, "init First"}));
    EXPECT_EQ(Probe<0>::Instance(), first);
}

TEST_F(SceneStartUpTest, DuplicateServiceIsReportedAndLeftAliveWhileTheFirstStaysTheInstance)
{
    Service<0>* first = nullptr;
    // A handle turns false once its component is destroyed, which a raw pointer could not show in
    // the checks below.
    Platform::Handle<Service<0>> second;
    Platform::Testing::LoadScene("services",
                                 [&]
                                 {
                                     first = Add<Service<0>>("First");
                                     second = Add<Service<0>>("Second");
                                 });
    EXPECT_EQ(m_capture.Count("Already allocated instance. Instance type: BrickTests.ServiceA"), 1);
    EXPECT_TRUE(m_capture.Contains(Platform::LogLevel::Info,
                                   "Already allocated instance. Instance type: BrickTests.ServiceA"));
    EXPECT_EQ(Service<0>::Instance(), first);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->GetSceneObject().IsActiveInHierarchy());
    EXPECT_TRUE(second->IsEnabled());
    // Destruction can be deferred to a later frame, so the duplicate is checked again after two
    // more frames.
    Platform::Testing::StepFrames(2);
    EXPECT_TRUE(second);
    EXPECT_EQ(Service<0>::Instance(), first);
}

TEST_F(SceneStartUpTest, RootServiceSurvivesALoadAndAChildServiceDoesNot)
{
    Platform::Handle<Service<0>> root;
    Platform::Testing::LoadScene(
        "with services",
        [&]
        {
            root = Add<Service<0>>("Root");
            SceneObject* holder = SceneObject::Create("Holder");
            // Service<1> sits under Holder and so belongs to the scene; the load of "next" takes
            // it away with its parent, while the parentless Service<0> is carried over.
            SceneObject::Create("Child", &holder->GetTransform())->AddComponent<Service<1>>();
        });
    ASSERT_TRUE(Service<1>::IsValidInstance());
    Platform::Testing::LoadScene("next", [] {});
    EXPECT_TRUE(root);
    EXPECT_EQ(Service<0>::Instance(), root.Get());
    EXPECT_FALSE(Service<1>::IsValidInstance());
}

TEST_F(SceneStartUpTest, UnloadedSingletonReadsAsInvalidUntilTheNextScenesInstance)
{
    LoadControlledScene("first", [] { Add<Probe<0>>("Old"); });
    ASSERT_TRUE(Probe<0>::IsValidInstance());
    Platform::Testing::LoadScene("between", [] {});
    // Drops the lines of the two loads, so the single line expected further down can only come
    // from Instance().
    m_capture.Clear();
    // Asking for validity is silent, whereas Instance() logs a warning when it has nothing to
    // return. The silent query must be checked first, or the log would not be empty.
    EXPECT_FALSE(Probe<0>::IsValidInstance());
    EXPECT_TRUE(m_capture.Lines().empty());
    EXPECT_EQ(Probe<0>::Instance(), nullptr);
    ASSERT_EQ(m_capture.Lines().size(), 1u);
    EXPECT_EQ(m_capture.Lines()[0].level, Platform::LogLevel::Warning);
    EXPECT_EQ(m_capture.Lines()[0].text, "Invalid instance - BrickTests.ProbeA");

    m_capture.Clear();
    Probe<0>* fresh = nullptr;
    LoadControlledScene("third", [&] { fresh = Add<Probe<0>>("New"); });
    // The unloaded singleton leaves the slot free: a new one of the same type registers, is
    // initialised and becomes the instance.
    EXPECT_EQ(Started(), (Strings{INIT_TRACE, "init New"}));
    EXPECT_EQ(Probe<0>::Instance(), fresh);
}

TEST_F(SceneStartUpTest, SingletonDestroyedBeforeThePassIsSkipped)
{
    LoadControlledScene("first", [] {});
    // Made on demand after this scene's pass: it waits for the next one, and its scene goes first.
    Add<Probe<1>>("OnDemand");
    // The entry is still pending because the pass of "first" is over. Loading "second" destroys
    // the object before the next pass, which discards the dead entry and initialises only Here.
    ASSERT_EQ(Qel::Scene::PendingSingletonCount(), 1);
    m_capture.Clear();
    LoadControlledScene("second", [] { Add<Probe<2>>("Here"); });
    EXPECT_EQ(Started(), (Strings{INIT_TRACE, "init Here"}));
    EXPECT_EQ(Qel::Scene::PendingSingletonCount(), 0);
}

TEST_F(SceneStartUpTest, SingletonMadeAfterThePassWaitsForTheNextPass)
{
    LoadControlledScene("first", [] {});
    Add<Probe<1>>("OnDemand");
    EXPECT_TRUE(Started().empty());
    // The pass is static and can be run directly, without loading another scene.
    Qel::Scene::InitializeSingleton();
    EXPECT_EQ(Started(), (Strings{INIT_TRACE, "init OnDemand"}));
}

// Steps queued by the scene run first; the singletons wait for their end, the scene's own start
// does not.
TEST_F(SceneStartUpTest, QueuedStepsRunOnASequencerChildBeforeThePass)
{
    // The hook stays installed when the test body ends, so it counts in a static instead of a
    // local that would be gone. The explicit zero covers repeated runs in one process.
    static int s_hidden = 0;
    s_hidden = 0;
    Qel::Scene::SetHideProgressHook([] { ++s_hidden; });
    Qel::Sys::Sequencer::NextTriggerCallback trigger;
    Platform::Testing::LoadScene(
        "steps",
        [&]
        {
            SceneObject::Create("Controller")
                ->AddComponentWith<StepScene>(
                    [&](StepScene& s)
                    {
                        // Returning false makes the sequence wait for the stored trigger, so the
                        // test decides when the step is over.
                        s.steps.push_back(
                            [&](Qel::Sys::Sequencer&, Qel::Sys::Sequencer::NextTriggerCallback next)
                            {
                                Platform::Log::Info("step");
                                trigger = std::move(next);
                                return false;
                            });
                    });
            Add<Probe<0>>("Single");
        });
    // The sequencer lives on a child of the controller for as long as the sequence lasts, and is
    // gone after its end.
    EXPECT_NE(SceneObject::Find("Controller/[Sequence processor]"), nullptr);
    Platform::Testing::StepFrames(2);
    EXPECT_EQ(s_hidden, 0);
    trigger();
    // The first frame ends the wait and the second ends the sequence; only then do the progress
    // hook and the singleton pass run.
    Platform::Testing::StepFrames(2);
    EXPECT_EQ(s_hidden, 1);
    EXPECT_EQ(SceneObject::Find("Controller/[Sequence processor]"), nullptr);
    EXPECT_EQ(
        BrickTests::LinesWith(m_capture, {"sequenced", "step", "own start", "Initialize Singleton", "init "}),
        (Strings{Trace("Start sequenced processor."), "step", "own start", Trace("End sequenced processor."),
                 INIT_TRACE, "init Single"}));
}

TEST_F(SceneStartUpTest, ResetAndDestroyTraceTheObjectName)
{
    Platform::Handle<Probe<0>> first;
    Platform::Handle<Probe<0>> duplicate;
    LoadControlledScene("traces",
                        [&]
                        {
                            first = Add<Probe<0>>("Kept");
                            duplicate = Add<Probe<0>>("Extra");
                        });
    m_capture.Clear();
    // Traces the live instance, Kept. The same call after both objects are destroyed finds no
    // instance and adds no line, hence three expected lines and not four.
    Probe<0>::ResetSystem();
    Platform::Object::Destroy(&duplicate->GetSceneObject());
    Platform::Object::Destroy(&first->GetSceneObject());
    // Destroy takes effect during the frame, in the order of the calls: Extra first, then Kept.
    // The duplicate writes its trace too, although it never was the instance.
    Platform::Testing::StepFrames(1);
    Probe<0>::ResetSystem();
    EXPECT_EQ(BrickTests::LinesWith(m_capture, {"singletone"}),
              (Strings{Trace("Reset singletone - Kept"), Trace("Destroyed singletone - Extra"),
                       Trace("Destroyed singletone - Kept")}));
}

// ---------------------------------------------------------------------------------------------

struct Counter : Qel::Generic::GenericSingleton<Counter>
{
    // Marks an instance by content: 5 is written to the first one, so reading 0 after Reset proves
    // a new object even if it reuses the old address.
    int value{0};
};

TEST(GenericSingleton, MadeOnFirstUseAndReplacedByReset)
{
    Counter* first = Counter::Instance();
    ASSERT_NE(first, nullptr);
    first->value = 5;
    EXPECT_EQ(Counter::Instance(), first);
    EXPECT_TRUE(first->Initialize());
    first->Reset();
    ASSERT_NE(Counter::Instance(), nullptr);
    EXPECT_EQ(Counter::Instance()->value, 0);
    Counter::SetInstance(nullptr);
    // Creation on demand does not happen again after an explicit null; the null is returned as it
    // is.
    EXPECT_EQ(Counter::Instance(), nullptr);
}

class Initializable : public Platform::Behaviour, public Qel::Generic::IInitializable
{
public:
    // The same order for each instance, so the position in the list alone decides who goes first.
    int InitializeOrder() const override { return 0; }
    void Initialize() override { Platform::Log::Info("initialised " + GetName()); }
};

TEST(Initializer, InitialisesItsListInOrderPassingOverGoneAndOtherComponents)
{
    Platform::LogCapture capture;
    Platform::Testing::LoadScene(
        "list",
        []
        {
            // Created in the reverse of the list order, so the expected "First, Second" cannot
            // come from creation order.
            auto* second = SceneObject::Create("Second")->AddComponent<Initializable>();
            auto* first = SceneObject::Create("First")->AddComponent<Initializable>();
            SceneObject* gone = SceneObject::Create("Gone");
            auto* goneComponent = gone->AddComponent<Initializable>();
            auto* other = SceneObject::Create("Other")->AddComponent<BrickTests::FrameProbe>();
            SceneObject::Create("Init")->AddComponentWith<Qel::Generic::Initializer>(
                [&](Qel::Generic::Initializer& i) {
                    // Mixes in one component that is destroyed below and one of another type; both
                    // are passed over without stopping the entries behind them.
                    i.m_initializableArray = {first, goneComponent, other, second};
                });
            // Immediate destruction inside the load callback, so the entry is already dead when
            // the list is processed.
            Platform::Object::DestroyImmediate(gone);
        });
    EXPECT_EQ(BrickTests::LinesWith(capture, {"initialised"}),
              (Strings{"initialised First", "initialised Second"}));
}

} // namespace

/*
 * Tests activation in four layers: groups chosen by an Activator, controllers that delay a change,
 * hubs that wait for their children, and an animator that plays forwards and backwards. Each test
 * builds its objects in code, makes a request, moves time on with StepSeconds or StepFrames where
 * needed, and checks the resulting states. Counters in PlainController and in event listeners show
 * how often a change or an end happened, which the final state alone would not reveal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/testing/TestScene.h"
#include "uni/activation/ActivationControllerHub.h"
#include "uni/activation/ActivationController_Animator.h"
#include "uni/activation/ActivationController_Animator_DeactivateAnimationEnd.h"
#include "uni/activation/ActivationController_Animator_PlayAndReverse.h"
#include "uni/activation/Activator.h"

using namespace UniActivation;
using Platform::Animator;
using Platform::AnimatorConditionMode;
using Platform::AnimatorController;
using Platform::AnimatorParameterType;
using Platform::SceneObject;
using Platform::Testing::StepSeconds;

namespace
{
// About 0.017 s, well below the 0.1 s margins that the delay table leaves around the moment of a
// change.
constexpr float FRAME = 1.0f / 60.0f;

// A controller whose change takes effect with nothing else to do.
struct PlainController : ActivationControllerBase
{
    // Lets a test tell a request that took effect from one that was ignored, even when both leave
    // the same state.
    int changes{0};
    void OnActiveChange() override { ++changes; }
};

SceneObject* Object(const char* name, bool active = true)
{
    SceneObject* object = SceneObject::Create(name);
    object->SetActive(active);
    return object;
}

// ---- Activator groups -------------------------------------------------------------------------

struct ActivatorFixture : ::testing::Test
{
    // Z starts off because only group B lists it, and W starts on because only B turns it off, so
    // the four objects already match index 0.
    SceneObject* x = Object("X");
    SceneObject* y = Object("Y");
    SceneObject* z = Object("Z", false);
    SceneObject* w = Object("W");
    Activator* activator{nullptr};

    // A = {X, Y}, B = {Y, Z} and turns W off; authored in the state of index 0.
    void SetUp() override
    {
        activator = SceneObject::Create("Activator")
                        ->AddComponentWith<Activator>(
                            [&](Activator& a)
                            {
                                ActivationGroup groupA;
                                groupA.sceneObjects = {x, y};
                                ActivationGroup groupB;
                                groupB.sceneObjects = {y, z};
                                groupB.sceneObjectsToDeactivate = {w};
                                a.activationGroups = {groupA, groupB};
                            });
    }
    // Each object's own flag in the order X, Y, Z, W; index 0 reads as {true, true, false, true}.
    std::vector<bool> States() const
    {
        return {x->IsActiveSelf(), y->IsActiveSelf(), z->IsActiveSelf(), w->IsActiveSelf()};
    }
};

// Y is in both groups and stays on throughout. Going to B switches X off, Z on and W off; going
// back must also bring W on again, since leaving B reverses its list of objects to deactivate.
TEST_F(ActivatorFixture, SelectingAGroupKeepsWhatItSharesAndSwitchesTheRestOver)
{
    using XYZW = std::vector<bool>;
    activator->SetSelectedIndex(1);
    EXPECT_EQ(States(), (XYZW{false, true, true, false}));
    activator->SetSelectedIndex(0);
    EXPECT_EQ(States(), (XYZW{true, true, false, true}));
}

TEST_F(ActivatorFixture, SelectingTheSelectedIndexAgainChangesNothing)
{
    activator->SetSelectedIndex(1);
    // X is switched on by hand as a probe. It belongs only to A, so with B selected, applying the
    // selection again would switch it off and give itself away.
    x->SetActive(true);
    activator->SetSelectedIndex(1);
    EXPECT_TRUE(x->IsActiveSelf());
    // An index past the list is clamped to the last group, which is the selected one.
    activator->SetSelectedIndex(7);
    EXPECT_TRUE(x->IsActiveSelf());
    EXPECT_EQ(activator->SelectedIndex(), 1);
    // Applying it explicitly does.
    activator->UpdateActivation();
    EXPECT_FALSE(x->IsActiveSelf());
}

TEST_F(ActivatorFixture, ForceResetSwitchesEveryGroupOffThenAppliesTheIndex)
{
    // Forcing B on shows Z but leaves X on, although X is not in B, so forcing does not switch the
    // other group off. The reset must then remove Z and return to the state of index 0.
    activator->ForceActive(1);
    EXPECT_TRUE(z->IsActiveSelf());
    EXPECT_TRUE(x->IsActiveSelf());
    activator->ForceReset();
    EXPECT_EQ(States(), (std::vector<bool>{true, true, false, true}));
}

TEST_F(ActivatorFixture, TheAnimatedIndexDrivesTheSelectionAfterEachFrame)
{
    activator->animateIndex = true;
    activator->animatedIndex = 1.7f;
    // The animated value is picked up when a frame runs, so one must be stepped before the check.
    // 1.7 has to end as the valid index 1.
    Platform::Testing::StepFrames(1);
    EXPECT_EQ(activator->SelectedIndex(), 1);
    EXPECT_TRUE(z->IsActiveSelf());
}

// Covers the three kinds of entry: controllers are switched through their active state, components
// through their enabled flag, and componentsToDeactivate the opposite way round.
TEST(ActivationGroup, SwitchesControllersAndComponentsWithTheGroup)
{
    SceneObject* holder = Object("Holder");
    auto* controller = holder->AddComponent<PlainController>();
    auto* component = holder->AddComponent<PlainController>();
    auto* opposite = holder->AddComponent<PlainController>();
    ActivationGroup group;
    // The null entry stands for a missing reference, which the group has to skip.
    group.activationControllers = {controller, nullptr};
    group.components = {component};
    group.componentsToDeactivate = {opposite};
    group.Activate(true, nullptr);
    EXPECT_TRUE(controller->Active());
    EXPECT_TRUE(component->IsEnabled());
    EXPECT_FALSE(opposite->IsEnabled());
    // The second argument is the group being selected, whose entries must be left on. Passing the
    // group itself makes its controller shared, so it stays active; with nullptr nothing is shared
    // and all three entries switch over.
    group.Activate(false, &group);
    EXPECT_TRUE(controller->Active()) << "shared with the selected group";
    group.Activate(false, nullptr);
    EXPECT_FALSE(controller->Active());
    EXPECT_FALSE(component->IsEnabled());
    EXPECT_TRUE(opposite->IsEnabled());
}

// ---- Delays ----------------------------------------------------------------------------------

struct Step
{
    // Seconds from the start of the script, not from the previous step. Steps must be listed in
    // ascending time, because the test advances by the difference between neighbours.
    float at;
    enum Kind
    {
        Request,
        Expect,
    } kind;
    // The state to request, or the one that Active() must return at that time.
    bool value;
};

struct DelayCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    float activeDelay;
    float deactiveDelay;
    bool initial;
    std::vector<Step> steps;
    // Changes that took effect during the steps.
    int changes;
};

class ActivationDelays : public ::testing::TestWithParam<DelayCase>
{
};

TEST_P(ActivationDelays, FollowTheLatestRequest)
{
    const DelayCase& c = GetParam();
    auto* controller = Object("Controller")
                           ->AddComponentWith<PlainController>(
                               [&](PlainController& p)
                               {
                                   p.active = c.initial;
                                   p.activeDelay = c.activeDelay;
                                   p.deactiveDelay = c.deactiveDelay;
                               });
    // The initial state is applied (after its delay) before the script starts.
    StepSeconds(3.0f);
    // The longest delay in the table is 1 s, so the 3 s above are enough for the initial state to
    // settle. ASSERT ends the test here because the steps mean nothing from a wrong start.
    ASSERT_EQ(controller->Active(), c.initial);
    // Applying the initial state counts as a change too, so only the difference from here on is
    // compared.
    const int changesBefore = controller->changes;

    float now = 0.0f;
    for (const Step& step : c.steps)
    {
        // A step at 0.6 after one at 0.4 advances 0.2 s. Two steps with the same time advance by
        // nothing, which is how NoDelaySwitchesAtOnce checks for an immediate change.
        StepSeconds(step.at - now, FRAME);
        now = step.at;
        if (step.kind == Step::Request)
        {
            controller->SetActive(step.value);
        }
        else
        {
            EXPECT_EQ(controller->Active(), step.value) << "at " << step.at << " s";
        }
    }
    // Catches a short flip between two Expect steps, which the state checks would miss.
    EXPECT_EQ(controller->changes - changesBefore, c.changes);
}

// In ARepeatedOnRestartsItsDelay, requests at 0.0 and 0.5 with a 1 s delay move the change to 1.5,
// so the state is still off at 1.1 and on at 1.6. In OnThenOffWithinTheDelaysEndsOff, the
// controller goes on at 0.5 and off at 1.2, which makes two changes. The two cases that withdraw a
// request within its delay expect no change at all.
INSTANTIATE_TEST_SUITE_P(
    Table, ActivationDelays,
    ::testing::Values(
        DelayCase{"OnAfterItsDelay",
                  0.5f,
                  0.0f,
                  false,
                  {{0.0f, Step::Request, true}, {0.4f, Step::Expect, false}, {0.6f, Step::Expect, true}},
                  1},
        DelayCase{"OffAfterItsDelay",
                  0.0f,
                  1.0f,
                  true,
                  {{0.0f, Step::Request, false}, {0.9f, Step::Expect, true}, {1.1f, Step::Expect, false}},
                  1},
        DelayCase{"OnWithinTheOffDelayStaysOn",
                  0.0f,
                  1.0f,
                  true,
                  {{0.0f, Step::Request, false},
                   {0.5f, Step::Request, true},
                   {1.1f, Step::Expect, true},
                   {2.5f, Step::Expect, true}},
                  0},
        DelayCase{"OffWithinTheOnDelayStaysOff",
                  1.0f,
                  0.0f,
                  false,
                  {{0.0f, Step::Request, true},
                   {0.5f, Step::Request, false},
                   {1.1f, Step::Expect, false},
                   {2.5f, Step::Expect, false}},
                  0},
        DelayCase{"ARepeatedOnRestartsItsDelay",
                  1.0f,
                  0.0f,
                  false,
                  {{0.0f, Step::Request, true},
                   {0.5f, Step::Request, true},
                   {1.1f, Step::Expect, false},
                   {1.6f, Step::Expect, true}},
                  1},
        DelayCase{"OnThenOffWithinTheDelaysEndsOff",
                  0.5f,
                  0.5f,
                  false,
                  {{0.0f, Step::Request, true},
                   {0.7f, Step::Request, false},
                   {0.8f, Step::Expect, true},
                   {1.3f, Step::Expect, false}},
                  2},
        DelayCase{"NoDelaySwitchesAtOnce",
                  0.0f,
                  0.0f,
                  false,
                  {{0.0f, Step::Request, true},
                   {0.0f, Step::Expect, true},
                   {0.1f, Step::Request, false},
                   {0.1f, Step::Expect, false}},
                  2}),
    [](const ::testing::TestParamInfo<DelayCase>& info) { return std::string(info.param.name); });

TEST(ActivationController, TheFirstRequestAlwaysRunsAndLaterEqualOnesAreIgnored)
{
    auto* controller = Object("Controller")->AddComponent<PlainController>();
    EXPECT_EQ(controller->changes, 1) << "the initial inactive state is applied at creation";
    controller->SetActive(false);
    EXPECT_EQ(controller->changes, 1);
    controller->SetActive(true);
    // PlainController does not report an end by itself, so the activation stays in progress until
    // the test reports it.
    EXPECT_TRUE(controller->ActivationInProgress());
    controller->NotifyRuntimeActivationEnd();
    EXPECT_FALSE(controller->ActivationInProgress());
}

// ---- Hubs ------------------------------------------------------------------------------------

// Open (looping) -> "deactive" -> Closing (closingSeconds) -> Closed, which reports the end.
std::shared_ptr<AnimatorController> ClosingController(float closingSeconds)
{
    auto controller = std::make_shared<AnimatorController>("Panel");
    controller->AddParameter(ActivationController_Animator::DEFAULT_DEACTIVE_TRIGGER,
                             AnimatorParameterType::Trigger);
    auto& layer = controller->AddLayer();
    layer.AddState("Open", 1.0f, true)
        .AddTransition("Closing")
        .When(AnimatorConditionMode::If, ActivationController_Animator::DEFAULT_DEACTIVE_TRIGGER);
    // An exit time of 1.0 is the end of the state's normalised time, so Closing plays in full and
    // closingSeconds sets how long a child takes to report its end.
    layer.AddState("Closing", closingSeconds).AddTransition("Closed").ExitTime(1.0f);
    layer.AddState("Closed").AddBehaviour<ActivationController_Animator_DeactivateAnimationEnd>();
    return controller;
}

// One state that plays forwards or backwards by its "speed" parameter in `seconds`.
std::shared_ptr<AnimatorController> SlideController(float seconds)
{
    auto controller = std::make_shared<AnimatorController>("Slide");
    controller->AddParameter(ActivationController_Animator_PlayAndReverse::DEFAULT_SPEED_PARAMETER,
                             AnimatorParameterType::Float);
    auto& state = controller->AddLayer().AddState("Slide", seconds);
    // The state takes its speed from the parameter declared above, so both must use the same name.
    // A negative value plays the state backwards.
    state.speedParameter = ActivationController_Animator_PlayAndReverse::DEFAULT_SPEED_PARAMETER;
    return controller;
}

Animator* AddAnimator(SceneObject& object, std::shared_ptr<AnimatorController> controller)
{
    // The callback moves the shared pointer out of the argument, so it must run only once.
    return object.AddComponentWith<Animator>([&](Animator& a) { a.SetController(std::move(controller)); });
}

// Builds an open child under the hub's object with its own animator. Switching the hub's object
// off also hides the child, which is why the tests read IsActiveSelf, the child's own flag.
ActivationController_Animator* AnimatorChild(SceneObject& hubObject, const char* name, float closingSeconds)
{
    SceneObject* object = SceneObject::Create(name, &hubObject.GetTransform());
    Animator* animator = AddAnimator(*object, ClosingController(closingSeconds));
    return object->AddComponentWith<ActivationController_Animator>(
        [&](ActivationController_Animator& c)
        {
            c.active = true;
            c.animator = animator;
        });
}

struct HubFixture : ::testing::Test
{
    SceneObject* hubObject = Object("Hub");
    ActivationControllerHub* hub{nullptr};
    int hubEnds{0};

    // Call it after the children have been made. The listener is added once the hub exists, so
    // hubEnds counts from then on, and the stepped frame lets the initial active state settle
    // before a test makes its request.
    void MakeHub(std::vector<ActivationControllerBase*> children)
    {
        hub = hubObject->AddComponentWith<ActivationControllerHub>(
            [&](ActivationControllerHub& h)
            {
                h.active = true;
                for (ActivationControllerBase* child : children)
                {
                    h.controllers.emplace_back(child);
                }
            });
        hub->onDeactivationEnd.Add([this](ActivationControllerBase&) { ++hubEnds; });
        Platform::Testing::StepFrames(1);
    }
};

TEST_F(HubFixture, TwoAnimatorChildrenCompleteTheHubOnceWhenBothClosed)
{
    ActivationController_Animator* fast = AnimatorChild(*hubObject, "Fast", 0.25f);
    ActivationController_Animator* slow = AnimatorChild(*hubObject, "Slow", 0.5f);
    MakeHub({fast, slow});
    ASSERT_TRUE(fast->Active());

    hub->SetActive(false);
    // Fast needs 0.25 s to close and Slow 0.5 s. At 0.35 s only Fast is off, and the hub's object
    // must still be on, or Slow could not finish its animation. At 0.65 s both are closed, and the
    // last 0.5 s show that the end is not raised again.
    StepSeconds(0.35f, FRAME);
    EXPECT_FALSE(fast->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(slow->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(hubObject->IsActiveSelf());
    EXPECT_EQ(hubEnds, 0);

    StepSeconds(0.3f, FRAME);
    EXPECT_FALSE(slow->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(hubObject->IsActiveSelf());
    EXPECT_EQ(hubEnds, 1);
    StepSeconds(0.5f, FRAME);
    EXPECT_EQ(hubEnds, 1);
}

// A play-and-reverse child that keeps its object on reports its end on every closed frame; the hub
// must still wait for its slower sibling.
TEST_F(HubFixture, RepeatedEndsOfOneChildDoNotCountForItsSiblings)
{
    SceneObject* slideObject = SceneObject::Create("Slide", &hubObject->GetTransform());
    Animator* slideAnimator = AddAnimator(*slideObject, SlideController(0.1f));
    auto* slide = slideObject->AddComponentWith<ActivationController_Animator_PlayAndReverse>(
        [&](ActivationController_Animator_PlayAndReverse& c)
        {
            c.active = true;
            c.animator = slideAnimator;
            c.controlSceneObjectActivation = false;
            c.enableTime = 1.0f;
        });
    int slideEnds = 0;
    slide->onDeactivationEnd.Add([&](ActivationControllerBase&) { ++slideEnds; });
    ActivationController_Animator* slow = AnimatorChild(*hubObject, "Slow", 0.5f);
    MakeHub({slide, slow});

    hub->SetActive(false);
    StepSeconds(0.35f, FRAME);
    // Shows that the repeated reports really happened before the hub is checked. A hub that
    // counted reports instead of children would have reached two by now and closed while Slow was
    // still moving.
    EXPECT_GT(slideEnds, 3);
    EXPECT_TRUE(hubObject->IsActiveSelf());
    EXPECT_EQ(hubEnds, 0);
    StepSeconds(0.3f, FRAME);
    EXPECT_FALSE(hubObject->IsActiveSelf());
    EXPECT_EQ(hubEnds, 1);
}

TEST_F(HubFixture, AHubWithoutChildrenCompletesItsDeactivationAtOnce)
{
    MakeHub({});
    hub->SetActive(false);
    // No time is stepped before this check, so the end has to be raised within SetActive itself.
    EXPECT_EQ(hubEnds, 1);
    EXPECT_FALSE(hubObject->IsActiveSelf());
    hub->SetActive(true);
    EXPECT_TRUE(hubObject->IsActiveSelf());
}

TEST_F(HubFixture, ReactivatingBeforeTheChildrenClosedCancelsTheCompletion)
{
    ActivationController_Animator* slow = AnimatorChild(*hubObject, "Slow", 0.5f);
    MakeHub({slow});
    hub->SetActive(false);
    StepSeconds(0.1f, FRAME);
    hub->SetActive(true);
    // Slow was 0.1 s into its 0.5 s closing when the hub was switched on again. Waiting 1 s goes
    // well past the moment it would have closed, so a completion left pending would show up here.
    StepSeconds(1.0f, FRAME);
    EXPECT_EQ(hubEnds, 0);
    EXPECT_TRUE(hubObject->IsActiveSelf());
}

// ---- Play and reverse ------------------------------------------------------------------------

TEST(PlayAndReverse, OpensForwardsAndClosesBackwardsReportingEachEnd)
{
    SceneObject* object = Object("Slide");
    Animator* animator = AddAnimator(*object, SlideController(0.2f));
    auto* slide = object->AddComponentWith<ActivationController_Animator_PlayAndReverse>(
        [&](ActivationController_Animator_PlayAndReverse& c)
        {
            c.active = false;
            c.animator = animator;
            c.controlSceneObjectActivation = false;
        });
    int opened = 0;
    int closed = 0;
    slide->onActivationEnd.Add([&](ActivationControllerBase&) { ++opened; });
    slide->onDeactivationEnd.Add([&](ActivationControllerBase&) { ++closed; });
    StepSeconds(0.1f, FRAME);
    // Only a minimum is checked, because a slide that keeps its object on may report its closed
    // end on several frames. The opened counter is compared exactly.
    EXPECT_GT(closed, 0) << "closed from the start";
    EXPECT_FALSE(animator->IsEnabled());

    slide->SetActive(true);
    EXPECT_TRUE(animator->IsEnabled());
    StepSeconds(0.1f, FRAME);
    EXPECT_EQ(opened, 0);
    // 0.1 s of a 0.2 s slide is a normalised time of 0.5. The tolerance of 0.1 equals 0.02 s,
    // slightly more than one frame.
    EXPECT_NEAR(slide->CurrentNormalizedTime(), 0.5f, 0.1f);
    StepSeconds(0.15f, FRAME);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(slide->ActivationInProgress());

    // Drops the ends reported while the slide was closed at the start, so the checks below see
    // only this closing.
    closed = 0;
    slide->SetActive(false);
    // Closing takes the same 0.2 s as opening: after 0.1 s it is halfway and must not have
    // reported, and after 0.25 s in all it is past the end.
    StepSeconds(0.1f, FRAME);
    EXPECT_EQ(closed, 0);
    StepSeconds(0.15f, FRAME);
    EXPECT_GT(closed, 0);
    EXPECT_FALSE(animator->IsEnabled()) << "switched off once closed";
}

} // namespace

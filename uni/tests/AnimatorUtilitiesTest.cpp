/*
 * Checks small helpers that act on an animator or a transform at a precise moment: resetting a
 * trigger after a frame, forcing an update on enabling, switching the animator off from a state,
 * and restoring a transform on disabling. The animator tests share one state machine, whose
 * conditions let a test hold a transition back and then read from the current state whether an
 * update happened.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/SceneObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/testing/TestScene.h"
#include "uni/animator/EnhancedAnimatorController.h"
#include "uni/animator/ForceAnimatorUpdateOnEnable.h"
#include "uni/animator/ResetTransformToInitialValuesOnDisable.h"
#include "uni/animator/StateMachineBehaviour_DeactivateAnimator.h"

using namespace UniAnimator;
using Platform::Animator;
using Platform::AnimatorConditionMode;
using Platform::AnimatorController;
using Platform::AnimatorParameterType;
using Platform::SceneObject;

namespace
{

// Idle -> Run once "Go" is set while "Ready" holds; Run -> Off -> After while "Stop" holds, one
// step per update.
std::shared_ptr<AnimatorController> Controller(bool updateBeforeDeactivation = false)
{
    auto controller = std::make_shared<AnimatorController>("Runner");
    controller->AddParameter("Go", AnimatorParameterType::Trigger);
    controller->AddParameter("Ready", AnimatorParameterType::Bool);
    controller->AddParameter("Stop", AnimatorParameterType::Bool);
    auto& layer = controller->AddLayer();
    layer.AddState("Idle", 1.0f, true)
        .AddTransition("Run")
        .When(AnimatorConditionMode::If, "Go")
        .When(AnimatorConditionMode::If, "Ready");
    layer.AddState("Run", 1.0f, true).AddTransition("Off").When(AnimatorConditionMode::If, "Stop");
    // The flag chooses whether the animator gets one more update before this state switches it
    // off.
    layer.AddState("Off").AddBehaviour<StateMachineBehaviour_DeactivateAnimator>(updateBeforeDeactivation);
    // Uses the same condition as the way into Off, so an extra update shows itself by moving on to
    // After.
    layer.FindState("Off")->AddTransition("After").When(AnimatorConditionMode::If, "Stop");
    layer.AddState("After");
    return controller;
}

Animator* MakeAnimator(SceneObject& object, bool updateBeforeDeactivation = false)
{
    // A new controller is built for each animator, so no test case can see parameters left by
    // another.
    return object.AddComponentWith<Animator>([&](Animator& a)
                                             { a.SetController(Controller(updateBeforeDeactivation)); });
}

bool In(const Animator& animator, const char* state)
{
    return animator.GetCurrentStateInfo().IsName(state);
}

TEST(EnhancedAnimatorTest, AOneFrameTriggerIsGoneByTheNextFrame)
{
    struct Case
    {
        const char* name;
        bool resetOnNextFrame;
        bool runs;
    };
    for (const Case& c : {Case{"reset after the frame", true, false}, Case{"kept", false, true}})
    {
        SCOPED_TRACE(c.name);
        SceneObject* object = SceneObject::Create("Runner");
        Animator* animator = MakeAnimator(*object);
        auto* enhanced = object->AddComponentWith<EnhancedAnimatorController>(
            [&](EnhancedAnimatorController& e) { e.animator = animator; });
        // Lets the animator settle in Idle before the trigger is set.
        Platform::Testing::StepFrames(1);
        enhanced->SetTrigger("Go", c.resetOnNextFrame);
        Platform::Testing::StepFrames(1);
        // Ready is still false, so Go cannot fire the transition and stays pending unless
        // something resets it.
        EXPECT_TRUE(In(*animator, "Idle"));
        EXPECT_TRUE(enhanced->triggerToResetNames.empty());
        // With Ready now true, the next frame reaches Run only if Go survived the frame before: it
        // did when kept, and did not when reset.
        enhanced->SetBool("Ready", true);
        Platform::Testing::StepFrames(1);
        EXPECT_EQ(In(*animator, "Run"), c.runs);
    }
}

TEST(AnimatorUtilityTest, EnablingForcesAZeroTimeUpdate)
{
    SceneObject* object = SceneObject::Create("Runner");
    Animator* animator = MakeAnimator(*object);
    Platform::Testing::StepFrames(1);
    // Added in the disabled state, so that enabling it later is a change the test controls.
    auto* force = object->AddComponentWith<ForceAnimatorUpdateOnEnable>([](ForceAnimatorUpdateOnEnable& f)
                                                                        { f.SetEnabled(false); });
    animator->SetTrigger("Go");
    animator->SetBool("Ready", true);
    // Setting parameters does not move the state by itself; an update has to evaluate them.
    EXPECT_TRUE(In(*animator, "Idle"));
    force->SetEnabled(true);
    // No frame was stepped since the last check, so the move to Run must come from the update made
    // on enabling.
    EXPECT_TRUE(In(*animator, "Run"));
}

TEST(AnimatorUtilityTest, AStateSwitchesItsAnimatorOffOptionallyAfterOneUpdate)
{
    struct Case
    {
        const char* name;
        bool updateFirst;
        const char* finalState;
    };
    for (const Case& c : {Case{"at once", false, "Off"}, Case{"after a zero-time update", true, "After"}})
    {
        SCOPED_TRACE(c.name);
        Animator* animator = MakeAnimator(*SceneObject::Create("Runner"), c.updateFirst);
        animator->Play("Run");
        animator->SetBool("Stop", true);
        // This frame moves Run to Off, whose behaviour disables the animator. Without the extra
        // update it stops there; with it, Stop is still true and the state goes on to After first.
        Platform::Testing::StepFrames(1);
        EXPECT_FALSE(animator->IsEnabled());
        EXPECT_TRUE(In(*animator, c.finalState));
    }
}

TEST(AnimatorUtilityTest, DisablingPutsTheTransformBack)
{
    SceneObject* object = SceneObject::Create("Moved");
    Platform::Transform& t = object->GetTransform();
    t.SetLocalPosition({1.0f, 2.0f, 3.0f});
    t.SetLocalScale({2.0f, 2.0f, 2.0f});
    // The component remembers the transform as it is when added, so the starting values have to be
    // set before this line.
    auto* reset = object->AddComponent<ResetTransformToInitialValuesOnDisable>();
    t.SetLocalPosition({9.0f, 9.0f, 9.0f});
    t.SetLocalRotation(Platform::Quaternion::Euler({0.0f, 0.0f, 90.0f}));
    t.SetLocalScale({0.5f, 0.5f, 0.5f});
    // The values must be back as soon as the component is disabled, as no frame is stepped before
    // the checks.
    reset->SetEnabled(false);
    EXPECT_EQ(t.LocalPosition(), (Platform::Vector3{1.0f, 2.0f, 3.0f}));
    // The rotation was never set before the component was added, so the remembered value is the
    // identity.
    EXPECT_EQ(t.LocalRotation(), Platform::Quaternion::Identity());
    EXPECT_EQ(t.LocalScale(), (Platform::Vector3{2.0f, 2.0f, 2.0f}));
}

} // namespace

/*
 * Tests the shell's small helpers one by one, without starting the shell. ReplaceByUtility swaps
 * an object for a copy of a model, and its tests share a fixture with a parent, three children and
 * the model. The component tests build a tiny scene around one component, run frames and look at
 * the effect: a rotation, a call to the phone bridge, or the object's removal.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputFeeder.h"
#include "platform/services/PhoneBridge.h"
#include "platform/testing/TestScene.h"
#include "shell/hub/SmallComponents.h"

using namespace Platform;
using ReplaceBy::ReplaceByUtility;

namespace
{
// A parent with three children and a model that differs from them in every kept value.
struct ReplaceFixture : testing::Test
{
    SceneObject* parent{nullptr};
    SceneObject* model{nullptr};
    // In sibling order A, B, C. Replacing a child destroys it, so its entry here must not be used
    // afterwards.
    std::vector<SceneObject*> children;

    void SetUp() override
    {
        parent = SceneObject::Create("Parent");
        for (const char* name : {"A", "B", "C"})
        {
            children.push_back(SceneObject::Create(name, &parent->GetTransform()));
        }
        // B is the middle child, so a copy put at the end of the list instead of in its place
        // would be noticed.
        Transform& b = children[1]->GetTransform();
        b.SetLocalPosition({1.0f, 2.0f, 3.0f});
        b.SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
        b.SetLocalScale({2.0f, 2.0f, 2.0f});
        // Inactive, while the model is active, so the copy's state must come from the replaced
        // object.
        children[1]->SetActive(false);
        model = SceneObject::Create("Model");
        model->GetTransform().SetLocalScale({5.0f, 5.0f, 5.0f});
        // B has no children, so a child under the copy can only come from the model.
        SceneObject::Create("ModelChild", &model->GetTransform());
    }
};

// The copy takes its contents from the model and everything that ties it to the scene from B:
// name, active state, parent, sibling index, position, rotation and scale.
TEST_F(ReplaceFixture, CopyTakesThePlaceNameStateAndPlacementOfTheReplaced)
{
    // A handle turns false when its object is destroyed, which a raw pointer could not show.
    Handle<SceneObject> old(children[1]);
    SceneObject* copy = ReplaceByUtility::ReplaceBy(children[1], model, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(old) << "destroyed at once";
    EXPECT_EQ(copy->GetName(), "B");
    EXPECT_FALSE(copy->IsActiveSelf());
    EXPECT_EQ(copy->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_EQ(copy->GetTransform().GetSiblingIndex(), 1);
    EXPECT_EQ(copy->GetTransform().LocalPosition(), (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_NEAR(copy->GetTransform().LocalEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_EQ(copy->GetTransform().LocalScale(), (Vector3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(copy->GetTransform().ChildCount(), 1) << "the model's tree is copied";
    EXPECT_EQ(parent->GetTransform().ChildCount(), 3);
}

// With the last argument true the scale is the model's 5 instead of B's 2.
TEST_F(ReplaceFixture, ScaleOverrideTakesTheModelsScale)
{
    SceneObject* copy = ReplaceByUtility::ReplaceBy(children[1], model, true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().LocalScale(), (Vector3{5.0f, 5.0f, 5.0f}));
}

// Either argument missing gives null, and the existing child must not be destroyed when there is
// no model to replace it.
TEST_F(ReplaceFixture, MissingObjectOrModelGivesNothing)
{
    EXPECT_EQ(ReplaceByUtility::ReplaceBy(nullptr, model, false), nullptr);
    EXPECT_EQ(ReplaceByUtility::ReplaceBy(children[0], nullptr, false), nullptr);
    EXPECT_EQ(parent->GetTransform().ChildCount(), 3);
}

// The copies are collected in the order of the targets, not of the siblings: C comes first, then
// A. Each still lands at its own sibling index, 2 and 0, because a replacement leaves the number
// of children as it was.
TEST_F(ReplaceFixture, ListReplacesInOrderAndCollectsTheCopies)
{
    std::vector<SceneObject*> created;
    const std::vector<SceneObject*> targets{children[2], children[0]};
    ReplaceByUtility::ReplaceBy(&targets, model, &created, false);
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[0]->GetName(), "C");
    EXPECT_EQ(created[1]->GetName(), "A");
    EXPECT_EQ(created[0]->GetTransform().GetSiblingIndex(), 2);
    EXPECT_EQ(created[1]->GetTransform().GetSiblingIndex(), 0);

    // Without a list to fill, the replacing still happens.
    Handle<SceneObject> middle(children[1]);
    const std::vector<SceneObject*> one{children[1]};
    // The list for the copies is optional. The handle turning false shows that B was replaced, and
    // the name at index 1 that its copy took over.
    ReplaceByUtility::ReplaceBy(&one, model, nullptr, false);
    EXPECT_FALSE(middle);
    EXPECT_EQ(parent->GetTransform().GetChild(1)->GetSceneObject().GetName(), "B");
}

// Three calls that must do nothing: no target list, an empty one, and targets without a model.
TEST_F(ReplaceFixture, ListWithNothingToDoChangesNothing)
{
    std::vector<SceneObject*> created;
    const std::vector<SceneObject*> empty;
    ReplaceByUtility::ReplaceBy(nullptr, model, &created, false);
    ReplaceByUtility::ReplaceBy(&empty, model, &created, false);
    const std::vector<SceneObject*> targets{children[0]};
    ReplaceByUtility::ReplaceBy(&targets, nullptr, &created, false);
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(parent->GetTransform().GetChild(0)->GetSceneObject().GetName(), "A");
}

// The time step plays no part: 30 frames turn the ray by 30 degrees, one degree a frame. Scaled by
// time, the same second would give about 1 degree. At a higher frame rate the ray therefore turns
// faster.
TEST(RayRotationComponent, TurnsItsSpeedPerFrameNotPerSecond)
{
    // A handle, filled when the scene's builder runs inside LoadScene.
    Handle<RayRotation> spinner;
    Testing::LoadScene("Spin", [&] { spinner = SceneObject::Create("Ray")->AddComponent<RayRotation>(); });
    const float before = spinner->GetTransform().LocalEulerAngles().z;
    // 30 frames a second for one second.
    Runner::Step(30, 1.0f / 30.0f);
    EXPECT_NEAR(spinner->GetTransform().LocalEulerAngles().z - before, 30.0f, 1e-2f);
}

TEST(ApplicationQuitOnBackButtonComponent, BackKeySendsTheAppToTheBackground)
{
    Testing::LoadScene("Back",
                       [] { SceneObject::Create("Back")->AddComponent<ApplicationQuitOnBackButton>(); });
    LogCapture log;
    const int before = PhoneBridge::MoveTaskToBackCount();
    // Five frames without a key show that nothing happens unasked.
    Runner::Step(5);
    EXPECT_EQ(PhoneBridge::MoveTaskToBackCount(), before);
    InputFeeder::KeyPress(KeyCode::Escape);
    // Three frames for one key press: the count must rise by one, not once per frame.
    Runner::Step(3);
    EXPECT_EQ(PhoneBridge::MoveTaskToBackCount(), before + 1);
    EXPECT_EQ(log.Count(ApplicationQuitOnBackButton::QUIT_MESSAGE), 1);
    EXPECT_FALSE(Runtime::QuitRequested()) << "the application keeps running";
}

// The object is already gone when LoadScene returns, so the counter is never seen in the running
// application.
TEST(HUDFpsComponent, RemovesItsObjectInARunningApplication)
{
    Testing::LoadScene("Hud", [] { SceneObject::Create("Fps")->AddComponent<HUDFps>(); });
    EXPECT_EQ(SceneObject::Find("Fps"), nullptr);
}
} // namespace

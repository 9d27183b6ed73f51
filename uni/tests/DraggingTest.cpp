/*
 * Checks that a dragged object keeps up with a finger, from the scripted touch to the object's
 * place on the screen. Scripted touches reach the button controller, the handle turns the
 * controller's swipe into a drag, and the mover carries the transform along, keeping the offset of
 * the grab. The journal records the order of events with their frame numbers, while the tests
 * project the object back to pixels. Build must run before a test uses the handle, the mover or
 * the dragged transform, which are null until then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "uni/dragging/DraggingHandle.h"
#include "uni/dragging/DraggingMover.h"
#include "uni/tests/ButtonJournal.h"
#include "uni/tests/GeometryScene.h"
#include "uni/tests/TouchScene.h"
#include "uni/tests/TouchScript.h"
#include "uni/zones/TouchZone_ScreenRectangle.h"

using namespace UniButton;
using namespace UniTesting;
using Platform::SceneObject;
using Platform::Vector2;
using Platform::Vector3;
using Lines = std::vector<std::string>;

namespace
{

// The object sits at the screen's centre, 15 units in front of a perspective camera, so screen
// pixels and world units differ and a change of depth would show.
constexpr Vector3 OBJECT_START{0.0f, 0.0f, 5.0f};
constexpr float DEPTH = 15.0f;
// Grabbed 10 pixels right of and 5 above its centre.
constexpr Vector2 GRAB{UniTests::SCREEN_CENTER + 10.0f, UniTests::SCREEN_CENTER + 5.0f};

struct DragFixture : TouchTest
{
    TouchScript script;
    // Takes its frame numbers from the script, which is declared first so that it is built before
    // the journal and outlives it.
    ButtonJournal journal{&script};
    Platform::Camera* camera{nullptr};
    TouchRig rig;
    DraggingHandle* handle{nullptr};
    DraggingMover* mover{nullptr};
    Platform::Transform* dragged{nullptr};

    void SetUp() override
    {
        TouchTest::SetUp();
        camera = &UniTests::MakePixelCamera(false);
        MakeUsageManager();
    }
    void Build(const std::function<void(TouchButtonController&)>& configure = {})
    {
        rig = MakeTouchRig("Handle", configure);
        handle = rig.object->AddComponentWith<DraggingHandle>(
            [&](DraggingHandle& h)
            {
                h.button = rig.button;
                h.touchButtonController = rig.controller;
            });
        dragged = &UniTests::MakeTransform(OBJECT_START);
        // The mover sits on the dragged object and the handle on the rig's, so only the mover's
        // draggingHandle ties the touch to the movement.
        mover = dragged->GetSceneObject().AddComponentWith<DraggingMover>(
            [&](DraggingMover& m)
            {
                m.draggingHandle = handle;
                m.transformToDrag = dragged;
            });
        journal.Watch(*rig.controller);
        handle->onStartDragging.Add([this](DraggingHandle&) { journal.Write("start drag"); });
        handle->onStopDragging.Add([this](DraggingHandle&) { journal.Write("stop drag"); });
    }
    // The runtime is cleared after the fixture is gone: its listeners must not outlive it.
    void TearDown() override
    {
        // A Handle turns false once its object is destroyed, which the plain pointer cannot tell.
        if (const Platform::Handle<DraggingHandle> live(handle); live)
        {
            live->onStartDragging.Clear();
            live->onStopDragging.Clear();
        }
    }
    Vector3 ScreenOfObject() const { return camera->WorldToScreenPoint(dragged->Position()); }
};

// Pixels may be off by 0.01 after the projection, but the depth must still be 15: a drag may not
// bring the object nearer or push it away.
void ExpectScreen(Vector3 actual, Vector2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
    EXPECT_NEAR(actual.z, DEPTH, 1e-3f);
}

TEST_F(DragFixture, ADragFollowsTheFingerFromStartToEnd)
{
    Build();
    std::vector<Vector3> screens;
    // Runs after each scripted frame, so screens[n] is where the object stands after frame n.
    script.afterFrame = [&](int) { screens.push_back(ScreenOfObject()); };
    // The swipe's least distance is 5 pixels, so the 3 pixels of frame 1 start nothing and the 30
    // of frame 2 do.
    script.Run({
        {Down(0, GRAB)},
        {Move(0, GRAB + Vector2{3.0f, 0.0f})},
        {Move(0, GRAB + Vector2{30.0f, 0.0f})},
        // Back at the start the swipe flag falls, but the drag goes on.
        {Move(0, GRAB)},
        {Move(0, GRAB + Vector2{-40.0f, 25.0f})},
        {Up(0, GRAB + Vector2{-40.0f, 25.0f})},
        Idle(1),
    });
    EXPECT_EQ(journal.Take(), (Lines{"2 swipe on", "2 start drag", "3 swipe off", "4 swipe on", "5 stop drag",
                                     "5 swipe off"}));
    ASSERT_EQ(screens.size(), 7u);
    const Vector2 centre{UniTests::SCREEN_CENTER, UniTests::SCREEN_CENTER};
    ExpectScreen(screens[1], centre);
    // The grab offset is kept: the object moves as the finger does.
    ExpectScreen(screens[2], centre + Vector2{30.0f, 0.0f});
    ExpectScreen(screens[3], centre);
    ExpectScreen(screens[4], centre + Vector2{-40.0f, 25.0f});
    // Released, it stays where it was left.
    ExpectScreen(screens[6], centre + Vector2{-40.0f, 25.0f});
    EXPECT_FALSE(mover->IsDragging());
    // The finger at (522, 517) less the object's centre at (512, 512).
    EXPECT_FLOAT_EQ(mover->dragOffset.x, 10.0f);
    EXPECT_FLOAT_EQ(mover->dragOffset.y, 5.0f);
}

TEST_F(DragFixture, TheHandleReportsTheControllersTouch)
{
    Build();
    script.Run({{Down(0, GRAB)}, {Move(0, GRAB + Vector2{30.0f, 40.0f})}});
    EXPECT_TRUE(handle->IsDragging());
    // A movement of (30, 40) is 50 pixels long.
    EXPECT_FLOAT_EQ(handle->DraggingDistance(), 50.0f);
    EXPECT_EQ(handle->DraggingMovement(), (Vector2{30.0f, 40.0f}));
    EXPECT_EQ(handle->DraggingStartPosition(), GRAB);
    EXPECT_EQ(handle->DraggingPosition(), (GRAB + Vector2{30.0f, 40.0f}));
}

TEST_F(DragFixture, AForcedStartDragsAStillFingerAtOnce)
{
    Build();
    script.Run({{Down(0, GRAB)}, Idle(1)});
    EXPECT_FALSE(handle->IsDragging());
    handle->ForceDraggingStart();
    EXPECT_TRUE(handle->IsDragging());
    // The least swipe distance still reads 5 after a forced start, so later drags keep their
    // threshold.
    EXPECT_FLOAT_EQ(rig.controller->swipe.minDistance, 5.0f);
    // The script goes on counting from its first run, which used frames 0 and 1. The forced start
    // is therefore journalled as frame 2 and the release as frame 3.
    script.Run({{Move(0, GRAB + Vector2{0.0f, 20.0f})}, {Up(0, GRAB + Vector2{0.0f, 20.0f})}});
    EXPECT_EQ(journal.Take(), (Lines{"2 swipe on", "2 start drag", "3 stop drag", "3 swipe off"}));
    ExpectScreen(ScreenOfObject(), Vector2{UniTests::SCREEN_CENTER, UniTests::SCREEN_CENTER + 20.0f});
}

TEST_F(DragFixture, AFingerGivenToTheHandleStartsTheDrag)
{
    // The controller only takes touches in the bottom-left corner.
    auto* corner = SceneObject::Create("Corner")->AddComponentWith<TouchZone_ScreenRectangle>(
        [](TouchZone_ScreenRectangle& z) {
            z.screenRectangle.rectangle = {0.0f, 0.0f, 100.0f, 100.0f};
        });
    Build([&](TouchButtonController& c) { c.touchZones = {corner}; });
    script.Run({{Down(0, GRAB)}});
    EXPECT_FALSE(rig.controller->IsTouched());
    // Finger 0 went down at (522, 517), outside the zone of 100 by 100 pixels. Handing it over
    // starts the drag with no further frame or movement.
    handle->GiveToTouch(0);
    EXPECT_TRUE(handle->IsDragging());
    EXPECT_TRUE(rig.controller->IsTouched());
}

} // namespace

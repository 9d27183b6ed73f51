/*
 * Feeds touches and mouse input through InputFeeder, runs frames with Runner and checks which
 * objects receive the resulting events. Buttons report through click counters; Recorder components
 * append to the shared g_events list, which the fixture empties before each test and some tests
 * clear again between steps. Fed input is delivered when a frame runs, and Tap does both.
 * Positions passed through Centre are offsets from the middle of the default 1080x1920 screen,
 * where one canvas unit is one pixel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/tests/ui/UITesting.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Mask.h"
#include "platform/ui/WorldRaycaster.h"

using namespace Platform;
using namespace Platform::UI;
using namespace Platform::UI::Testing;

namespace
{
std::vector<std::string> g_events;

// Writes every pointer event it gets as "<object>.<event>".
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler,
                 public ISelectHandler,
                 public IDeselectHandler
{
public:
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData& data) override { Note("click" + std::to_string(data.clickCount)); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData& data) override
    {
        // The delta is the movement since the previous event, cut to a whole number; its vertical
        // part is left out.
        Note("drag" + std::to_string(static_cast<int>(data.delta.x)));
    }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnScroll(PointerEventData& data) override
    {
        Note("scroll" + std::to_string(static_cast<int>(data.scrollDelta.y)));
    }
    void OnSelect() override { Note("select"); }
    void OnDeselect() override { Note("deselect"); }

private:
    // The object's name is the prefix, so recorders in one test need different names to be told
    // apart.
    void Note(const std::string& what) { g_events.push_back(GetName() + "." + what); }
};

class Pointers : public testing::Test
{
protected:
    void SetUp() override
    {
        g_events.clear();
        canvas = MakeCanvas();
    }
    Transform& Root() { return canvas->GetTransform(); }

    Canvas* canvas{nullptr};
};

using Trace = std::vector<std::string>;
} // namespace

TEST_F(Pointers, ClickReachesOnlyTheTopMostOfTwoOverlappingButtons)
{
    int below = 0;
    int above = 0;
    // The button made later lies on top. The two overlap for x from -50 to 150, so the first tap
    // at 150 is inside "above" and on the right edge of "below".
    MakeButton("below", Root(), {0, 0}, {300, 300}, &below);
    MakeButton("above", Root(), {100, 0}, {300, 300}, &above);

    Tap(Centre({150, 0}));
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);

    // Only the lower one is under this point.
    Tap(Centre({-120, 0}));
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);
}

TEST_F(Pointers, HigherSortOrderCanvasIsOnTopWhateverTheCreationOrder)
{
    // The higher order goes to the canvas made first, so creation order alone would put the other
    // one in front.
    Canvas* front = MakeCanvas("front", 5);
    Canvas* back = MakeCanvas("back", 0);
    int frontClicks = 0;
    int backClicks = 0;
    MakeButton("f", front->GetTransform(), {}, {200, 200}, &frontClicks);
    MakeButton("b", back->GetTransform(), {}, {200, 200}, &backClicks);
    Tap(Centre());
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);

    front->SetSortingOrder(-1);
    Tap(Centre());
    EXPECT_EQ(backClicks, 1);
}

TEST_F(Pointers, CanvasGroupThatBlocksInputStopsClicksAndTransparentOneLetsThemThrough)
{
    int beneath = 0;
    int child = 0;
    MakeButton("beneath", Root(), {}, {400, 400}, &beneath);
    SceneObject* panel = CreateUIObject("panel", &Root());
    RectOf(*panel).SetSizeDelta({400, 400});
    auto* group = panel->AddComponent<CanvasGroup>();
    // The panel has no image of its own, so it is this button's image that catches the taps in the
    // group.
    Button* inner = MakeButton("inner", panel->GetTransform(), {}, {200, 200}, &child);

    // Not interactable: the group's buttons catch the tap and ignore it; nothing beneath gets it.
    group->SetInteractable(false);
    Runner::Step(1);
    EXPECT_FALSE(inner->IsInteractable());
    EXPECT_EQ(inner->CurrentSelectionState(), SelectionState::Disabled);
    Tap(Centre());
    EXPECT_EQ(child, 0);
    EXPECT_EQ(beneath, 0);

    // Transparent to pointers: the tap falls through the whole subtree.
    group->SetInteractable(true);
    group->SetBlocksRaycasts(false);
    Tap(Centre());
    EXPECT_EQ(child, 0);
    EXPECT_EQ(beneath, 1);

    // A group below that ignores its parents blocks again.
    auto* innerGroup = inner->GetSceneObject().AddComponent<CanvasGroup>();
    innerGroup->SetIgnoreParentGroups(true);
    Tap(Centre());
    EXPECT_EQ(child, 1);
    EXPECT_EQ(beneath, 1);
}

TEST_F(Pointers, NonInteractableButtonAndInvisibleTargetsStillBlock)
{
    int beneath = 0;
    int blocked = 0;
    MakeButton("beneath", Root(), {}, {400, 400}, &beneath);
    Button* top = MakeButton("top", Root(), {}, {400, 400}, &blocked);
    top->SetInteractable(false);
    Tap(Centre());
    EXPECT_EQ(blocked, 0);
    EXPECT_EQ(beneath, 0);

    // Not a raycast target: the pointer passes.
    top->GetComponent<Image>()->SetRaycastTarget(false);
    Tap(Centre());
    EXPECT_EQ(beneath, 1);

    // Inactive: same.
    top->GetComponent<Image>()->SetRaycastTarget(true);
    top->GetSceneObject().SetActive(false);
    Tap(Centre());
    EXPECT_EQ(beneath, 2);
}

TEST_F(Pointers, PressReleaseAndClickGoToTheFirstHandlerUpTheHierarchy)
{
    SceneObject* card = MakeImage("card", Root(), {}, {300, 300});
    card->AddComponent<Recorder>();
    // The icon is what the pointer hits, but it has no handlers, so the events climb to the card.
    MakeImage("icon", card->GetTransform(), {}, {100, 100});

    InputFeeder::PointerDown(0, Centre());
    Runner::Step(1);
    // The whole list is compared, so it also shows that this press does not select the card,
    // although Recorder handles selection.
    EXPECT_EQ(g_events, (Trace{"card.enter", "card.down"}));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(1));

    g_events.clear();
    // Five pixels is under the drag threshold and still on the card, so this is a click. A lifted
    // finger no longer hovers over the card, hence the exit at the end.
    InputFeeder::PointerUp(0, Centre({5, 0}));
    Runner::Step(1);
    EXPECT_EQ(g_events, (Trace{"card.up", "card.click1", "card.exit"}));
}

TEST_F(Pointers, ReleasingOverAnotherObjectIsNoClick)
{
    int a = 0;
    int b = 0;
    Button* left = MakeButton("a", Root(), {-300, 0}, {200, 200}, &a);
    MakeButton("b", Root(), {300, 0}, {200, 200}, &b);
    InputFeeder::PointerDown(0, Centre({-300, 0}));
    Runner::Step(1);
    EXPECT_EQ(left->CurrentSelectionState(), SelectionState::Pressed);
    // The move and the release are fed together, with two frames to work through them. The release
    // is over "b" but the press belongs to "a", so neither is clicked.
    InputFeeder::PointerMove(0, Centre({300, 0}));
    InputFeeder::PointerUp(0, Centre({300, 0}));
    Runner::Step(2);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_NE(left->CurrentSelectionState(), SelectionState::Pressed);
}

TEST_F(Pointers, DragBeginsOverTheThresholdAndTakesThePressFromAButton)
{
    SceneObject* list = MakeImage("list", Root(), {}, {600, 600});
    list->AddComponent<Recorder>();
    int clicks = 0;
    MakeButton("row", list->GetTransform(), {}, {400, 100}, &clicks);
    // The moves of 6 and 12 pixels below are meant to fall on either side of this value.
    ASSERT_EQ(EventSystem::PixelDragThreshold(), 10);

    // Below the threshold: no drag, the button still clicks.
    InputFeeder::PointerDown(0, Centre());
    Runner::Step(1);
    InputFeeder::PointerMove(0, Centre({6, 0}));
    Runner::Step(1);
    InputFeeder::PointerUp(0, Centre({6, 0}));
    Runner::Step(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(std::find(g_events.begin(), g_events.end(), "list.begin") == g_events.end());

    // Over it: the list drags, the button lets go without a click.
    g_events.clear();
    InputFeeder::PointerDown(0, Centre());
    Runner::Step(1);
    InputFeeder::PointerMove(0, Centre({12, 0}));
    Runner::Step(1);
    InputFeeder::PointerMove(0, Centre({20, 0}));
    Runner::Step(1);
    InputFeeder::PointerUp(0, Centre({20, 0}));
    Runner::Step(1);
    EXPECT_EQ(clicks, 1);
    // The first drag event carries the whole 12 pixels since the press and comes in the same frame
    // as the begin; the next carries 20 - 12 = 8. The list gets no "down" or "up", because the
    // press went to the button.
    EXPECT_EQ(g_events,
              (Trace{"list.enter", "list.begin", "list.drag12", "list.drag8", "list.end", "list.exit"}));
}

TEST_F(Pointers, MouseHoverEntersAndExitsAndScrollGoesToTheObjectUnderIt)
{
    SceneObject* outer = MakeImage("outer", Root(), {}, {600, 600});
    outer->AddComponent<Recorder>();
    // Covers x from 150 to 250, inside the outer one's -300 to 300. The mouse positions 0, 200 and
    // 500 therefore hit the parent alone, the child within it, and neither.
    SceneObject* inner = MakeImage("inner", outer->GetTransform(), {200, 0}, {100, 100});
    inner->AddComponent<Recorder>();

    InputFeeder::MouseMove(Centre());
    Runner::Step(1);
    EXPECT_EQ(g_events, (Trace{"outer.enter"}));
    EXPECT_TRUE(EventSystem::IsPointerOverUI());

    g_events.clear();
    InputFeeder::MouseMove(Centre({200, 0}));
    Runner::Step(1);
    // Entering a child keeps the parent entered.
    EXPECT_EQ(g_events, (Trace{"inner.enter"}));

    g_events.clear();
    InputFeeder::Scroll({0, 3});
    Runner::Step(1);
    // The child has a scroll handler of its own.
    EXPECT_EQ(g_events, (Trace{"inner.scroll3"}));

    g_events.clear();
    InputFeeder::MouseMove(Centre({500, 0}));
    Runner::Step(1);
    EXPECT_EQ(g_events, (Trace{"inner.exit", "outer.exit"}));
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

TEST_F(Pointers, QuickSecondClickOnTheSameTargetCountsTwo)
{
    MakeImage("card", Root(), {}, {300, 300})->AddComponent<Recorder>();
    // Both clicks are fed before a frame runs, so they are close in time and at one spot. The
    // click entries are counted singly because enter, down and up are recorded too.
    InputFeeder::MouseButtonDown(0, Centre());
    InputFeeder::MouseButtonUp(0, Centre());
    InputFeeder::MouseButtonDown(0, Centre());
    InputFeeder::MouseButtonUp(0, Centre());
    Runner::Step(5);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "card.click1"), 1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "card.click2"), 1);
}

TEST_F(Pointers, MaskClipsPointersToItsRect)
{
    SceneObject* viewport = MakeImage("viewport", Root(), {}, {200, 200});
    viewport->GetComponent<Image>()->SetRaycastTarget(false);
    viewport->AddComponent<RectMask2D>();
    int clicks = 0;
    // A long row, mostly outside the viewport.
    MakeButton("row", viewport->GetTransform(), {}, {800, 100}, &clicks);
    // Inside the row, which reaches from -400 to 400, but outside the viewport's -100 to 100.
    Tap(Centre({300, 0}));
    EXPECT_EQ(clicks, 0);
    Tap(Centre({50, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointers, SelectionMovesWithPressesAndSetSelected)
{
    SceneObject* a = MakeImage("a", Root(), {-300, 0}, {200, 200});
    a->AddComponent<Recorder>();
    SceneObject* b = MakeImage("b", Root(), {300, 0}, {200, 200});
    b->AddComponent<Recorder>();
    // These act at once, with no frame in between, and the old object is deselected before the new
    // one is selected.
    EventSystem::SetSelected(a);
    EventSystem::SetSelected(b);
    EXPECT_EQ(g_events, (Trace{"a.select", "a.deselect", "b.select"}));
    EXPECT_EQ(EventSystem::Selected(), b);

    // A press on something that cannot be selected clears the selection.
    g_events.clear();
    Tap(Centre({0, 600}));
    EXPECT_EQ(g_events, (Trace{"b.deselect"}));
    EXPECT_EQ(EventSystem::Selected(), nullptr);
}

namespace
{
// Stands in for the physics colliders: everything on layer 0 within 100 units of the camera's
// axis line is hit at distance 10.
class FakeWorld : public IWorldRaycaster
{
public:
    Handle<SceneObject> target;
    int calls{0};
    void Raycast(const Camera& camera, const Ray&, float, std::vector<RaycastResult>& out) override
    {
        ++calls;
        // The ray and the float are not read: a target is hit wherever the pointer is, as long as
        // the camera sees its layer. An empty handle gives no hit.
        if (target && camera.SeesLayer(target->GetLayer()))
        {
            RaycastResult hit;
            hit.object = target;
            hit.distance = 10.0f;
            out.push_back(hit);
        }
    }
};
} // namespace

TEST_F(Pointers, WorldObjectsGetPointerEventsThroughTheRaycasterHookBelowTheUI)
{
    // The event system is given this object's address, so it must stay alive until it is removed
    // at the end of the test. Being static, it keeps its values if the test is repeated, which is
    // why the count is reset.
    static FakeWorld s_world;
    s_world.calls = 0;
    EventSystem::AddWorldRaycaster(&s_world);
    SceneObject* cameraObject = SceneObject::Create("camera");
    cameraObject->AddComponent<Camera>();
    SceneObject* ball = SceneObject::Create("ball");
    ball->AddComponent<Recorder>();
    s_world.target = ball;

    Tap(Centre({0, 600}));
    EXPECT_GT(s_world.calls, 0);
    EXPECT_EQ(g_events, (Trace{"ball.enter", "ball.down", "ball.up", "ball.click1", "ball.exit"}));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));

    // UI on top wins.
    g_events.clear();
    int clicks = 0;
    MakeButton("hud", Root(), {0, 600}, {200, 200}, &clicks);
    Tap(Centre({0, 600}));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(g_events.empty());
    EventSystem::RemoveWorldRaycaster(&s_world);
}

TEST_F(Pointers, RaycastAllListsEverythingTopMostFirst)
{
    MakeImage("back", Root(), {}, {500, 500});
    SceneObject* group = CreateUIObject("group", &Root());
    MakeImage("front", group->GetTransform(), {}, {300, 300});
    std::vector<RaycastResult> hits;
    // Needs no frame. The group has no image, so it is not listed, and its child comes first
    // because the group was made after "back".
    EventSystem::RaycastAll(Centre(), hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Object()->GetName(), "front");
    EXPECT_EQ(hits[1].Object()->GetName(), "back");
    // The list is replaced, not added to: one hit is left, since "front" ends at 150 and "back" at
    // 250.
    EventSystem::RaycastAll(Centre({200, 0}), hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Object()->GetName(), "back");
}

TEST_F(Pointers, ScreenSpaceCameraCanvasTakesPointersThroughItsCamera)
{
    SceneObject* cameraObject = SceneObject::Create("ui camera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    Canvas* world = MakeCanvas("camera canvas");
    world->SetRenderMode(RenderMode::ScreenSpaceCamera);
    world->SetWorldCamera(camera);
    // The camera is at z -10 and looks along positive z, so a distance of 5 puts the canvas at -5.
    world->SetPlaneDistance(5);
    // The canvas spans the camera's view 5 units in front of it.
    EXPECT_NEAR(world->GetTransform().Position().z, -5.0f, 1e-4f);
    int clicks = 0;
    MakeButton("b", world->GetTransform(), {270, 480}, {200, 200}, &clicks);
    // The button's (270, 480) from the centre is (540 + 270, 960 + 480) on the screen. The second
    // tap, at the centre, is outside its 200x200 and leaves the count at 1.
    Tap({810, 1440});
    EXPECT_EQ(clicks, 1);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

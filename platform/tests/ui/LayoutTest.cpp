/*
 * Checks how UI rects follow from anchors, offsets, pivot and canvas scale, then how template
 * copies, button events and group alpha behave. The layout tests put elements under a canvas and
 * compare two views of them: GetRect, in canvas units around the pivot, and ScreenRect, in pixels.
 * Values are read straight after the setters, while a new screen size needs Runner::Step once the
 * canvas exists. Expected numbers rest on the 1080x1920 reference that MakeCanvas sets.
 */
#include <gtest/gtest.h>

#include "platform/core/Resources.h"
#include "platform/tests/ui/UITesting.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIEvent.h"

using namespace Platform;
using namespace Platform::UI;
using namespace Platform::UI::Testing;

namespace
{
void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 0.01f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

// The screen rectangle covered by an element (from its world corners: overlay canvases are in pixels).
Rect ScreenRect(const RectTransform& rect)
{
    // Corner 0 serves as the minimum and corner 2, diagonally opposite, as the maximum, which fits
    // an element that is not rotated.
    const auto corners = rect.WorldCorners();
    return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}
} // namespace

TEST(CanvasLayout, StretchedAndCentredElementsUnderAScaledCanvas)
{
    struct Case
    {
        int width;
        int height;
        float match;
        float scale;
        Vector2 canvasSize;
    };
    const Case cases[] = {
        {540, 960, 0.0f, 0.5f, {1080, 1920}},
        {540, 960, 1.0f, 0.5f, {1080, 1920}},
        {1440, 2560, 0.0f, 4.0f / 3.0f, {1080, 1920}},
        {1440, 2560, 1.0f, 4.0f / 3.0f, {1080, 1920}},
        // A taller phone: match on width keeps the width, match on height keeps the height.
        {1080, 2400, 0.0f, 1.0f, {1080, 2400}},
        {1080, 2400, 1.0f, 1.25f, {864, 1920}},
        // Halfway between, in log space: the geometric mean of the two ratios.
        {1440, 1920, 0.5f, 1.1547005f, {1247.0766f, 1662.7688f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        // Start from a fresh runtime, then set the resolution before the canvas is made, so it is
        // laid out for this case without running a frame.
        Runtime::ResetForTests();
        Screen::SetResolution(c.width, c.height);
        Canvas* canvas = MakeCanvas();
        canvas->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(c.match);
        Transform& root = canvas->GetTransform();

        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
        ExpectRect(RectOf(canvas->GetSceneObject()).GetRect(), Rect(-c.canvasSize * 0.5f, c.canvasSize),
                   0.05f);

        // Stretched over the canvas, 20 in from the sides, 120 from the bottom, 40 from the top.
        SceneObject* panel = CreateUIObject("panel", &root);
        RectTransform& stretched = RectOf(*panel);
        stretched.SetAnchors({0, 0}, {1, 1});
        stretched.SetOffsetMin({20, 120});
        stretched.SetOffsetMax({-20, -40});
        // The margins take 40 off the width and 160 off the height, but the local rect stays
        // centred on its own pivot; their unevenness shows in the screen rect. At 540x960 that
        // runs from (10, 60) to (530, 940).
        ExpectRect(stretched.GetRect(),
                   Rect(-(c.canvasSize - Vector2(40, 160)) * 0.5f, c.canvasSize - Vector2(40, 160)), 0.05f);
        ExpectRect(
            ScreenRect(stretched),
            Rect::MinMaxRect(20 * c.scale, 120 * c.scale, c.width - 20 * c.scale, c.height - 40 * c.scale),
            0.05f);

        // Centred, 200x100, 50 above the centre.
        SceneObject* badge = CreateUIObject("badge", &root);
        RectTransform& centred = RectOf(*badge);
        centred.SetSizeDelta({200, 100});
        centred.SetAnchoredPosition({0, 50});
        ExpectRect(centred.GetRect(), Rect(-100, -50, 200, 100));
        // The 50 is in canvas units and must be scaled like the size: at scale 0.5 on 540x960 the
        // middle is (270, 505) and the badge starts at (220, 480), 100x50 pixels large.
        const Vector2 middle(c.width * 0.5f, c.height * 0.5f + 50 * c.scale);
        ExpectRect(ScreenRect(centred),
                   Rect(middle - Vector2(100, 50) * c.scale, Vector2(200, 100) * c.scale), 0.05f);
    }
}

TEST(CanvasLayout, ScreenChangesReachTheTreeOnTheNextFrame)
{
    Canvas* canvas = MakeCanvas();
    SceneObject* panel = CreateUIObject("panel", &canvas->GetTransform());
    RectTransform& rect = RectOf(*panel);
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetSizeDelta({0, 200});
    rect.SetPivot({0.5f, 0});
    EXPECT_EQ(ScreenRect(rect), Rect(0, 0, 1080, 200));

    Screen::SetResolution(540, 960);
    // The frame carries the new resolution to the canvas. The scale drops to 0.5, so the strip is
    // 540x100 pixels while its local width remains 1080.
    Runner::Step(1);
    ExpectRect(ScreenRect(rect), Rect(0, 0, 540, 100));
    EXPECT_EQ(rect.GetRect().width, 1080.0f);
}

TEST(RectTransformValues, OffsetsSizesAndPivotAgree)
{
    Canvas* canvas = MakeCanvas();
    SceneObject* object = CreateUIObject("e", &canvas->GetTransform());
    RectTransform& rect = RectOf(*object);
    rect.SetAnchors({0, 0.5f}, {1, 0.5f});
    rect.SetSizeDelta({-100, 300});
    rect.SetAnchoredPosition({10, 20});
    // On the stretched axis the size delta is added to the anchor span: 1080 - 100 = 980. With the
    // pivot at 0.5 the offsets are the anchored position minus and plus half the delta: x gives 10
    // + 50 = 60 and 10 - 50 = -40, y gives 20 - 150 = -130 and 20 + 150 = 170.
    EXPECT_EQ(rect.GetRect().Size(), Vector2(980, 300));
    EXPECT_EQ(rect.OffsetMin(), Vector2(60, -130));
    EXPECT_EQ(rect.OffsetMax(), Vector2(-40, 170));

    // Asks for a final width, so the delta is worked back from the anchor span: 500 - 1080 = -580.
    rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 500);
    EXPECT_EQ(rect.GetRect().width, 500.0f);
    EXPECT_EQ(rect.SizeDelta(), Vector2(-580, 300));

    // The pivot moves the rect around the anchored position, which stays put.
    rect.SetPivot({0, 0});
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(10, 20));
    EXPECT_EQ(rect.GetRect(), Rect(0, 0, 500, 300));
    // The anchored position is measured from the point between the anchors that matches the pivot.
    // With pivot x at 0 that is the canvas's left edge, 540 left of its centre, so the local x
    // does change, from 10 to -530.
    EXPECT_EQ(Vector2(object->GetTransform().LocalPosition()), Vector2(-540 + 10, 20));
}

TEST(RectTransformValues, TheTransformStaysTheTruth)
{
    Canvas* canvas = MakeCanvas();
    SceneObject* object = CreateUIObject("e", &canvas->GetTransform());
    RectTransform& rect = RectOf(*object);
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetAnchoredPosition({-50, -50});
    EXPECT_EQ(Vector2(object->GetTransform().Position()), Vector2(1030, 1870));

    // A tween moving the Transform is seen as a change of the anchored position.
    object->GetTransform().SetLocalPosition(object->GetTransform().LocalPosition() - Vector3(0, 30, 0));
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(-50, -80));
    // ...and survives a layout of the parent.
    Screen::SetResolution(540, 960);
    Runner::Step(1);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(-50, -80));
    // The distance of 80 canvas units from the top is 40 pixels at scale 0.5.
    EXPECT_NEAR(object->GetTransform().Position().y, 960 - 40, 1e-3f);

    // Moving to another parent keeps the world position (and works out the new anchored position).
    SceneObject* other = CreateUIObject("other", &canvas->GetTransform());
    RectOf(*other).SetAnchors({0, 0}, {0, 0});
    RectOf(*other).SetSizeDelta({100, 100});
    RectOf(*other).SetAnchoredPosition({100, 100});
    const Vector3 world = object->GetTransform().Position();
    object->GetTransform().SetParent(&other->GetTransform(), true);
    EXPECT_NEAR(Vector3::Distance(object->GetTransform().Position(), world), 0.0f, 1e-3f);
    // Worked in canvas units: the object is at (1030, 1840) and the new parent covers 50 to 150 on
    // both axes. The anchors still name the parent's top right corner, now (150, 150), which
    // leaves (880, 1690).
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(1030 - 100 - 50, 1840 - 100 - 50));
}

TEST(RectTransformValues, CopiesOfATemplateKeepTheirLayout)
{
    Canvas* canvas = MakeCanvas();
    Resources::RegisterTemplate("UI/Bar",
                                []
                                {
                                    SceneObject* bar = CreateUIObject("Bar");
                                    RectOf(*bar).SetAnchors({0, 1}, {1, 1});
                                    RectOf(*bar).SetPivot({0.5f, 1});
                                    RectOf(*bar).SetSizeDelta({0, 150});
                                    return bar;
                                });
    SceneObject* copy = Resources::InstantiateTemplate("UI/Bar", &canvas->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(ScreenRect(RectOf(*copy)), Rect(0, 1920 - 150, 1080, 150));
}

namespace
{
class Counter : public Behaviour
{
public:
    int hits{0};
    void Hit() { ++hits; }
};
} // namespace

TEST(UIEvents, PersistentCallsFollowACopyAndRunTimeListenersStay)
{
    SceneObject* original = CreateUIObject("row");
    auto* counter = original->AddComponent<Counter>();
    auto* button = original->AddComponent<Button>();
    // The target is a component of the same object, so the copy's call can go to the copy's own
    // Counter. The lambda added below is a run-time listener and is not carried over.
    button->onClick.AddPersistent(counter, &Counter::Hit);
    int runtime = 0;
    button->onClick.Add([&runtime] { ++runtime; });

    SceneObject* copy = SceneObject::Instantiate(*original);
    auto* copyButton = copy->GetComponent<Button>();
    EXPECT_EQ(copyButton->onClick.PersistentCount(), 1);
    EXPECT_EQ(copyButton->onClick.Count(), 0);
    copyButton->Press();
    EXPECT_EQ(copy->GetComponent<Counter>()->hits, 1);
    EXPECT_EQ(counter->hits, 0);
    EXPECT_EQ(runtime, 0);

    button->Press();
    EXPECT_EQ(counter->hits, 1);
    EXPECT_EQ(runtime, 1);

    // A destroyed target is skipped.
    Object::DestroyImmediate(counter);
    button->Press();
    EXPECT_EQ(runtime, 2);
}

TEST(CanvasGroups, AlphaMultipliesDownUntilAGroupIgnoresItsParents)
{
    Canvas* canvas = MakeCanvas();
    SceneObject* panel = MakeImage("panel", canvas->GetTransform(), {}, {100, 100});
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    SceneObject* inner = MakeImage("inner", panel->GetTransform(), {}, {50, 50});
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    auto* image = inner->GetComponent<Image>();
    image->SetColor(Color(1, 0, 0, 0.8f));
    // The image's own alpha times both groups: 0.8 * 0.5 * 0.5. Ignoring the parents drops the
    // panel's factor and gives 0.4.
    EXPECT_FLOAT_EQ(image->DrawColor().a, 0.2f);
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(image->DrawColor().a, 0.4f);
    innerGroup->SetAlpha(2.0f);
    EXPECT_EQ(innerGroup->Alpha(), 1.0f);
    innerGroup->SetEnabled(false);
    // Again 0.4, but for another reason: a disabled group loses both its alpha and its ignore
    // flag, so the panel's 0.5 counts again. Had the flag stayed in force, the result would be
    // 0.8.
    EXPECT_FLOAT_EQ(image->DrawColor().a, 0.4f);
}

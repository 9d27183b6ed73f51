/*
 * Checks the helpers that build rects and labelled buttons in one call, by comparing where the
 * results land on the canvas and, for buttons, by tapping them as well. Both tests run a table of
 * cases and, for each row, reset the runtime and make a new canvas, so the rows do not affect one
 * another. Expected rects are in pixels, with y counted from the bottom.
 */
#include <gtest/gtest.h>

#include "platform/tests/ui/UITesting.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuild.h"

using namespace Platform;
using namespace Platform::UI;
using namespace Platform::UI::Testing;

namespace
{
// The screen rectangle covered by an element (overlay canvases are in pixels, y up).
Rect ScreenRect(const RectTransform& rect)
{
    const auto corners = rect.WorldCorners();
    return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

void ExpectRect(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}
} // namespace

// On the 1080 x 1920 canvas: a plain rect is pinned by its corner at a corner anchor, a centred one
// by its middle whatever the anchor.
TEST(UiBuild, RectsArePlacedFromTheirAnchorByPivotOrByMiddle)
{
    enum class Kind
    {
        Plain,
        Centred
    };
    struct Case
    {
        const char* what;
        Kind kind;
        Vector2 position;
        Vector2 anchor;
        Rect expected;
    };
    const Vector2 size{240, 110};
    // Plain at the top left puts the rect's top left corner at (40, 1920 - 40), so y is 1880 - 110
    // = 1770. Centred puts the middle there: 40 - 120 = -80 and 1880 - 55 = 1825. In the middle of
    // the canvas both kinds agree, because a plain rect's pivot follows its anchor.
    const Case cases[] = {
        {"plain at the top left", Kind::Plain, {40, -40}, {0, 1}, Rect(40, 1770, 240, 110)},
        {"centred at the top left", Kind::Centred, {40, -40}, {0, 1}, Rect(-80, 1825, 240, 110)},
        {"plain at the bottom right", Kind::Plain, {-20, 30}, {1, 0}, Rect(820, 30, 240, 110)},
        {"centred at the bottom right", Kind::Centred, {-20, 30}, {1, 0}, Rect(940, -25, 240, 110)},
        {"plain in the middle", Kind::Plain, {100, -200}, {0.5f, 0.5f}, Rect(520, 705, 240, 110)},
        {"centred in the middle", Kind::Centred, {100, -200}, {0.5f, 0.5f}, Rect(520, 705, 240, 110)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Runtime::ResetForTests();
        Transform& root = MakeCanvas()->GetTransform();
        SceneObject* object = c.kind == Kind::Plain ? MakeRect(root, "r", c.position, size, c.anchor)
                                                    : MakeCentredRect(root, "r", c.position, size, c.anchor);
        EXPECT_EQ(object->GetName(), "r");
        ExpectRect(ScreenRect(RectOf(*object)), c.expected);
    }
}

// A button is its panel, its label child named "Label" across it less the side margin, and the
// click target; the label lets the pointer through to the button.
TEST(UiBuild, AButtonsLabelFillsItLessTheMargin)
{
    struct Case
    {
        const char* what;
        // Says whether margin is passed on; where it is false, the 0 in the row is not used and
        // the helper's own margin applies.
        bool chosenMargin;
        float margin;
        // The margin is the total for both sides: 300 - 100 = 200. The usual 276 therefore means
        // 24, or 12 a side.
        float labelWidth;
    };
    const Case cases[] = {
        {"the usual margin", false, 0.0f, 276.0f},
        {"no margin", true, 0.0f, 300.0f},
        {"a wide margin", true, 100.0f, 200.0f},
    };
    const Color blue{0.1f, 0.2f, 0.9f, 1.0f};
    const Color ink{0.0f, 0.0f, 0.1f, 1.0f};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Runtime::ResetForTests();
        Transform& root = MakeCanvas()->GetTransform();
        // Two ways to a button: AddButton turns an existing rect into one, while this MakeButton,
        // told apart from the one in UITesting.h by its argument list, makes the rect as well.
        Button* button = c.chosenMargin ? AddButton(*MakeRect(root, "b", {0, 0}, {300, 120}), "PLAY", blue,
                                                    ink, 40, c.margin)
                                        : MakeButton(root, "b", "PLAY", {0, 0}, {300, 120}, blue, ink, 40);
        ASSERT_NE(button, nullptr);
        Image* panel = button->GetSceneObject().GetComponent<Image>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetColor(), blue);
        Text* label = LabelOf(*button);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetSceneObject().GetName(), "Label");
        EXPECT_EQ(label->GetText(), "PLAY");
        EXPECT_EQ(label->GetColor(), ink);
        EXPECT_EQ(label->FontSize(), 40);
        EXPECT_FALSE(label->RaycastTarget());
        const Rect labelRect = ScreenRect(RectOf(label->GetSceneObject()));
        ExpectRect(labelRect, Rect(540 - c.labelWidth * 0.5f, 900, c.labelWidth, 120));

        int clicks = 0;
        button->onClick.Add([&clicks] { ++clicks; });
        // The label lies over this point, so the click also shows that the tap went past it to the
        // button.
        Tap(Centre());
        EXPECT_EQ(clicks, 1);
    }
}

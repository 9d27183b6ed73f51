/*
 * Drives the UI controls the way a player would, by feeding pointer, wheel and text input and
 * stepping frames, and also straight from code. Tests build their controls under a fresh canvas,
 * then check the resulting values, the rects or tints that show them, and the events that
 * listeners hear. Input is only queued by the feeder, so a frame has to run before its effect can
 * be checked. Listeners append to local vectors, which makes both the order and the number of
 * events testable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Animator.h"
#include "platform/tests/ui/UITesting.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

using namespace Platform;
using namespace Platform::UI;
using namespace Platform::UI::Testing;

namespace
{
// Gives a test its own canvas: gtest constructs a new fixture for each TEST_F and calls SetUp
// before the body, so no control carries over from one test to the next.
class Controls : public testing::Test
{
protected:
    void SetUp() override { canvas = MakeCanvas(); }
    Transform& Root() { return canvas->GetTransform(); }

    Canvas* canvas{nullptr};
};
} // namespace

TEST_F(Controls, SliderClampsAndRoundsItsValue)
{
    Slider* slider = MakeImage("slider", Root(), {}, {400, 40})->AddComponent<Slider>();
    std::vector<float> told;
    slider->onValueChanged.Add([&told](float v) { told.push_back(v); });

    struct Case
    {
        float min;
        float max;
        bool whole;
        float set;
        float expected;
    };
    // Whole numbers round to the nearest, and a tie goes to the even one: 3.4 gives 3, 3.6 gives 4
    // and 2.5 gives 2, not 3. Values outside the range end on its nearer edge, so 11 in 0..10
    // gives 10.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 2.43f, 1.0f},   {0, 1, false, -3.0f, 0.0f},
        {0, 10, true, 3.4f, 3.0f},   {0, 10, true, 3.6f, 4.0f},    {0, 10, true, 2.5f, 2.0f},
        {0, 10, true, 11.0f, 10.0f}, {-5, 5, false, -7.0f, -5.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << c.min << ".." << c.max << (c.whole ? " whole" : "") << " set " << c.set);
        // One slider serves the whole table, so the range and rounding are set before the value;
        // otherwise the value would be judged by the previous row's rules.
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_EQ(slider->Value(), c.expected);
    }

    // Listeners hear changes only; a narrower range re-clamps (and tells).
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    slider->SetWholeNumbers(false);
    slider->SetValue(0.5f);
    // Drops what the table and the new range reported, so that only the calls below are counted.
    told.clear();
    slider->SetValue(0.5f);
    EXPECT_TRUE(told.empty());
    slider->SetMaxValue(0.4f);
    EXPECT_EQ(told, (std::vector<float>{0.4f}));
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1.0f);
    // The silent setter leaves the count at the one event from the narrowed range.
    slider->SetValueWithoutNotify(0.1f);
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(Controls, SliderFillFollowsTheValueAndAPressMovesIt)
{
    SceneObject* object = MakeImage("slider", Root(), {}, {400, 40});
    Slider* slider = object->AddComponent<Slider>();
    SceneObject* area = CreateUIObject("fill area", &object->GetTransform());
    // The area stretches over the whole slider, and with a zero size delta its rect equals its
    // anchors. The fill's width is then purely its anchor span times 400.
    RectOf(*area).SetAnchors({0, 0}, {1, 1});
    RectOf(*area).SetSizeDelta({0, 0});
    SceneObject* fill = MakeImage("fill", area->GetTransform(), {}, {0, 0});
    slider->SetFillRect(&RectOf(*fill));
    slider->SetValue(0.25f);
    // A value of 0.25 puts the right anchor at a quarter, and 0.25 * 400 gives the width of 100
    // checked next.
    EXPECT_EQ(RectOf(*fill).AnchorMax(), Vector2(0.25f, 1));
    EXPECT_FLOAT_EQ(RectOf(*fill).GetRect().width, 100.0f);

    // The track runs from x = 340 to 740 on screen: a press at 640 is three quarters.
    Tap({640, 960});
    // (640 - 340) / 400 = 0.75.
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    slider->SetDirection(SliderDirection::RightToLeft);
    // Reversing the direction keeps the value at 0.75 but grows the fill from the right edge, so
    // it spans 1 - 0.75 = 0.25 up to 1.
    EXPECT_EQ(RectOf(*fill).AnchorMin(), Vector2(0.25f, 0));
    EXPECT_EQ(RectOf(*fill).AnchorMax(), Vector2(1, 1));
}

TEST_F(Controls, TogglesInAGroupSwitchEachOtherOff)
{
    SceneObject* groupObject = CreateUIObject("group", &Root());
    ToggleGroup* group = groupObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> told;
    for (int i = 0; i < 3; ++i)
    {
        const std::string name = "t" + std::to_string(i);
        Toggle* t =
            MakeImage(name.c_str(), groupObject->GetTransform(), {-300.0f + 300.0f * i, 0}, {200, 200})
                ->AddComponent<Toggle>();
        // The state is set before joining the group and before the listener is added, so the
        // toggles enter with just the first one on and the setup leaves nothing in the list.
        t->SetIsOn(i == 0);
        t->SetGroup(group);
        // The name is captured by copy because it dies with this loop pass, while the list
        // outlives the toggles' events in this test and is captured by reference.
        t->onValueChanged.Add([&told, name](bool on) { told.push_back(name + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Runner::Step(1);
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_FALSE(toggles[1]->IsOn());

    // Tapping the third turns the first off.
    Tap(Centre({300, 0}));
    // The order matters: the toggle being switched off reports first, then the one that was
    // tapped.
    EXPECT_EQ(told, (std::vector<std::string>{"t0-", "t2+"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));

    // The one that is on cannot be turned off...
    told.clear();
    Tap(Centre({300, 0}));
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_TRUE(told.empty());

    // ...unless the group allows switching off.
    group->SetAllowSwitchOff(true);
    Tap(Centre({300, 0}));
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(told, (std::vector<std::string>{"t2-"}));

    // Turning one on from code works the same way.
    toggles[1]->SetIsOn(true);
    // With t1 on, turning t0 on must switch t1 off. Allowing switch-off lets the group be empty,
    // but still not hold two at once.
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[0]}));
}

TEST_F(Controls, ToggleCheckGraphicFadesWithTheState)
{
    SceneObject* object = MakeImage("toggle", Root(), {}, {100, 100});
    Toggle* toggle = object->AddComponent<Toggle>();
    SceneObject* check = MakeImage("check", object->GetTransform(), {}, {50, 50});
    toggle->SetCheckGraphic(check->GetComponent<Image>());
    // A new toggle starts on, so its check graphic is fully opaque before anything is changed.
    EXPECT_EQ(check->GetComponent<Image>()->CanvasTint().a, 1.0f);
    toggle->SetIsOn(false);
    // Three frames are 0.05 s, which is still inside the fade: the alpha has to be above zero here
    // and reach exactly zero after a further 0.2 s.
    Runner::Step(3);
    EXPECT_GT(check->GetComponent<Image>()->CanvasTint().a, 0.0f);
    Runner::RunFor(0.2f);
    EXPECT_EQ(check->GetComponent<Image>()->CanvasTint().a, 0.0f);
}

TEST_F(Controls, ButtonTintsItsGraphicPerState)
{
    int clicks = 0;
    Button* button = MakeButton("b", Root(), {}, {200, 200}, &clicks);
    ColorBlock colors;
    colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    colors.disabledColor = Color(1, 1, 1, 0.25f);
    // No fade, so a tint is in place as soon as the state changes and can be compared exactly.
    colors.fadeDuration = 0.0f;
    button->SetColors(colors);
    Image* image = button->GetComponent<Image>();

    InputFeeder::PointerDown(0, Centre());
    Runner::Step(1);
    EXPECT_EQ(image->CanvasTint(), colors.pressedColor);
    InputFeeder::PointerUp(0, Centre());
    Runner::Step(1);
    // Press and release over the same button make one click, and the button stays selected
    // afterwards rather than going back to normal.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Selected);

    button->SetInteractable(false);
    EXPECT_EQ(image->CanvasTint(), colors.disabledColor);
    // Press from code obeys the interactable flag as well: the count stays at one.
    button->Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AnimationTransitionSetsTheStateTriggerOnTheAnimator)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Normal", AnimatorParameterType::Trigger);
    controller->AddParameter("Pressed", AnimatorParameterType::Trigger);
    AnimatorLayer& layer = controller->AddLayer();
    layer.AddState("Normal");
    layer.AddState("Pressed");
    // Transitions from any state let a trigger take effect whichever state is current, so the test
    // needs no path between the two states.
    layer.AddAnyStateTransition("Pressed").When(AnimatorConditionMode::If, "Pressed");
    layer.AddAnyStateTransition("Normal").When(AnimatorConditionMode::If, "Normal");

    Button* button = MakeButton("b", Root(), {}, {200, 200}, nullptr);
    Animator* animator = button->GetSceneObject().AddComponent<Animator>();
    animator->SetController(controller);
    button->SetTransition(SelectableTransition::Animation);

    // "Highlighted" and "Selected" are not in this controller: nothing is logged for them.
    LogCapture log;
    InputFeeder::PointerDown(0, Centre());
    Runner::Step(1);
    EXPECT_EQ(button->CurrentTrigger(), "Pressed");
    // A zero-length update lets the animator act on the trigger without moving time on.
    animator->Update(0.0f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Pressed"));
    InputFeeder::PointerUp(0, Centre());
    Runner::Step(1);
    // The button still records the trigger name for its new state, although the controller has no
    // parameter to receive it.
    EXPECT_EQ(button->CurrentTrigger(), "Selected");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Controls, ScrollbarClampsSizeAndValueAndSnapsToSteps)
{
    Scrollbar* bar = MakeImage("bar", Root(), {}, {40, 400})->AddComponent<Scrollbar>();
    std::vector<float> told;
    bar->onValueChanged.Add([&told](float v) { told.push_back(v); });
    bar->SetSize(1.4f);
    EXPECT_EQ(bar->Size(), 1.0f);
    bar->SetValue(-1);
    // The bar was already at 0, so clamping -1 to 0 changes nothing and tells no one; the list
    // checked below starts with 0.7.
    EXPECT_EQ(bar->Value(), 0.0f);
    bar->SetValue(0.7f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.7f);
    // Three steps allow 0, 0.5 and 1. Setting them snaps the current value at once: 0.7 * 2 = 1.4
    // rounds to 1, giving 0.5. Later 0.8 * 2 = 1.6 rounds to 2, giving 1.
    bar->SetNumberOfSteps(3);
    EXPECT_EQ(bar->Value(), 0.5f);
    bar->SetValue(0.8f);
    EXPECT_EQ(bar->Value(), 1.0f);
    EXPECT_EQ(told, (std::vector<float>{0.7f, 0.5f, 1.0f}));

    // The handle covers its share of the track at the value.
    SceneObject* area = CreateUIObject("area", &bar->GetTransform());
    RectOf(*area).SetAnchors({0, 0}, {1, 1});
    RectOf(*area).SetSizeDelta({0, 0});
    SceneObject* handle = CreateUIObject("handle", &area->GetTransform());
    RectOf(*handle).SetSizeDelta({0, 0});
    bar->SetDirection(SliderDirection::BottomToTop);
    bar->SetNumberOfSteps(0);
    bar->SetSize(0.25f);
    bar->SetValue(0.5f);
    bar->SetHandleRect(&RectOf(*handle));
    // The handle takes 0.25 of the track and slides over the remaining 0.75. At value 0.5 it
    // begins at 0.5 * 0.75 = 0.375 and ends at 0.375 + 0.25 = 0.625.
    EXPECT_EQ(RectOf(*handle).AnchorMin(), Vector2(0, 0.375f));
    EXPECT_EQ(RectOf(*handle).AnchorMax(), Vector2(1, 0.625f));
}

namespace
{
// A 400x400 viewport with a 400x1200 list whose top starts at the viewport's top.
struct ScrollView
{
    ScrollRect* scroll;
    RectTransform* content;
};

// Builds the view under the given root and returns pointers to components that live on the scene
// objects, so they stay valid after the locals here are gone.
ScrollView MakeScrollView(Transform& root)
{
    SceneObject* view = MakeImage("scroll", root, {}, {400, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    SceneObject* content = CreateUIObject("content", &view->GetTransform());
    RectTransform& rect = RectOf(*content);
    // Anchored along the top edge with its pivot there too, the list takes the viewport's width
    // and its anchored y reads directly as the distance scrolled: 0 at the top, 1200 - 400 = 800
    // at the bottom.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 1200});
    scroll->SetContent(&rect);
    scroll->SetHorizontal(false);
    return {scroll, &rect};
}
} // namespace

TEST_F(Controls, ScrollViewNormalisedPositionMovesTheContent)
{
    ScrollView v = MakeScrollView(Root());
    EXPECT_FLOAT_EQ(v.scroll->VerticalNormalizedPosition(), 1.0f);
    // The normalised position runs the other way from y: 1 is the top and 0 the bottom, so y = (1
    // - position) * 800.
    v.scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(v.content->AnchoredPosition().y, 800.0f);
    v.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(v.content->AnchoredPosition().y, 400.0f);
    // Lets the moves made so far settle before anyone listens, so the next frame, with no change,
    // has nothing to report.
    Runner::Step(1);
    std::vector<Vector2> told;
    v.scroll->onValueChanged.Add([&told](Vector2 p) { told.push_back(p); });
    Runner::Step(1);
    EXPECT_TRUE(told.empty());
    v.scroll->SetVerticalNormalizedPosition(0.25f);
    Runner::Step(1);
    // The change is reported once, with the position that was set.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FLOAT_EQ(told[0].y, 0.25f);
}

TEST_F(Controls, ScrollViewDragsKeepsGoingAndSpringsBack)
{
    ScrollView v = MakeScrollView(Root());
    // Drag the list up by 200 over a few frames.
    InputFeeder::PointerDown(0, Centre());
    Runner::Step(1);
    for (int i = 1; i <= 4; ++i)
    {
        // The pointer passes 50, 100, 150 and 200. The first move starts the drag, leaving 200 -
        // 50 = 150 of travel for the list.
        InputFeeder::PointerMove(0, Centre({0, 50.0f * i}));
        Runner::Step(1);
    }
    EXPECT_TRUE(v.scroll->IsDragging());
    // The drag counts from where it began (50 up), not from the press.
    EXPECT_FLOAT_EQ(v.content->AnchoredPosition().y, 150.0f);
    InputFeeder::PointerUp(0, Centre({0, 200}));
    Runner::Step(1);
    EXPECT_FALSE(v.scroll->IsDragging());
    EXPECT_GT(v.scroll->Velocity().y, 0.0f);
    // Inertia carries it on, then it comes to rest.
    Runner::RunFor(5.0f);
    EXPECT_GT(v.content->AnchoredPosition().y, 150.0f);
    // The speed must end at exactly zero, not just small, so a list at rest really stops moving.
    EXPECT_EQ(v.scroll->Velocity(), Vector2::Zero());

    // Pulled past the top, it follows only part of the way and springs back.
    v.scroll->SetVerticalNormalizedPosition(1.0f);
    Runner::Step(1);
    InputFeeder::PointerDown(0, Centre());
    Runner::Step(1);
    // This small move starts the drag at -20, so the next one, to -220, pulls the list 200 beyond
    // its top.
    InputFeeder::PointerMove(0, Centre({0, -20}));
    Runner::Step(1);
    InputFeeder::PointerMove(0, Centre({0, -220}));
    Runner::Step(1);
    // Read while the finger is still down, since releasing starts the spring. A value strictly
    // between -200 and 0 shows that the pull is resisted but not blocked.
    const float pulled = v.content->AnchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -200.0f);
    InputFeeder::PointerUp(0, Centre({0, -220}));
    Runner::RunFor(1.0f);
    EXPECT_NEAR(v.content->AnchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(Controls, ScrollViewMovesWithTheWheelAndClampsWhenAsked)
{
    ScrollView v = MakeScrollView(Root());
    v.scroll->SetMovementType(ScrollMovementType::Clamped);
    v.scroll->SetScrollSensitivity(100);
    // The wheel has no position of its own; the mouse has to be over the view for it to receive
    // the scroll.
    InputFeeder::MouseMove(Centre());
    InputFeeder::Scroll({0, -3});
    Runner::Step(1);
    // Wheel down is negative and moves the list up: 3 notches * 100 = 300. The next 30 would add
    // 3000, and clamping stops the list at its bottom, 800.
    EXPECT_FLOAT_EQ(v.content->AnchoredPosition().y, 300.0f);
    InputFeeder::Scroll({0, -30});
    Runner::Step(1);
    EXPECT_FLOAT_EQ(v.content->AnchoredPosition().y, 800.0f);
}

TEST_F(Controls, InputFieldTakesTypedTextWithinItsRules)
{
    SceneObject* object = MakeImage("field", Root(), {}, {400, 80});
    InputField* field = object->AddComponent<InputField>();
    Text* label = CreateUIObject("label", &object->GetTransform())->AddComponent<Text>();
    Text* placeholder = CreateUIObject("hint", &object->GetTransform())->AddComponent<Text>();
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    field->SetCharacterLimit(5);
    std::vector<std::string> changed;
    std::vector<std::string> ended;
    field->onValueChanged.Add([&changed](const std::string& t) { changed.push_back(t); });
    field->onEndEdit.Add([&ended](const std::string& t) { ended.push_back(t); });
    EXPECT_TRUE(placeholder->IsEnabled());

    // Typing goes nowhere until the field is focused by a tap.
    InputFeeder::Text("zz");
    Runner::Step(1);
    EXPECT_EQ(field->GetText(), "");
    Tap(Centre());
    EXPECT_TRUE(field->IsFocused());

    InputFeeder::Text("h\xC3\xA9llo world");
    Runner::Step(1);
    // The limit counts characters, not bytes: the accented letter takes two bytes in UTF-8, so
    // these five characters are six bytes long.
    EXPECT_EQ(field->GetText(), "h\xC3\xA9llo");
    EXPECT_EQ(label->GetText(), "h\xC3\xA9llo");
    EXPECT_FALSE(placeholder->IsEnabled());
    // Four backspaces take three letters and then the accented one as a whole, leaving no stray
    // byte behind the h.
    InputFeeder::Text("\b\b\b\b");
    Runner::Step(1);
    EXPECT_EQ(field->GetText(), "h");
    // The newline is not stored: it ends the edit, drops the focus and reports the final text
    // once.
    InputFeeder::Text("i\n");
    Runner::Step(1);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"hi"}));
    EXPECT_EQ(changed.back(), "hi");

    // Content types filter what may be typed; passwords show masked.
    struct Case
    {
        InputContentType type;
        const char* typed;
        const char* kept;
    };
    // The characters kept depend on what is already in the field: a minus counts only at the
    // front, a second point or @ is dropped, and so is a second space in a row in a name.
    const Case cases[] = {
        {InputContentType::IntegerNumber, "-1a2-3", "-123"},
        {InputContentType::DecimalNumber, "1.5.2", "1.52"},
        {InputContentType::Alphanumeric, "a b_c9", "abc9"},
        {InputContentType::Pin, "12ab34", "1234"},
        {InputContentType::EmailAddress, "a@b@c d", "a@bcd"},
        {InputContentType::Name, "Jo  Ann", "Jo Ann"},
    };
    // Zero means no limit. With the old limit of 5 the last row could not keep the six characters
    // of "Jo Ann".
    field->SetCharacterLimit(0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        field->SetContentType(c.type);
        // Clears the previous row's text, which would otherwise stay in front of what is typed
        // next.
        field->SetText("");
        field->ActivateInputField();
        InputFeeder::Text(c.typed);
        Runner::Step(1);
        EXPECT_EQ(field->GetText(), c.kept);
        field->DeactivateInputField();
    }
    EXPECT_EQ(label->GetText(), "Jo Ann");
    field->SetContentType(InputContentType::Password);
    // Only the label is masked, one star per character with the space included. The field keeps
    // the real text, as the cut to "Jo" below shows.
    EXPECT_EQ(label->GetText(), "******");

    // Code limits cut text set from code too.
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->GetText(), "Jo");
}

TEST(TextEstimate, WidthIgnoresRichTagsAndBestFitShrinksToTheRect)
{
    // Only tags it recognises are removed; an unknown one such as <x> counts as ordinary text.
    EXPECT_EQ(Text::StripRichText("<b>Best</b> <color=#ff0000>score</color> <x>"), "Best score <x>");
    // The last argument says whether the text is rich. With it the tags take no width, without it
    // their characters are measured like any others.
    EXPECT_FLOAT_EQ(Text::EstimateWidth("<b>ab</b>", 10, true), Text::EstimateWidth("ab", 10, false));
    EXPECT_GT(Text::EstimateWidth("<b>ab</b>", 10, false), Text::EstimateWidth("ab", 10, false));
    // The widest line decides the width, so the shorter first line adds nothing.
    EXPECT_FLOAT_EQ(Text::EstimateWidth("ab\nabcd", 10, false), Text::EstimateWidth("abcd", 10, false));
    // Two lines at size 10 and spacing 1 come to 23, or 11.5 a line.
    EXPECT_FLOAT_EQ(Text::EstimateHeight("a\nb", 10, 1), 23.0f);

    // This test does not use the fixture, so it makes its own canvas.
    Canvas* canvas = MakeCanvas();
    Text* text = CreateUIObject("label", &canvas->GetTransform())->AddComponent<Text>();
    text->GetRectTransform().SetSizeDelta({200, 60});
    text->SetText("A fairly long line of text");
    text->SetFontSize(40);
    // Without best fit the set size is used as it is, even though the line is too wide for the
    // rect at 40.
    EXPECT_EQ(text->FontSizeUsed(), 40);
    text->SetResizeTextForBestFit(true);
    const int fitted = text->FontSizeUsed();
    EXPECT_LT(fitted, 40);
    EXPECT_GE(fitted, text->ResizeTextMinSize());
    // Together these two checks pin down the largest size that fits: it stays within 200 wide, and
    // one size larger would not.
    EXPECT_LE(Text::EstimateWidth(text->GetText(), static_cast<float>(fitted), true), 200.0f);
    EXPECT_GT(Text::EstimateWidth(text->GetText(), static_cast<float>(fitted + 1), true), 200.0f);
}

TEST_F(Controls, ButtonFollowsEveryChangeOfTheCanvasGroupsAboveIt)
{
    SceneObject* panel = MakeImage("panel", Root(), {}, {400, 400});
    // Stands beside the panel under the root, so a button moved here has no canvas group of the
    // panel's above it.
    SceneObject* elsewhere = MakeImage("elsewhere", Root(), {300, 0}, {100, 100});
    Button* button = MakeButton("b", panel->GetTransform(), {}, {200, 200}, nullptr);
    // Filled in by the steps themselves. The lambdas capture these pointers by reference, so later
    // steps see the groups that earlier ones added.
    CanvasGroup* group = nullptr;
    CanvasGroup* inner = nullptr;
    struct Step
    {
        const char* change;
        std::function<void()> apply;
        bool interactable;
    };
    // The steps build on one another and only work in this order. At the end the button's own
    // group is open and heeds its parents, so destroying the locked one above is enough to free
    // the button.
    const std::vector<Step> steps{
        {"no group", [] {}, true},
        {"a locked group added above",
         [&] { (group = panel->AddComponent<CanvasGroup>())->SetInteractable(false); }, false},
        {"the group unlocked", [&] { group->SetInteractable(true); }, true},
        {"the group locked again", [&] { group->SetInteractable(false); }, false},
        {"the group disabled", [&] { group->SetEnabled(false); }, true},
        {"the group enabled", [&] { group->SetEnabled(true); }, false},
        {"the button moved out from under it",
         [&] { button->GetTransform().SetParent(&elsewhere->GetTransform()); }, true},
        {"the button moved back", [&] { button->GetTransform().SetParent(&panel->GetTransform()); }, false},
        {"an open group on the button ignoring its parents",
         [&]
         {
             inner = button->GetSceneObject().AddComponent<CanvasGroup>();
             inner->SetIgnoreParentGroups(true);
         },
         true},
        {"it heeds its parents again", [&] { inner->SetIgnoreParentGroups(false); }, false},
        {"the locked group destroyed", [&] { Object::DestroyImmediate(group); }, true},
    };
    for (const Step& step : steps)
    {
        step.apply();
        // Gives the button a frame to take up the change before its state is compared.
        Runner::Step(1);
        EXPECT_EQ(button->IsInteractable(), step.interactable) << step.change;
        // Checks that the visible state agrees with the flag: Disabled exactly when the button is
        // not interactable.
        EXPECT_EQ(button->CurrentSelectionState() == SelectionState::Disabled, !step.interactable)
            << step.change;
    }
}

/*
 * Tests the counting label, sliding bar, button helpers and other small widgets, and the frame
 * rate display, by building their objects in code and stepping time by hand. A test changes a
 * value, advances part of the duration, checks the state in between, then advances past the end
 * and checks the final state. The three fixtures build fresh objects for each test. The components
 * that a widget works on, such as Text or Slider, are put on the object before the widget itself,
 * which finds them without being given a pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brick/framework/helper/FPSDisplayer.h"
#include "brick/framework/tests/UiTestSupport.h"
#include "brick/framework/ui/widgets/ButtonCoolTimer.h"
#include "brick/framework/ui/widgets/ButtonExt.h"
#include "brick/framework/ui/widgets/ButtonIcon.h"
#include "brick/framework/ui/widgets/ButtonSound.h"
#include "brick/framework/ui/widgets/ButtonText.h"
#include "brick/framework/ui/widgets/JumppingIndicator.h"
#include "brick/framework/ui/widgets/Localize.h"
#include "brick/framework/ui/widgets/ProgressivePoint.h"
#include "brick/framework/ui/widgets/ProgressiveSlider.h"
#include "brick/framework/ui/widgets/RotateLock.h"
#include "brick/framework/ui/widgets/ToggleImage.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace
{
using Platform::Color;
using Platform::SceneObject;
using Platform::Vector3;
using Platform::Testing::StepFrames;
using Platform::Testing::StepSeconds;
using namespace Qel::UI::Helper;

// Binary fractions keep the counting exact.
constexpr float FRAME = 1.0f / 64.0f;

// Runs frames of 1/64 s until the given time has passed: 0.5 s is exactly 32 frames. Times such as
// 0.2 s are no whole number of frames, so checks after them need some slack around the moment of
// change.
void Advance(float seconds)
{
    StepSeconds(seconds, FRAME);
}

SceneObject* UiObject(std::string_view name, Platform::Transform* parent = nullptr)
{
    return Platform::UI::CreateUIObject(name, parent);
}

class CountingLabel : public testing::Test
{
protected:
    void SetUp() override
    {
        SceneObject* object = UiObject("Count");
        label = object->AddComponent<Platform::UI::Text>();
        point = object->AddComponent<ProgressivePoint>();
    }
    std::string Shown() const { return label->GetText(); }

    Platform::UI::Text* label{nullptr};
    ProgressivePoint* point{nullptr};
};

TEST_F(CountingLabel, CountsInWholeStepsAtTheDifferenceOverTheDurationAndLandsOnTheTarget)
{
    struct Case
    {
        int from;
        int to;
        float duration;
        // Shown after half the duration, and at the end.
        const char* half;
        const char* end;
    };
    // Halfway through 0 to 3 the count has moved by 1.5 and shows "1": the fraction is dropped,
    // not rounded up. The row from -10 crosses zero, and the one with millions checks the digit
    // grouping.
    const Case cases[] = {
        {0, 100, 2.0f, "50", "100"},
        {100, 0, 1.0f, "50", "0"},
        {0, 3, 1.0f, "1", "3"},
        {-10, 10, 1.0f, "0", "10"},
        {0, 3000000, 1.0f, "1,500,000", "3,000,000"},
    };
    for (const Case& c : cases)
    {
        // One label serves all the rows. The form with a start value makes each row independent of
        // where the previous one ended.
        point->SetValue(c.from, c.to, c.duration);
        // The start value is on show before any frame has run. The format "n0" groups thousands
        // and prints no decimals.
        EXPECT_EQ(Shown(), Platform::Format("{0:n0}", c.from)) << c.from << " to " << c.to;
        Advance(c.duration / 2.0f);
        EXPECT_EQ(Shown(), c.half) << c.from << " to " << c.to;
        EXPECT_TRUE(point->IsProgressing());
        // One frame more than the remaining half, so the check does not hang on whether the count
        // ends exactly on the last frame or just after it.
        Advance(c.duration / 2.0f + FRAME);
        EXPECT_EQ(Shown(), c.end) << c.from << " to " << c.to;
        EXPECT_FALSE(point->IsProgressing());
    }
}

TEST_F(CountingLabel, ANewTargetCountsOnFromTheShownValue)
{
    point->InitValue(1234567);
    EXPECT_EQ(Shown(), "1,234,567");
    // The difference is 10 over 1 s, so half a second adds 5 to 1,234,567. A count restarted from
    // zero would show about half the target instead.
    point->SetValue(1234577, 1.0f);
    Advance(0.5f);
    EXPECT_EQ(Shown(), "1,234,572");
    // InitValue replaces the value but neither stops the count nor changes its speed. At 10 per
    // second, 0.25 s adds 2.5 to the new 10, and 12.5 reads as 12.
    point->InitValue(10);
    Advance(0.25f);
    EXPECT_EQ(point->CurrentValue(), 12) << "a running count goes on from the new value";
}

TEST_F(CountingLabel, ADurationOfZeroOrLessShowsTheTargetAtOnce)
{
    // Neither duration can give a speed, as zero would divide by zero and -1 would count away from
    // the target. Both must take the immediate path.
    for (float duration : {0.0f, -1.0f})
    {
        point->SetValue(0, 250, duration);
        EXPECT_EQ(Shown(), "250") << duration;
        EXPECT_FALSE(point->IsProgressing()) << duration;
        // Two more frames show that no count was left running to move the label afterwards.
        StepFrames(2, FRAME);
        EXPECT_EQ(Shown(), "250") << duration;
    }
}

class SlidingBar : public testing::Test
{
protected:
    void SetUp() override
    {
        SceneObject* object = UiObject("Bar");
        // The range is set to 100 on purpose before the widget is added, so that the first check
        // of the next test can see it being changed to 1.
        slider = object->AddComponentWith<Platform::UI::Slider>([](Platform::UI::Slider& s)
                                                                { s.SetMaxValue(100.0f); });
        bar = object->AddComponent<ProgressiveSlider>();
    }

    Platform::UI::Slider* slider{nullptr};
    ProgressiveSlider* bar{nullptr};
};

TEST_F(SlidingBar, MovesOverItsDurationAndStopsOnTheTargetInEitherDirection)
{
    EXPECT_EQ(slider->MaxValue(), 1.0f) << "the range becomes 0..1";
    bar->InitValue(0.25f);
    EXPECT_EQ(slider->Value(), 0.25f);
    // From 0.25 the bar covers 0.5 in 1 s, so it stands at 0.5 after half the time. That value is
    // summed over frames and compared with a float tolerance, while the end value must match
    // exactly.
    bar->SetValue(0.75f, 1.0f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    Advance(0.5f + FRAME);
    EXPECT_EQ(slider->Value(), 0.75f);
    EXPECT_FALSE(bar->IsProgressing());

    // The explicit start of 1.0 overrides the 0.75 where the bar stands. Falling 1.0 in 0.5 s puts
    // it at 0.5 after 0.25 s.
    bar->SetValue(1.0f, 0.0f, 0.5f);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    Advance(0.25f + FRAME);
    EXPECT_EQ(slider->Value(), 0.0f);
}

TEST_F(SlidingBar, NoDifferenceLeavesTheBarAndNoDurationJumpsToTheTarget)
{
    bar->InitValue(0.3f);
    // With equal start and target there is nothing to move, so the slider is not touched even
    // though it shows 0.3. CurrentValue() and the visible bar can therefore differ after such a
    // call.
    bar->SetValue(0.5f, 0.5f, 1.0f);
    Advance(0.5f);
    EXPECT_EQ(slider->Value(), 0.3f) << "the bar stays where it stands";
    EXPECT_EQ(bar->CurrentValue(), 0.5f) << "the value is stored";
    EXPECT_FALSE(bar->IsProgressing());

    // A zero duration moves the slider within the call itself, with no frame in between.
    bar->SetValue(0.9f, 0.0f);
    EXPECT_EQ(slider->Value(), 0.9f);
    EXPECT_FALSE(bar->IsProgressing());
}

TEST(JumppingIndicatorTest, JumpsEveryThreeSecondsWhileActiveAndFinishesAJumpWhenSwitchedOff)
{
    SceneObject* marker = SceneObject::Create("Marker");
    marker->GetTransform().SetLocalPosition({2.0f, 3.0f, 0.0f});
    auto* indicator = marker->AddComponent<JumppingIndicator>();
    indicator->SetIsActive(true);
    // Times below add up from the start of the test: no jump at 2.9 s, jumping at 3.1 s, in the
    // air at 3.35 s and landed by 3.95 s.
    Advance(2.9f);
    EXPECT_FALSE(indicator->IsJumping()) << "the first jump waits for the clock to pass 3 s";
    Advance(0.2f);
    EXPECT_TRUE(indicator->IsJumping());
    Advance(0.25f);
    EXPECT_GT(marker->GetTransform().LocalPosition().y, 3.0f) << "in the air";
    Advance(0.6f);
    EXPECT_FALSE(indicator->IsJumping());
    EXPECT_EQ(marker->GetTransform().LocalPosition(), Vector3(2.0f, 3.0f, 0.0f)) << "lands where it stood";

    // This brings the total to 6.15 s, just past the second 3 s mark.
    Advance(2.2f);
    EXPECT_TRUE(indicator->IsJumping()) << "the kept sequence plays again 3 s after the first";
    // Switched off in mid-jump at 6.15 s. The jump still runs at 6.35 s and is over by 7.05 s, so
    // switching off must not leave the marker hanging above its place.
    indicator->SetIsActive(false);
    Advance(0.2f);
    EXPECT_TRUE(indicator->IsJumping()) << "the running jump finishes";
    Advance(0.7f);
    EXPECT_FALSE(indicator->IsJumping());
    // Runs to 10.05 s, past the 9 s mark where a third jump would have been due.
    Advance(3.0f);
    EXPECT_FALSE(indicator->IsJumping()) << "no new jump while off";
    EXPECT_EQ(marker->GetTransform().LocalPosition(), Vector3(2.0f, 3.0f, 0.0f));
}

class ButtonWidgets : public testing::Test
{
protected:
    void SetUp() override
    {
        SceneObject* canvas = UiObject("Canvas");
        canvas->AddComponent<Platform::UI::Canvas>();
        SceneObject* object = UiObject("Button", &canvas->GetTransform());
        object->AddComponent<Platform::UI::Image>();
        button = object->AddComponent<Platform::UI::Button>();
        Platform::UI::ColorBlock colors = button->Colors();
        // A half in each channel tells a tint that was replaced from one that was multiplied, and
        // the products compare exactly enough to test.
        colors.disabledColor = Color(0.5f, 0.5f, 0.5f, 0.5f);
        button->SetColors(colors);
        icon = AddIcon("Icon", *object);
        hiddenIcon = AddIcon("Hidden", *object);
        // Deactivated after its ButtonIcon was added, so it stands for an icon that has the widget
        // but is hidden when the button changes.
        hiddenIcon->GetSceneObject().SetActive(false);
        SceneObject* labelObject = UiObject("Label", &object->GetTransform());
        // A label colour other than white is needed here: with white, taking over the disabled
        // colour and multiplying by it would look the same.
        label = labelObject->AddComponentWith<Platform::UI::Text>(
            [](Platform::UI::Text& t) { t.SetColor(Color(1.0f, 0.8f, 0.0f, 1.0f)); });
        labelObject->AddComponent<ButtonText>();
    }
    static Platform::UI::Image* AddIcon(std::string_view name, SceneObject& parent)
    {
        SceneObject* object = UiObject(name, &parent.GetTransform());
        auto* image = object->AddComponentWith<Platform::UI::Image>([](Platform::UI::Image& i)
                                                                    { i.SetColor(Color::White()); });
        object->AddComponent<ButtonIcon>();
        return image;
    }

    Platform::UI::Button* button{nullptr};
    Platform::UI::Image* icon{nullptr};
    Platform::UI::Image* hiddenIcon{nullptr};
    Platform::UI::Text* label{nullptr};
};

TEST_F(ButtonWidgets, SetInteractableDimsActiveIconsAndLabelsWithTheButton)
{
    ButtonExt::SetInteractable(*button, false);
    EXPECT_FALSE(button->Interactable());
    // Eight frames give the colour change time to finish before exact values are compared.
    Advance(0.125f);
    EXPECT_EQ(icon->GetColor(), Color(0.5f, 0.5f, 0.5f, 0.5f)) << "the button's disabled colour";
    // Channel by channel: 1.0 x 0.5 = 0.5, 0.8 x 0.5 = 0.4, 0 x 0.5 = 0 and alpha 1.0 x 0.5 = 0.5.
    EXPECT_EQ(label->GetColor(), Color(0.5f, 0.4f, 0.0f, 0.5f)) << "its own colour times the disabled colour";
    EXPECT_EQ(hiddenIcon->GetColor(), Color::White()) << "inactive icons keep their colour";

    ButtonExt::SetInteractable(*button, true);
    Advance(0.125f);
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(icon->GetColor(), Color::White());
    // The label must come back to its own colour, so the widget has to keep the original.
    // Multiplying the dimmed colour by white would leave it at 0.5, 0.4, 0.
    EXPECT_EQ(label->GetColor(), Color(1.0f, 0.8f, 0.0f, 1.0f));
}

TEST_F(ButtonWidgets, TheCoolDownBlocksTheButtonAfterAClickWhileItsFillRunsDown)
{
    SceneObject* fillObject = UiObject("Fill", &button->GetTransform());
    auto* fill = fillObject->AddComponent<Platform::UI::Image>();
    auto* cool = button->GetSceneObject().AddComponentWith<Qel::UI::ButtonCoolTimer>(
        [&](Qel::UI::ButtonCoolTimer& c) { c.m_coolTimeImage = fill; });
    // Adding the component already empties the fill, so no cool-down shows before the first click.
    EXPECT_EQ(fill->FillAmount(), 0.0f);
    button->Press();
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(fill->FillAmount(), 1.0f);
    Advance(0.5f);
    // Half the fill is gone after 0.5 s, so the interval that applies here is about 1 s. The
    // tolerance of 0.02 is a little more than one frame, which is 0.0156 s.
    EXPECT_NEAR(fill->FillAmount(), 0.5f, 0.02f);
    // 1.05 s since the click, just past the interval, so the button is usable again and the fill
    // is empty.
    Advance(0.55f);
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(fill->FillAmount(), 0.0f);

    // Disabled by other code: enabled again once the interval since the last click has passed.
    button->SetInteractable(false);
    // A single frame is enough, because the timer compares with the last click and that is already
    // more than the interval ago. Code that wants to keep such a button disabled has to reckon
    // with this.
    StepFrames(1, FRAME);
    EXPECT_TRUE(button->Interactable());
    (void)cool;
}

TEST_F(ButtonWidgets, TheButtonSoundPlaysOnClicksAndToggleChangesWhileEnabled)
{
    BrickTests::AddSound();
    // The backend is shared by the tests, so sounds logged earlier are dropped before the exact
    // counts below.
    Platform::SilentAudioBackend::Instance().Clear();
    auto* sound = button->GetSceneObject().AddComponentWith<Qel::UI::ButtonSound>(
        [](Qel::UI::ButtonSound& s) { s.m_sfxName = "dialog_open"; });
    button->Press();
    EXPECT_EQ(BrickTests::Heard("dialog_open"), 1);
    // The click itself still happens; the disabled component just adds no sound, so the count
    // stays at 1.
    sound->SetEnabled(false);
    button->Press();
    EXPECT_EQ(BrickTests::Heard("dialog_open"), 1);

    SceneObject* toggleObject = UiObject("Toggle");
    auto* toggle = toggleObject->AddComponent<Platform::UI::Toggle>();
    toggleObject->AddComponentWith<Qel::UI::ButtonSound>([](Qel::UI::ButtonSound& s)
                                                         { s.m_sfxName = "dialog_close"; });
    // The toggle starts switched on, so these two calls are two real changes. Both directions play
    // the sound, which gives 2.
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    EXPECT_EQ(BrickTests::Heard("dialog_close"), 2);
}

TEST(ToggleImageTest, TheOffImageFollowsTheToggle)
{
    SceneObject* object = UiObject("Toggle");
    SceneObject* offObject = UiObject("Off", &object->GetTransform());
    auto* off = offObject->AddComponent<Platform::UI::Image>();
    auto* toggle = object->AddComponentWith<Platform::UI::Toggle>(
        [](Platform::UI::Toggle& t) { t.SetToggleTransition(Platform::UI::ToggleTransition::None); });
    // The off image is assigned in the setup callback because the component already acts on it
    // while being added: the image is inactive by the next line.
    object->AddComponentWith<Qel::UI::ToggleImage>([&](Qel::UI::ToggleImage& t) { t.m_offImage = off; });
    EXPECT_FALSE(offObject->IsActiveSelf()) << "on at start";
    toggle->SetIsOn(false);
    EXPECT_TRUE(offObject->IsActiveSelf());

    // The toggle is off at this point, so the image is active and visible when the fade begins.
    // From here on the tint's alpha is checked instead of the active state.
    toggle->SetToggleTransition(Platform::UI::ToggleTransition::Fade);
    toggle->SetIsOn(true);
    Advance(0.125f);
    EXPECT_EQ(off->CanvasTint().a, 0.0f) << "faded out";
    toggle->SetIsOn(false);
    Advance(0.125f);
    EXPECT_EQ(off->CanvasTint().a, 1.0f);
}

TEST(RotateLockTest, KeepsItsObjectUprightUnderATurningParent)
{
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* child = SceneObject::Create("Child", &parent->GetTransform());
    child->AddComponent<RotateLock>();
    // Without the lock the child would inherit these 45 degrees. The check reads its world angle
    // after one frame, with a tolerance for rounding in the quaternion.
    parent->GetTransform().SetRotation(Platform::Quaternion::Euler(0.0f, 0.0f, 45.0f));
    StepFrames(1);
    EXPECT_NEAR(child->GetTransform().EulerAngles().z, 0.0f, 1e-3f);
}

TEST(LocalizeTest, ShowsTheTextOfItsIdOrTheTextUnchanged)
{
    // The table is loaded before the Localize components are added, so the lookup has rows to
    // search. The label's own text serves as the id: "ok" has a row and "Score" has none.
    BrickTests::LoadTexts({{{"ok", "OK"}}});
    auto* known = UiObject("Known")->AddComponentWith<Platform::UI::Text>([](Platform::UI::Text& t)
                                                                          { t.SetText("ok"); });
    known->GetSceneObject().AddComponent<Localize>();
    auto* plain = UiObject("Plain")->AddComponentWith<Platform::UI::Text>([](Platform::UI::Text& t)
                                                                          { t.SetText("Score"); });
    plain->GetSceneObject().AddComponent<Localize>();
    StepFrames(1);
    EXPECT_EQ(known->GetText(), "OK");
    EXPECT_EQ(plain->GetText(), "Score");
}

TEST(FPSDisplayerTest, ShowsTheSmoothedFrameTimeAndRateOnItsOwnOverlay)
{
    auto* display = SceneObject::Create("FPS")->AddComponent<Qel::Helper::FPSDisplayer>();
    // A 1080 x 1920 screen: the label is 38 pixels tall, 100 in and 200 down.
    EXPECT_EQ(display->LabelRect(), Platform::Rect(100.0f, 200.0f, 1080.0f, 38.0f));
    EXPECT_EQ(display->Style().fontSize, 38);
    EXPECT_EQ(display->Style().textColor, Color::Yellow());
    Platform::UI::Text* label = display->Label();
    ASSERT_NE(label, nullptr);
    // The test creates no canvas, so the one found here was made by the display itself.
    const Platform::UI::Canvas* canvas = label->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetRenderMode(), Platform::UI::RenderMode::ScreenSpaceOverlay);
    StepFrames(1);
    const std::array<Vector3, 4> corners = label->GetRectTransform().WorldCorners();
    EXPECT_NEAR(corners[1].x, 100.0f, 1e-3f) << "top-left corner, in pixels from the bottom-left";
    // The label rectangle counts 200 pixels down from the top, while world corners count up from
    // the bottom: 1920 - 200 = 1720.
    EXPECT_NEAR(corners[1].y, 1720.0f, 1e-3f);

    // The smoothed time approaches the real frame time gradually, so 300 equal frames are run to
    // bring it within the tolerance.
    StepFrames(300, 1.0f / 60.0f);
    EXPECT_NEAR(display->SmoothedDeltaTime(), 1.0f / 60.0f, 1e-5f);
    // 1/60 s is 16.67 ms, printed as 16.7, and its inverse gives the 60 fps.
    EXPECT_EQ(label->GetText(), "16.7 ms (60 fps)");
}

} // namespace

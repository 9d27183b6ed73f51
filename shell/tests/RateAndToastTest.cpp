/*
 * Checks two pop-ups of the shell, the toast and the rating prompt, each reached through a static
 * instance. The toast tests step simulated time to find out when a message disappears and where it
 * is drawn. The rating tests follow the prompt from hidden to shown to closed, and check how its
 * instance is found again after the object is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/Text.h"
#include "shell/MyRate.h"
#include "shell/MyTipView.h"
#include "shell/tests/ShellTesting.h"

using namespace Platform;
using namespace ShellTesting;

namespace
{
bool ToastVisible()
{
    // The instance is tested first, so this is also usable with no toast in the scene; ToastText()
    // dereferences it directly and needs one.
    return MyTipView::instance && MyTipView::instance->GetSceneObject().IsActiveSelf();
}

std::string ToastText()
{
    return MyTipView::instance->lblText->GetText();
}

TEST(Toast, LaterTextReplacesTheEarlierButTheFirstTimerStillHides)
{
    StartAtHub();
    ASSERT_FALSE(ToastVisible());
    MyTipView::ShowTips("first", 2.0f);
    EXPECT_TRUE(ToastVisible());
    EXPECT_EQ(ToastText(), "first");
    Runner::RunFor(1.0f);
    MyTipView::ShowTips("second", 2.0f);
    EXPECT_EQ(ToastText(), "second");
    // The clock stands at 1.9 s here and at 2.1 s after the next run, around the end of the first
    // timer. The second message is therefore seen for about one second, not two.
    Runner::RunFor(0.9f);
    EXPECT_TRUE(ToastVisible());
    Runner::RunFor(0.2f);
    EXPECT_FALSE(ToastVisible()) << "hidden at 2 s, when the first timer ends";
    // Runs to 3.6 s, past the second timer's end at 3 s, which must leave the hidden toast hidden.
    Runner::RunFor(1.5f);
    EXPECT_FALSE(ToastVisible());
}

TEST(Toast, ZeroSecondsHidesOnTheNextFrame)
{
    StartAtHub();
    MyTipView::ShowTips("blink", 0.0f);
    EXPECT_TRUE(ToastVisible());
    Runner::Step(1);
    EXPECT_FALSE(ToastVisible());
}

TEST(Toast, WaitsOnGameTime)
{
    StartAtHub();
    MyTipView::ShowTips("paused", 2.0f);
    // Five seconds pass without counting towards the two; only once the scale is back at 1 does
    // the wait go on.
    Time::SetTimeScale(0.0f);
    Runner::RunFor(5.0f);
    EXPECT_TRUE(ToastVisible());
    Time::SetTimeScale(1.0f);
    Runner::RunFor(2.1f);
    EXPECT_FALSE(ToastVisible());
}

TEST(Toast, DrawnAboveTheSiblingsOfThatMomentOnly)
{
    // A toast placed among other elements of a canvas.
    Handle<MyTipView> toast;
    Testing::LoadScene("Screen",
                       [&]
                       {
                           SceneObject* canvas = SceneObject::Create("Canvas");
                           SceneObject::Create("Before", &canvas->GetTransform());
                           SceneObject* object = SceneObject::Create("Toast", &canvas->GetTransform());
                           toast = object->AddComponent<MyTipView>();
                           SceneObject::Create("After", &canvas->GetTransform());
                       });
    MyTipView::ShowTips("hello", 2.0f);
    Transform& t = toast->GetTransform();
    // The toast starts at index 1 of Before, Toast, After and is moved to index 2, the last place,
    // when shown. It is not kept there: an element added later gets index 3 and is drawn over it.
    EXPECT_EQ(t.GetSiblingIndex(), t.Parent()->ChildCount() - 1);
    SceneObject* later = SceneObject::Create("Later", t.Parent());
    EXPECT_GT(later->GetTransform().GetSiblingIndex(), t.GetSiblingIndex());
}

TEST(Toast, WithoutAToastOnlyLogs)
{
    LogCapture log;
    // No scene is loaded, so this relies on earlier tests leaving no toast behind.
    MyTipView::ShowTips("nobody", 2.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "nobody"));
}

bool RateVisible()
{
    return MyRate::instance && MyRate::instance->GetSceneObject().IsActiveSelf();
}

TEST(RatePrompt, StartsHiddenShowsOnceAndAlwaysClosesAfterRate)
{
    StartAtHub();
    auto analytics = RecordAnalytics();
    EXPECT_FALSE(RateVisible());
    MyRate::instance->Show();
    // A second Show changes nothing: the single press below is enough to close the prompt.
    MyRate::instance->Show();
    EXPECT_TRUE(RateVisible());

    Press("RateNow");
    EXPECT_FALSE(RateVisible());
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0], (AnalyticsEvent{"Rating", "MM", "MainMM"}));
    EXPECT_EQ(Application::LastOpenedUrl(), MainAll::StorePageUrl());

    MyRate::instance->Rate();
    EXPECT_FALSE(RateVisible()) << "closed even when it was not shown";

    MyRate::instance->Show();
    Press("Later");
    EXPECT_FALSE(RateVisible());
}

TEST(RatePrompt, GetInstanceFindsNoneWithoutAPopUpAndSeeksAReplacement)
{
    EXPECT_EQ(MyRate::GetInstance(), nullptr);
    Testing::LoadScene("Popups", [] { SceneObject::Create("Rate")->AddComponent<MyRate>(); });
    ASSERT_NE(MyRate::GetInstance(), nullptr);
    // The static handle reads as empty at once after this, and GetInstance() must then find the
    // component of the next scene instead of holding on to the destroyed one.
    Object::DestroyImmediate(&MyRate::instance->GetSceneObject());
    EXPECT_FALSE(MyRate::instance);
    Testing::LoadScene("Popups2", [] { SceneObject::Create("Other")->AddComponent<MyRate>(); });
    EXPECT_NE(MyRate::GetInstance(), nullptr);
}
} // namespace

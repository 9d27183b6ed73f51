/*
 * Runs UI tweens frame by frame with the runner and checks the values they leave on a canvas
 * group, a rect and an image. A step is a sixtieth of a second, so 24 steps make 0.4 s. The first
 * test covers real-time tweens under a zero time scale, the second what plain tweens leave once
 * they end.
 */
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

TEST(UiTweenTest, PopupFadesInAndRisesOnRealTimeWhileTheGameIsPaused)
{
    SceneObject* popup = UI::CreateUIObject("popup");
    UI::CanvasGroup* group = popup->AddComponent<UI::CanvasGroup>();
    UI::RectTransform& content = UI::RectOf(*UI::CreateUIObject("content", &popup->GetTransform()));
    content.SetAnchoredPosition({12.0f, -30.0f});
    group->SetAlpha(0.0f);
    bool opened = false;
    Tweens::Fade(*group, 1.0f, 0.8f)
        .SetEase(Ease::OutQuad)
        .SetUpdate(true)
        .OnComplete([&] { opened = true; });
    Tweens::AnchorPosY(content, 0.0f, 0.8f).SetEase(Ease::OutQuad).SetUpdate(true);
    // With the scale at zero, only tweens marked SetUpdate(true) go on. OutQuad at half time gives
    // 1 - 0.5 * 0.5 = 0.75, so y goes from -30 to -7.5.
    Time::SetTimeScale(0.0f);
    Runner::Step(24); // 0.4 s: half the time, three quarters of the way
    EXPECT_NEAR(group->Alpha(), 0.75f, 1e-3f);
    EXPECT_NEAR(content.AnchoredPosition().y, -7.5f, 1e-2f);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().x, 12.0f);
    Runner::Step(24);
    EXPECT_TRUE(opened);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_NEAR(content.AnchoredPosition().y, 0.0f, 1e-4f);
}

TEST(UiTweenTest, ImagesTintFadeAndFill)
{
    SceneObject* o = UI::CreateUIObject("bar");
    UI::Image* image = o->AddComponent<UI::Image>();
    image->SetColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
    image->SetFillAmount(0.0f);
    Tweens::Fade(*image, 0.0f, 0.5f);
    Tweens::FillAmount(*image, 1.0f, 0.5f);
    Tweens::SizeDelta(UI::RectOf(*o), {300.0f, 40.0f}, 0.5f);
    // 30 steps are exactly the 0.5 s the three tweens last.
    Runner::Step(30);
    EXPECT_EQ(image->GetColor(), Color(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    EXPECT_EQ(UI::RectOf(*o).SizeDelta(), Vector2(300.0f, 40.0f));
    EXPECT_EQ(Tweens::Kill(*o), 0) << "finished tweens are gone";
}

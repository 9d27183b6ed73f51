/*
 * Takes one caption through a single timed pass: creation leaves it transparent and at three times
 * its size, and opening starts a routine that pops it in, waits, pops it out and closes the layer.
 * The tweens are started but not awaited, so the two waits alone set the pace.
 */
#include "brick/game/screens/UIStartPlay.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace Talvor
{

namespace
{
void SetAlpha(Platform::UI::Text& text, float alpha)
{
    Platform::Color color = text.GetColor();
    color.a = alpha;
    text.SetColor(color);
}

// Fades and scales the caption together; the waits of the sequence run alongside.
void Pop(Platform::UI::Text& text, float alpha, float scale, Platform::Ease ease)
{
    Platform::Tweens::Fade(text, alpha, UIStartPlay::POP_TIME).SetLink(text.GetSceneObject());
    Platform::Tweens::Scale(text.GetTransform(), scale, UIStartPlay::POP_TIME)
        .SetEase(ease)
        .SetLink(text.GetSceneObject());
}
} // namespace

void UIStartPlay::OnCreated()
{
    UILayer::OnCreated();
    if (Platform::UI::Text* caption = m_captionText.Get())
    {
        caption->GetTransform().SetLocalScale({HIDDEN_SCALE, HIDDEN_SCALE, HIDDEN_SCALE});
        SetAlpha(*caption, 0.0f);
    }
}

void UIStartPlay::OnOpen()
{
    UILayer::OnOpen();
    StartRoutine(Caption());
}

Platform::Routine UIStartPlay::Caption()
{
    if (Platform::UI::Text* caption = m_captionText.Get())
    {
        Pop(*caption, 1.0f, 1.0f, Platform::Ease::OutBack);
    }
    // Counts from the start of the pop: 0.5 s goes to the tween, so the caption stands still for
    // about 0.5 s.
    co_await Platform::WaitSeconds{SHOW_WAIT};
    if (Platform::UI::Text* caption = m_captionText.Get())
    {
        Pop(*caption, 0.0f, HIDDEN_SCALE, Platform::Ease::InBack);
    }
    // Matches POP_TIME; a shorter wait would close the layer in the middle of the fade.
    co_await Platform::WaitSeconds{HIDE_WAIT};
    Close();
}

} // namespace Talvor

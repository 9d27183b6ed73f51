/*
 * Fades the cover through the alpha of the image's canvas tint and leaves the image colour to
 * FadeSet. A fade activates the object, starts a cross-fade, then queues a sequence that waits
 * slightly longer than the cross-fade before it runs the action and, once uncovered, deactivates
 * the object. The queued steps that touch the component go through a handle, because an action may
 * destroy it.
 */
#include "brick/framework/ui/FadeImage.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Qel::UI
{

Platform::UI::Image* FadeImage::TargetImage()
{
    // Looked up on first use and again once the handle no longer resolves; null when the object
    // has no image, which the callers here accept.
    if (!m_targetImage)
    {
        m_targetImage = GetSceneObject().GetComponent<Platform::UI::Image>();
    }
    return m_targetImage.Get();
}

float FadeImage::OpacityFactor()
{
    Platform::UI::Image* image = TargetImage();
    return image ? image->CanvasTint().a : 1.0f;
}

void FadeImage::SetFactor(float factor)
{
    if (Platform::UI::Image* image = TargetImage())
    {
        Platform::Color tint = image->CanvasTint();
        tint.a = factor;
        image->SetCanvasTint(tint);
    }
}

void FadeImage::CrossFade(float target, float duration)
{
    if (Platform::UI::Image* image = TargetImage())
    {
        image->CrossFadeAlpha(target, duration, true);
    }
}

void FadeImage::HideCover()
{
    GetSceneObject().SetActive(false);
}

void FadeImage::FadeSet(float alpha)
{
    Platform::UI::Image* image = TargetImage();
    if (!image)
    {
        return;
    }
    Platform::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
    // This switches the image's object, while the fades switch the component's own; they differ
    // when m_targetImage points elsewhere.
    image->GetSceneObject().SetActive(alpha > 0.0f);
}

void FadeImage::FadeIn(float duration, const Action& action)
{
    Fade(0.0f, duration, action);
}

void FadeImage::FadeOut(float duration, const Action& action)
{
    Fade(1.0f, duration, action);
}

void FadeImage::Fade(float target, float duration, const Action& action)
{
    GetSceneObject().SetActive(true);
    CrossFade(target, duration);
    const Platform::Handle<FadeImage> self(this);
    // With a duration of 0.5 the callback comes at 0.55.
    Platform::Tweens::CreateSequence()
        .AppendInterval(duration + SETTLE_TIME)
        .AppendCallback(
            [self, target, action]
            {
                if (!self)
                {
                    return;
                }
                // Written outright, so the end state does not depend on the cross-fade's last
                // step.
                self->SetFactor(target);
                if (action)
                {
                    action();
                }
                // Tested again because the action may have destroyed the component.
                if (self && target <= 0.0f)
                {
                    self->HideCover();
                }
            })
        .SetLink(*this);
}

void FadeImage::FadeCall(const Action& action, float duration)
{
    GetSceneObject().SetActive(true);
    // A full cycle starts from transparent, whatever factor an earlier fade left; Fade sets no
    // starting factor.
    SetFactor(0.0f);
    CrossFade(1.0f, duration);
    const Platform::Handle<FadeImage> self(this);
    // With a duration of 0.5: action at 0.55, uncovering from 0.6, hidden at 1.15.
    Platform::Tweens::CreateSequence()
        .AppendInterval(duration + SETTLE_TIME)
        .AppendCallback(
            [action]
            {
                if (action)
                {
                    action();
                }
            })
        .AppendInterval(SETTLE_TIME)
        .AppendCallback(
            [self, duration]
            {
                if (self)
                {
                    self->CrossFade(0.0f, duration);
                }
            })
        .AppendInterval(duration + SETTLE_TIME)
        .AppendCallback(
            [self]
            {
                if (self)
                {
                    self->SetFactor(0.0f);
                    self->HideCover();
                }
            })
        .SetLink(*this);
}

} // namespace Qel::UI

/*
 * A start method picks a direction and the opacity to begin from, and OnFrame then moves the
 * opacity to the other end. A finished fade-out deactivates the object and a finished fade-in
 * disables the component, so Begin turns both back on before it sets the opacity.
 */
#include "helpers/ScreenFader.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

void ScreenFader::OnStarted()
{
    StartFadeOut();
}

void ScreenFader::StartFadeOut()
{
    Begin(true, 1.0f);
}

void ScreenFader::StartFadeIn()
{
    Begin(false, 0.0f);
}

void ScreenFader::Begin(bool fadeOut, float alpha)
{
    isFadeOut = fadeOut;
    // A completed fade-in disables the component; a later fade must run again.
    SetEnabled(true);
    GetSceneObject().SetActive(true);
    SetAlpha(alpha);
}

void ScreenFader::SetAlpha(float alpha)
{
    currentAlpha = alpha;
    if (Platform::UI::Image* image = target.Get())
    {
        Platform::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

void ScreenFader::OnFrame()
{
    if (!target)
    {
        return;
    }
    // With FadeSpeed 10 a frame of 0.02 s moves the opacity by 0.02, so a full fade takes one
    // second.
    const float step = Platform::Time::DeltaTime() * FadeSpeed / SPEED_DIVISOR;
    SetAlpha(Platform::Mathf::MoveTowards(currentAlpha, isFadeOut ? 0.0f : 1.0f, step));
    if (isFadeOut)
    {
        if (currentAlpha == 0.0f)
        {
            GetSceneObject().SetActive(false);
        }
    }
    else if (currentAlpha >= 1.0f)
    {
        onFadeIn.Invoke();
        SetEnabled(false);
    }
}

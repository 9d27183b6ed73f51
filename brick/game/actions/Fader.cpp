/*
 * Animates alpha alone, over game time, on renderers collected once. FadeIn and FadeOut both go
 * through Start, which applies the first alpha and switches the behaviour on; OnFrame then blends,
 * applies the exact end value, switches off and runs the callback.
 */
#include "brick/game/actions/Fader.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace Talvor::Action
{

void Fader::OnCreated()
{
    SetEnabled(false);
    PrepareRenderer();
}

void Fader::PrepareRenderer()
{
    // A flag, not a test for an empty list: an object without sprites is not searched again, and
    // sprites added later are not picked up.
    if (m_initialized)
    {
        return;
    }
    m_initialized = true;
    std::vector<Platform::SpriteRenderer*> sprites;
    GetSceneObject().GetComponentsInChildren<Platform::SpriteRenderer>(sprites, true);
    m_targetRenderer.assign(sprites.begin(), sprites.end());
    m_spriteText = GetSceneObject().GetComponentInChildren<Platform::TextMesh>(true);
}

void Fader::FadeIn(float duration, std::function<void()> action)
{
    Start(0.0f, 1.0f, duration, std::move(action));
}

void Fader::FadeOut(float duration, std::function<void()> action)
{
    Start(1.0f, 0.0f, duration, std::move(action));
}

void Fader::Start(float from, float to, float duration, std::function<void()> action)
{
    PrepareRenderer();
    GetSceneObject().SetActive(true);
    m_startTime = Platform::Time::GameTime();
    m_fromAlpha = from;
    SetAlpha(from);
    m_toAlpha = to;
    m_duration = duration;
    m_callback = std::move(action);
    // Comes after SetActive, because activating the object can enable the cell, which switches the
    // fader off.
    SetEnabled(true);
}

void Fader::OnFrame()
{
    const float elapsed = Platform::Time::GameTime() - m_startTime;
    if (elapsed <= m_duration)
    {
        // A fade-in of 0.4 s is a quarter through at 0.1 s, where the smooth step gives an alpha
        // of about 0.16, not 0.25.
        SetAlpha(Platform::Mathf::SmoothStep(m_fromAlpha, m_toAlpha, elapsed / m_duration));
        return;
    }
    SetAlpha(m_toAlpha);
    SetEnabled(false);
    // Emptied before the call and after switching off, so the callback runs once and may start a
    // new fade, whose own callback and enabled state then stay in place.
    if (std::function<void()> callback = std::exchange(m_callback, nullptr))
    {
        callback();
    }
}

void Fader::SetAlpha(float alpha)
{
    for (const auto& handle : m_targetRenderer)
    {
        if (Platform::SpriteRenderer* renderer = handle.Get())
        {
            Platform::Color c = renderer->GetColor();
            c.a = alpha;
            renderer->SetColor(c);
        }
    }
    if (Platform::TextMesh* text = m_spriteText.Get())
    {
        Platform::Color c = text->GetColor();
        c.a = alpha;
        text->SetColor(c);
    }
}

} // namespace Talvor::Action

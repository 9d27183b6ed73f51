/*
 * Runs a graphic's tint cross-fades and combines colour, tint and group alpha into the colour that
 * is drawn. CrossFadeColor stores the end points and puts a handle in the registry's shared fading
 * list; AdvanceFades walks that list, steps the graphics still alive, then drops the entries that
 * have finished or died. A duration above zero marks a running fade, so zeroing it stops the fade
 * and the next sweep removes the entry.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRuntime.h"

namespace Platform::UI
{

void Graphic::SetCanvasTint(Color tint)
{
    m_tint = tint;
    // Ends a running fade, whose next step would otherwise overwrite the tint just set.
    m_fadeDuration = 0.0f;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRgb)
{
    // Channels switched off by the flags keep their present value: from a tint alpha of 0.5, an
    // rgb-only fade stays at 0.5.
    Color to = m_tint;
    if (useRgb)
    {
        to.r = target.r;
        to.g = target.g;
        to.b = target.b;
    }
    if (useAlpha)
    {
        to.a = target.a;
    }
    if (duration <= 0.0f)
    {
        SetCanvasTint(to);
        return;
    }
    m_fadeFrom = m_tint;
    m_fadeTo = to;
    m_fadeDuration = duration;
    m_fadeElapsed = 0.0f;
    m_fadeRealTime = ignoreTimeScale;
    auto& fading = Detail::Registry().fading;
    // A second entry for the same graphic would advance its fade twice per frame.
    if (std::find(fading.begin(), fading.end(), Handle<Graphic>(this)) == fading.end())
    {
        Detail::EnsureRuntime();
        fading.emplace_back(this);
    }
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale)
{
    CrossFadeColor(Color(1.0f, 1.0f, 1.0f, alpha), duration, ignoreTimeScale, true, false);
}

void Graphic::AdvanceFade(float delta, float unscaledDelta)
{
    if (m_fadeDuration <= 0.0f)
    {
        return;
    }
    m_fadeElapsed += m_fadeRealTime ? unscaledDelta : delta;
    const float t = Mathf::Clamp01(m_fadeElapsed / m_fadeDuration);
    m_tint = Color::Lerp(m_fadeFrom, m_fadeTo, t);
    if (t >= 1.0f)
    {
        m_fadeDuration = 0.0f;
    }
}

Color Graphic::DrawColor() const
{
    Color c = m_color * m_tint;
    c.a *= CanvasGroup::InheritedAlpha(GetSceneObject());
    return c;
}

RectTransform& Graphic::GetRectTransform() const
{
    return RectOf(GetSceneObject());
}

Canvas* Graphic::GetCanvas() const
{
    return GetSceneObject().GetComponentInParent<Canvas>(true);
}

void Graphic::OnCreated()
{
    RectOf(GetSceneObject());
}

namespace Detail
{
void AdvanceFades(float delta, float unscaledDelta)
{
    auto& fading = Registry().fading;
    for (std::size_t i = 0; i < fading.size(); ++i)
    {
        if (Graphic* g = fading[i].Get())
        {
            g->AdvanceFade(delta, unscaledDelta);
        }
    }
    std::erase_if(fading, [](const Handle<Graphic>& g) { return !g || !g->IsFading(); });
}
} // namespace Detail

} // namespace Platform::UI

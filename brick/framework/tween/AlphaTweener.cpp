/*
 * Reads and writes one opacity on whichever kind of target the object has. Value and SetValue both
 * go through Prepare, which looks the targets up once, and then test the handles in the same
 * order, so a value is read from the target it is written to. Each sampled step reaches OnUpdate,
 * which blends from and to and hands the result to SetValue.
 */
#include "brick/framework/tween/AlphaTweener.h"

#include "platform/math/Mathf.h"
#include "platform/render/Renderer.h"

namespace Qel::Tween
{

namespace
{
template <class Target> void SetAlpha(Target& target, float alpha)
{
    // The colour is read again on each call, so red, green and blue changed elsewhere during a
    // fade are kept.
    Platform::Color color = target.GetColor();
    color.a = alpha;
    target.SetColor(color);
}
} // namespace

float AlphaTweener::Value()
{
    Prepare();
    if (auto* group = m_canvasGroup.Get())
    {
        return group->Alpha();
    }
    if (auto* sprite = m_spriteRenderer.Get())
    {
        return sprite->GetColor().a;
    }
    if (auto* image = m_image.Get())
    {
        return image->GetColor().a;
    }
    if (auto* text = m_text.Get())
    {
        return text->GetColor().a;
    }
    if (m_material)
    {
        return m_material->GetMainColor().a;
    }
    return 1.0f;
}

void AlphaTweener::SetValue(float alpha)
{
    Prepare();
    // One target is written per call: a sprite renderer beside a canvas group keeps its own alpha.
    if (auto* group = m_canvasGroup.Get())
    {
        group->SetAlpha(alpha);
    }
    else if (auto* sprite = m_spriteRenderer.Get())
    {
        SetAlpha(*sprite, alpha);
    }
    else if (auto* image = m_image.Get())
    {
        SetAlpha(*image, alpha);
    }
    else if (auto* text = m_text.Get())
    {
        SetAlpha(*text, alpha);
    }
    else if (m_material)
    {
        Platform::Color color = m_material->GetMainColor();
        color.a = alpha;
        m_material->SetMainColor(color);
    }
}

AlphaTweener* AlphaTweener::Begin(Platform::SceneObject& object, float duration, float alpha, float delay)
{
    return BeginWith<AlphaTweener>(object, duration, delay,
                                   [alpha](AlphaTweener& tweener)
                                   {
                                       // Value() looks the target up first if that has not
                                       // happened yet; without a target the fade starts from 1.
                                       tweener.from = tweener.Value();
                                       tweener.to = alpha;
                                   });
}

void AlphaTweener::OnUpdate(float factor, bool /*isFinished*/)
{
    // From 1 to 0.2, a factor of 0.5 gives 0.6.
    SetValue(Platform::Mathf::Lerp(from, to, factor));
}

void AlphaTweener::Prepare()
{
    if (m_isPrepared)
    {
        return;
    }
    // Set before the search, so an object without a target is not searched again on every step; a
    // component added later is not picked up.
    m_isPrepared = true;
    const Platform::SceneObject& object = GetSceneObject();
    m_canvasGroup = object.GetComponent<Platform::UI::CanvasGroup>();
    m_spriteRenderer = object.GetComponent<Platform::SpriteRenderer>();
    if (m_canvasGroup || m_spriteRenderer)
    {
        return;
    }
    m_image = object.GetComponent<Platform::UI::Image>();
    if (m_image)
    {
        return;
    }
    m_text = object.GetComponent<Platform::UI::Text>();
    if (m_text)
    {
        return;
    }
    // Reached only when the four component lookups found nothing.
    if (auto* renderer = object.GetComponent<Platform::Renderer>())
    {
        m_material = renderer->GetMaterial();
    }
}

} // namespace Qel::Tween

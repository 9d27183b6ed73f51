/*
 * Drives a position in one of three spaces, chosen on each call: world, anchored, or local. Value
 * and SetValue make the same choice, so a start read by Begin is in the space OnUpdate later
 * writes. The rectangle handle that decides between anchored and local is filled in OnCreated.
 */
#include "brick/framework/tween/PositionTweener.h"

namespace Qel::Tween
{

Platform::Vector3 PositionTweener::Value() const
{
    const Platform::Transform& transform = GetTransform();
    if (m_worldSpace)
    {
        return transform.Position();
    }
    if (const auto* rect = m_rectTransform.Get())
    {
        return rect->AnchoredPosition3D();
    }
    return transform.LocalPosition();
}

void PositionTweener::SetValue(Platform::Vector3 position)
{
    Platform::Transform& transform = CachedTransform();
    if (m_worldSpace)
    {
        transform.SetPosition(position);
    }
    else if (auto* rect = m_rectTransform.Get())
    {
        rect->SetAnchoredPosition3D(position);
    }
    else
    {
        transform.SetLocalPosition(position);
    }
}

PositionTweener* PositionTweener::Begin(Platform::SceneObject& object, float duration, Platform::Vector3 pos)
{
    return BeginWith<PositionTweener>(object, duration, 0.0f,
                                      [pos](PositionTweener& tweener)
                                      {
                                          // m_worldSpace is left as the tweener has it, and
                                          // Value() reads in that space.
                                          tweener.m_fromPosition = tweener.Value();
                                          tweener.m_toPosition = pos;
                                      });
}

PositionTweener* PositionTweener::Begin(Platform::SceneObject& object, float duration, Platform::Vector3 pos,
                                        bool worldSpace)
{
    return BeginWith<PositionTweener>(object, duration, 0.0f,
                                      [pos, worldSpace](PositionTweener& tweener)
                                      {
                                          tweener.m_worldSpace = worldSpace;
                                          tweener.m_fromPosition = tweener.Value();
                                          tweener.m_toPosition = pos;
                                      });
}

void PositionTweener::MoveTo(Platform::Vector3 position, float duration)
{
    SetEnabled(true);
    m_duration = duration;
    const Platform::Transform& transform = CachedTransform();
    m_fromPosition = m_worldSpace ? transform.Position() : transform.LocalPosition();
    m_toPosition = position;
    // Comes last because it samples at once: the object is placed from the endpoints just stored.
    // A forward run starts at factor 0, a reverse one at factor 1, which is `position`.
    ResetToBeginning();
}

void PositionTweener::OnCreated()
{
    Tweener::OnCreated();
    // Until this has run the handle is empty, and Value and SetValue use the local position unless
    // m_worldSpace is set.
    m_rectTransform = GetComponent<Platform::UI::RectTransform>();
}

void PositionTweener::OnUpdate(float factor, bool /*isFinished*/)
{
    // Weights that add up to 1 give exactly the start at factor 0 and the end at 1; from x = 0 to
    // x = 10, a factor of 0.25 gives 2.5.
    SetValue(m_fromPosition * (1.0f - factor) + m_toPosition * factor);
}

} // namespace Qel::Tween

/*
 * Blends position, rotation and scale towards a destination transform, which is read again on each
 * update, so a moving destination is followed. The start is a transform read the same way or, when
 * there is none, the placement stored by CachePlacement. That placement is taken at creation and
 * by the TransformTo form without a start.
 */
#include "brick/framework/tween/TransformTweener.h"

#include "platform/core/Transform.h"

namespace Qel::Tween
{

TransformTweener* TransformTweener::Begin(Platform::SceneObject& object, float duration,
                                          Platform::Transform* to)
{
    return Begin(object, duration, nullptr, to);
}

TransformTweener* TransformTweener::Begin(Platform::SceneObject& object, float duration,
                                          Platform::Transform* from, Platform::Transform* to)
{
    return BeginWith<TransformTweener>(object, duration, 0.0f,
                                       [from, to](TransformTweener& tweener)
                                       {
                                           tweener.m_fromTransform = from;
                                           tweener.m_toTransform = to;
                                       });
}

void TransformTweener::TransformTo(Platform::Transform* to, float duration)
{
    // Must come before the run starts: the null start passed below makes OnUpdate blend from this
    // placement, which would otherwise be an older one.
    CachePlacement();
    TransformTo(nullptr, to, duration);
}

void TransformTweener::TransformTo(Platform::Transform* from, Platform::Transform* to, float duration)
{
    if (duration > 0.0f)
    {
        m_duration = duration;
    }
    // A null `from` is allowed here too, but then the start is the placement cached earlier, not
    // the current one.
    m_fromTransform = from;
    m_toTransform = to;
    PlayForward();
}

void TransformTweener::OnCreated()
{
    Tweener::OnCreated();
    // Gives a run without a start transform something to blend from, even if TransformTo is never
    // called.
    CachePlacement();
}

void TransformTweener::OnUpdate(float factor, bool isFinished)
{
    Platform::Transform* to = m_toTransform.Get();
    if (!to)
    {
        return;
    }
    Platform::Transform& transform = CachedTransform();
    const Platform::Transform* from = m_fromTransform.Get();
    // Each part falls back on its own cached value; position and rotation are in world space,
    // scale is local.
    const Platform::Vector3 fromPosition = from ? from->Position() : m_position;
    const Platform::Quaternion fromRotation = from ? from->Rotation() : m_rotation;
    const Platform::Vector3 fromScale = from ? from->LocalScale() : m_scale;
    // From height 0 to 8, a factor of 0.25 gives 2.
    transform.SetPositionAndRotation(Platform::Vector3::LerpUnclamped(fromPosition, to->Position(), factor),
                                     Platform::Quaternion::Slerp(fromRotation, to->Rotation(), factor));
    transform.SetLocalScale(Platform::Vector3::LerpUnclamped(fromScale, to->LocalScale(), factor));
    // Done after the final placement is written, and only on the sample marked as finished, so
    // looping runs do not get here.
    if (isFinished && m_parentWhenFinished)
    {
        transform.SetParent(to, true);
    }
}

void TransformTweener::CachePlacement()
{
    const Platform::Transform& transform = CachedTransform();
    m_position = transform.Position();
    m_rotation = transform.Rotation();
    m_scale = transform.LocalScale();
}

} // namespace Qel::Tween

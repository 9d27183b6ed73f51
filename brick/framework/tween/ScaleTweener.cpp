/*
 * Blends two local scales; Begin takes the object's current scale as the start.
 */
#include "brick/framework/tween/ScaleTweener.h"

namespace Qel::Tween
{

ScaleTweener* ScaleTweener::Begin(Platform::SceneObject& object, float duration, Platform::Vector3 scale)
{
    return BeginWith<ScaleTweener>(object, duration, 0.0f,
                                   [scale](ScaleTweener& tweener)
                                   {
                                       tweener.m_from = tweener.Value();
                                       tweener.m_to = scale;
                                   });
}

void ScaleTweener::OnUpdate(float factor, bool /*isFinished*/)
{
    // From 1 to 3, a factor of 0.25 gives 1.5 on that axis.
    SetValue(m_from * (1.0f - factor) + m_to * factor);
}

} // namespace Qel::Tween

/*
 * Turns the local rotation by blending two stored sets of Euler angles. Begin and the RotateTo
 * forms only fill in the endpoints and timing; OnUpdate builds the rotation for each sampled
 * factor and applies it through SetValue. The quaternion form of RotateTo also restarts the run,
 * while the angle forms leave the factor and enabled state alone.
 */
#include "brick/framework/tween/RotationTweener.h"

#include "platform/math/Mathf.h"

namespace Qel::Tween
{

RotationTweener* RotationTweener::Begin(Platform::SceneObject& object, float duration,
                                        Platform::Quaternion rot)
{
    return BeginWith<RotationTweener>(object, duration, 0.0f,
                                      [rot](RotationTweener& tweener)
                                      {
                                          tweener.m_fromEulerAngle = tweener.Value().EulerAngles();
                                          tweener.m_toEulerAngle = rot.EulerAngles();
                                      });
}

void RotationTweener::RotateTo(float x, float y, float z, float time)
{
    m_fromEulerAngle = CachedTransform().LocalEulerAngles();
    m_toEulerAngle = Platform::Vector3(x, y, z);
    // AmountPerDelta notices the new duration on its next call. With a time of 0, the next update
    // past the delay adds a whole 1 to the factor, which ends an enabled Once run.
    m_duration = time;
}

void RotationTweener::RotateTo(Platform::Vector3 eulerAngles, float speed)
{
    // `speed` is handed on as the time, so a larger value turns more slowly.
    RotateTo(eulerAngles.x, eulerAngles.y, eulerAngles.z, speed);
}

void RotationTweener::RotateTo(Platform::Vector3 eulerAngles)
{
    RotateTo(eulerAngles.x, eulerAngles.y, eulerAngles.z, 0.0f);
}

void RotationTweener::RotateToX(float x)
{
    RotateTo(x, 0.0f, 0.0f, 0.0f);
}

void RotationTweener::RotateToY(float y)
{
    RotateTo(0.0f, y, 0.0f, 0.0f);
}

void RotationTweener::RotateToZ(float z)
{
    RotateTo(0.0f, 0.0f, z, 0.0f);
}

void RotationTweener::RotateTo(Platform::Quaternion rotation, float time)
{
    SetEnabled(true);
    if (time > 0.0f)
    {
        m_duration = time;
    }
    m_fromEulerAngle = CachedTransform().LocalEulerAngles();
    m_toEulerAngle = rotation.EulerAngles();
    // Samples immediately, so both angle sets must be stored before it.
    ResetToBeginning();
}

void RotationTweener::OnUpdate(float factor, bool /*isFinished*/)
{
    if (m_isQuaternionLerp)
    {
        // From 350 to 10 degrees about one axis this turns 20 degrees through 0, while the
        // separate angles below would run back through 180.
        SetValue(Platform::Quaternion::Slerp(Platform::Quaternion::Euler(m_fromEulerAngle),
                                             Platform::Quaternion::Euler(m_toEulerAngle), factor));
        return;
    }
    const float f = Platform::Mathf::Clamp01(factor);
    SetValue(Platform::Quaternion::Euler(Platform::Mathf::Lerp(m_fromEulerAngle.x, m_toEulerAngle.x, f),
                                         Platform::Mathf::Lerp(m_fromEulerAngle.y, m_toEulerAngle.y, f),
                                         Platform::Mathf::Lerp(m_fromEulerAngle.z, m_toEulerAngle.z, f)));
}

} // namespace Qel::Tween

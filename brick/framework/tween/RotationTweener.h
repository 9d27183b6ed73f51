#pragma once
// Turns its object (local rotation) between two sets of Euler angles in degrees: each angle on
// its own, or along the shortest arc between the two rotations when m_isQuaternionLerp.

#include <string_view>

#include "brick/framework/tween/Tweener.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Qel::Tween
{

struct RotationTweenerValues
{
    // Designer values, degrees.
    Platform::Vector3 m_fromEulerAngle;
    Platform::Vector3 m_toEulerAngle;
    bool m_isQuaternionLerp{false};

    friend bool operator==(const RotationTweenerValues&, const RotationTweenerValues&) = default;
};

class RotationTweener : public Tweener, public RotationTweenerValues
{
public:
    RotationTweener() = default;
    RotationTweener(const RotationTweener& other) : Tweener(other), RotationTweenerValues(other) {}
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Tween.RotationTweener";
    static constexpr std::string_view TYPE_NAME = "RotationTweener";

    Platform::Quaternion Value() const { return GetTransform().LocalRotation(); }
    void SetValue(Platform::Quaternion rotation) { CachedTransform().SetLocalRotation(rotation); }

    // From the current local rotation to `rot`, both as Euler angles.
    static RotationTweener* Begin(Platform::SceneObject& object, float duration, Platform::Quaternion rot);

    // From the current local rotation to (x, y, z) over `time` seconds; neither enables nor
    // rewinds. The shorter forms pass a time of 0 and, for one axis, 0 for the others.
    void RotateTo(float x, float y, float z, float time);
    void RotateTo(Platform::Vector3 eulerAngles, float speed);
    void RotateTo(Platform::Vector3 eulerAngles);
    void RotateToX(float x);
    void RotateToY(float y);
    void RotateToZ(float z);
    // Enables and rewinds; the duration changes only for a time above 0.
    void RotateTo(Platform::Quaternion rotation, float time);

    void SetCurrentValueToStart() { SetValue(Platform::Quaternion::Euler(m_fromEulerAngle)); }
    void SetCurrentValueToEnd() { SetValue(Platform::Quaternion::Euler(m_toEulerAngle)); }
    void SetStartToCurrentValue() override { m_fromEulerAngle = Value().EulerAngles(); }
    void SetEndToCurrentValue() override { m_toEulerAngle = Value().EulerAngles(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

} // namespace Qel::Tween

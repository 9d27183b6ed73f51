#pragma once
// Puts its transform back where it was created (local position, rotation and scale) whenever it is
// disabled, undoing what animations moved.

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace UniAnimator
{

struct ResetTransformToInitialValuesOnDisableValues
{
    // Recorded when created.
    Platform::Vector3 localPosition{};
    Platform::Quaternion localRotation{Platform::Quaternion::Identity()};
    Platform::Vector3 localScale{Platform::Vector3::One()};

    friend bool operator==(const ResetTransformToInitialValuesOnDisableValues&,
                           const ResetTransformToInitialValuesOnDisableValues&) = default;
};

class ResetTransformToInitialValuesOnDisable : public Platform::Behaviour,
                                               public ResetTransformToInitialValuesOnDisableValues
{
public:
    ResetTransformToInitialValuesOnDisable() = default;
    ResetTransformToInitialValuesOnDisable(const ResetTransformToInitialValuesOnDisable& other)
        : Platform::Behaviour(other), ResetTransformToInitialValuesOnDisableValues(other)
    {
    }

    void OnCreated() override;
    void OnDisabled() override;
};

} // namespace UniAnimator

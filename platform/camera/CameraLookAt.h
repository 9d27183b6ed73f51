#pragma once
// Aim stage: turns the camera to the look-at target, damped.

#include "platform/camera/CameraStage.h"

namespace Platform
{

struct CameraLookAtValues
{
    // Added to the target's position (world units).
    Vector3 trackedOffset{};
    // Seconds; 0 turns at once.
    float damping{0.5f};
    Vector3 worldUp{0.0f, 1.0f, 0.0f};

    friend bool operator==(const CameraLookAtValues&, const CameraLookAtValues&) = default;
};

class CameraLookAt final : public CameraStage, public CameraLookAtValues
{
public:
    CameraLookAt() = default;
    CameraLookAt(const CameraLookAt& other) : CameraStage(other), CameraLookAtValues(other) {}

    CameraStageKind Kind() const override { return CameraStageKind::Aim; }
    void Mutate(const VirtualCamera& camera, CameraPose& pose, float deltaTime) override;
};

} // namespace Platform

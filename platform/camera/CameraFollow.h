#pragma once
// Body stage: keeps the camera at a fixed world offset from the follow target, damped per axis.

#include "platform/camera/CameraStage.h"

namespace Platform
{

struct CameraFollowValues
{
    // World units from the target.
    Vector3 followOffset{0.0f, 0.0f, -10.0f};
    // Seconds per axis; 0 follows rigidly.
    Vector3 damping{1.0f, 1.0f, 1.0f};

    friend bool operator==(const CameraFollowValues&, const CameraFollowValues&) = default;
};

class CameraFollow final : public CameraStage, public CameraFollowValues
{
public:
    CameraFollow() = default;
    CameraFollow(const CameraFollow& other) : CameraStage(other), CameraFollowValues(other) {}

    CameraStageKind Kind() const override { return CameraStageKind::Body; }
    void Mutate(const VirtualCamera& camera, CameraPose& pose, float deltaTime) override;
};

} // namespace Platform

#pragma once
// Body stage: frames the follow target from a distance, standing back along the camera's own
// forward (the rotation of the previous frame, so an aim stage and a fixed rotation both work).

#include "platform/camera/CameraStage.h"

namespace Platform
{

struct CameraFramingValues
{
    static constexpr float DEFAULT_DISTANCE = 10.0f;
    // Added to the target's position before framing (world units).
    Vector3 trackedOffset{};
    // Seconds per axis; 0 follows rigidly.
    Vector3 damping{1.0f, 1.0f, 1.0f};

    friend bool operator==(const CameraFramingValues&, const CameraFramingValues&) = default;
};

class CameraFraming final : public CameraStage, public CameraFramingValues
{
public:
    CameraFraming() = default;
    CameraFraming(const CameraFraming& other) : CameraStage(other), CameraFramingValues(other) {}

    // World units between the camera and the framed point; kept >= 0.
    float CameraDistance() const { return m_cameraDistance; }
    void SetCameraDistance(float distance);

    CameraStageKind Kind() const override { return CameraStageKind::Body; }
    void Mutate(const VirtualCamera& camera, CameraPose& pose, float deltaTime) override;

private:
    float m_cameraDistance{DEFAULT_DISTANCE};
};

} // namespace Platform

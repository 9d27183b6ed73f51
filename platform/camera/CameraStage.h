#pragma once
// One step of a virtual camera's pipeline: a component on the virtual camera's object that
// writes part of the camera's pose each frame. Body stages place the camera, aim stages turn it;
// every body stage runs before every aim stage, each kind in component order.

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform
{

class VirtualCamera;

enum class CameraStageKind
{
    Body,
    Aim,
};

// Where the rig stands and looks; the pose of the previous frame on entry.
struct CameraPose
{
    Vector3 position{};
    Quaternion rotation{Quaternion::Identity()};
};

class CameraStage : public Behaviour
{
public:
    virtual CameraStageKind Kind() const = 0;
    // Moves the pose towards this stage's goal. A negative delta jumps to the goal (first frame,
    // a cut).
    virtual void Mutate(const VirtualCamera& camera, CameraPose& pose, float deltaTime) = 0;

    // Tell the virtual camera on this object to gather its pipeline again.
    void OnCreated() override;
    void OnDestroyed() override;

protected:
    CameraStage() = default;
    CameraStage(const CameraStage& other) : Behaviour(other) {}

private:
    void InvalidateOwnerPipeline();
};

// The share of the remaining gap to close this frame for a damping time in seconds: the gap
// shrinks by a factor e every `dampingSeconds`, whatever the frame rate. Zero damping or a
// negative delta closes it at once.
float CameraDampingShare(float dampingSeconds, float deltaTime);
// Per axis.
Vector3 CameraDamp(Vector3 current, Vector3 goal, Vector3 dampingSeconds, float deltaTime);

} // namespace Platform

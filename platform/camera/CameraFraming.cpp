/*
 * Places the camera behind the tracked point along its current view direction, leaving rotation
 * alone; without a target nothing moves.
 */
#include "platform/camera/CameraFraming.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace Platform
{

void CameraFraming::SetCameraDistance(float distance)
{
    m_cameraDistance = Mathf::Max(0.0f, distance);
}

void CameraFraming::Mutate(const VirtualCamera& camera, CameraPose& pose, float deltaTime)
{
    const Transform* target = camera.follow.Get();
    if (!target)
    {
        return;
    }
    const Vector3 forward = pose.rotation * Vector3::Forward();
    // With forward along +z, a target at the origin and distance 10, the goal is (0, 0, -10).
    const Vector3 goal = target->Position() + trackedOffset - forward * m_cameraDistance;
    pose.position = CameraDamp(pose.position, goal, damping, deltaTime);
}

} // namespace Platform

/*
 * Turns the pose towards the look-at target and leaves its position alone; without a target
 * nothing changes.
 */
#include "platform/camera/CameraLookAt.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/core/Transform.h"

namespace Platform
{

void CameraLookAt::Mutate(const VirtualCamera& camera, CameraPose& pose, float deltaTime)
{
    const Transform* target = camera.lookAt.Get();
    if (!target)
    {
        return;
    }
    // Body stages have already moved the position this frame, so the aim starts from the new
    // place.
    const Vector3 direction = target->Position() + trackedOffset - pose.position;
    // Standing on the target leaves the camera turned as it was.
    if (direction.SqrMagnitude() < 1e-12f)
    {
        return;
    }
    const Quaternion goal = Quaternion::LookRotation(direction, worldUp);
    pose.rotation = Quaternion::Slerp(pose.rotation, goal, CameraDampingShare(damping, deltaTime));
}

} // namespace Platform

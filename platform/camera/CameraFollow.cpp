/*
 * Damps only the position towards the target plus offset; rotation is neither read nor written,
 * and without a target the pose is unchanged.
 */
#include "platform/camera/CameraFollow.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/core/Transform.h"

namespace Platform
{

void CameraFollow::Mutate(const VirtualCamera& camera, CameraPose& pose, float deltaTime)
{
    const Transform* target = camera.follow.Get();
    if (!target)
    {
        return;
    }
    pose.position = CameraDamp(pose.position, target->Position() + followOffset, damping, deltaTime);
}

} // namespace Platform

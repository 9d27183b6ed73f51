/*
 * Updates the live virtual camera, then copies its pose to this transform.
 */
#include "platform/camera/CameraDirector.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Platform
{

void CameraDirector::OnLateFrame()
{
    VirtualCamera* live = VirtualCamera::Live();
    if (!live)
    {
        // Forgetting the camera makes its return count as a cut.
        m_active.Reset();
        return;
    }
    if (live != m_active.Get())
    {
        // Must precede the update it is meant to affect.
        live->SnapNextUpdate();
    }
    live->UpdateCameraState(Time::DeltaTime());
    m_active = live;
    const CameraPose pose = live->State();
    GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
}

} // namespace Platform

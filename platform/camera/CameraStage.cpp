/*
 * Provides the exponential damping shared by the stages, and makes the virtual camera regather
 * them when one is created or destroyed.
 */
#include "platform/camera/CameraStage.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Mathf.h"

namespace Platform
{

void CameraStage::OnCreated()
{
    InvalidateOwnerPipeline();
}

void CameraStage::OnDestroyed()
{
    InvalidateOwnerPipeline();
}

void CameraStage::InvalidateOwnerPipeline()
{
    if (auto* camera = GetSceneObject().GetComponent<VirtualCamera>())
    {
        camera->InvalidatePipeline();
    }
}

float CameraDampingShare(float dampingSeconds, float deltaTime)
{
    // The negated test also treats NaN damping as none.
    if (deltaTime < 0.0f || !(dampingSeconds > 0.0f))
    {
        return 1.0f;
    }
    // Damping 1 and a delta of 1 close about 0.63 of the gap; two steps of 0.5 leave the same
    // 0.37.
    return 1.0f - Mathf::Exp(-deltaTime / dampingSeconds);
}

Vector3 CameraDamp(Vector3 current, Vector3 goal, Vector3 dampingSeconds, float deltaTime)
{
    Vector3 result;
    for (int axis = 0; axis < 3; ++axis)
    {
        result[axis] = current[axis] +
                       (goal[axis] - current[axis]) * CameraDampingShare(dampingSeconds[axis], deltaTime);
    }
    return result;
}

} // namespace Platform

#include "brick/framework/SystemBehaviour.h"

#include "platform/core/SceneObject.h"

namespace Qel::Generic::Detail
{

void KeepRootAcrossLoads(Platform::Component& service)
{
    if (!service.GetTransform().Parent())
    {
        Platform::SceneObject::DontDestroyOnLoad(&service.GetSceneObject());
    }
}

} // namespace Qel::Generic::Detail

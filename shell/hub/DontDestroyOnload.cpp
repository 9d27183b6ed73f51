/*
 * Hands its own object to the runtime's keep-across-loads call when created.
 */
#include "shell/hub/DontDestroyOnload.h"

#include "platform/core/SceneObject.h"

void DontDestroyOnload::OnCreated()
{
    Platform::SceneObject::DontDestroyOnLoad(&GetSceneObject());
}

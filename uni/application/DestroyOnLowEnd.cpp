/*
 * Reads the low-end switch once, at creation, so setting it later does not remove objects already
 * created.
 */
#include "uni/application/DestroyOnLowEnd.h"

#include "platform/core/SceneObject.h"
#include "uni/application/Quality.h"

namespace UniApplication
{

void DestroyOnLowEnd::OnCreated()
{
    if (Quality::LowEnd())
    {
        Platform::Object::Destroy(&GetSceneObject());
    }
}

} // namespace UniApplication

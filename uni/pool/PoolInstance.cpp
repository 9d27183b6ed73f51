/*
 * Sends a return request to the owning pool, and raises the event last, even when the pool has
 * refused the instance.
 */
#include "uni/pool/PoolInstance.h"

#include "platform/core/SceneObject.h"
#include "uni/pool/PoolBase.h"

namespace UniPool
{

void PoolInstance::DestroyPoolInstance()
{
    if (PoolBase* owner = pool.Get())
    {
        owner->DestroyPoolInstance(*this);
    }
    else
    {
        Platform::Object::Destroy(&GetSceneObject());
    }
    onDestroyPoolInstance.Invoke();
}

} // namespace UniPool

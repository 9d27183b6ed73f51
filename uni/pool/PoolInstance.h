#pragma once
// Base of every pooled object. One request hands it back to the pool that made it (or destroys it
// when it has none), and listeners hear of every request, a repeated one included.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "uni/pool/PoolBase.h"

namespace UniPool
{

class PoolInstance : public Platform::Behaviour
{
public:
    PoolInstance() = default;
    // A copy is a fresh instance: destroyable, in use, with no pool and no listeners.
    PoolInstance(const PoolInstance& other) : Behaviour(other) {}

    // Raised after each return request.
    Platform::Event<> onDestroyPoolInstance;

    // Destroyable and not back in its pool yet.
    bool CanDestroy() const { return canDestroy && !destroyed; }
    void SetCanDestroy(bool value) { canDestroy = value; }
    // Back in its pool, inactive.
    bool PoolInstanceIsDestroyed() const { return destroyed; }
    void SetPoolInstanceIsDestroyed(bool value) { destroyed = value; }
    // The pool that made this instance; nullptr for an object placed by hand.
    PoolBase* GetPool() const { return pool.Get(); }

    void Initialize(PoolBase& owner) { pool = &owner; }

    // Told when the instance goes back to its pool.
    virtual void OnDestroy_Pool() {}
    // Back to the pool, or destroyed without one; then onDestroyPoolInstance is raised.
    virtual void DestroyPoolInstance();

protected:
    // False only on a pool's model, which must never count as a free copy.
    bool canDestroy{true};
    bool destroyed{false};
    Platform::Handle<PoolBase> pool;
};

} // namespace UniPool

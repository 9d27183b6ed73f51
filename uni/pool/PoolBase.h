#pragma once
// What every pool shares, whatever its component type: taking an instance back, and the steps of
// making and handing out copies that the typed pool runs.

#include "platform/core/Component.h"

namespace Platform
{
class SceneObject;
}

namespace UniPool
{

class PoolInstance;

class PoolBase : public Platform::Behaviour
{
public:
    // Hands an instance back to this pool. The model and copies already back change nothing.
    virtual void DestroyPoolInstance(PoolInstance& instance) = 0;

protected:
    PoolBase() = default;
    PoolBase(const PoolBase& other) : Behaviour(other) {}

    // Marks the model as never free and deactivates it; false (logged) without a model.
    bool PrepareModel(PoolInstance* model);
    // A new, inactive copy of the model's object as a child of this pool's object; nullptr (logged)
    // without a model.
    Platform::SceneObject* CopyModel(const PoolInstance* model);
    // Puts an instance back under this pool at its origin, marked, told and inactive. False when it
    // cannot come back: the model, a copy already back, or (logged) an instance of another type.
    bool TakeBack(PoolInstance& instance, bool ofPoolType);
    // Whether a copy popped from the free stack may be handed out. One still in use (its mark was
    // cleared while it sat on the stack) is logged and must not be handed out a second time.
    static bool IsFree(const PoolInstance& copy);
    // Clears the mark and activates the copy's object.
    static void HandOut(PoolInstance& copy);
};

} // namespace UniPool

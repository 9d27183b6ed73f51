#pragma once
// Base of everything the spawner puts on the field (blocks, bars, ball pick-ups): a pooled item
// that follows the play's moments, returns to its pool when the load ends, and returns itself once
// its top has fallen below the spawner's window.

#include "platform/core/Object.h"
#include "snake/template/GameTypes.h"
#include "uni/pool/PoolInstance.h"

namespace Quillet
{

class SpawnItem : public UniPool::PoolInstance, public GameFramework::IGameBehaviour
{
public:
    void NotifyLoadGame() override {}
    // A managed restart clears the field.
    void NotifyLoadGameEnd() override;
    void NotifyGameStart() override {}
    void NotifyGameOver() override {}
    // Distance from the item's position to its top.
    virtual float Extent() const { return 0.0f; }
    float Top() const;

    void OnCreated() override;
    void OnDestroyed() override;
    void OnPhysicsStep() override;

protected:
    SpawnItem() = default;
    SpawnItem(const SpawnItem& other) : PoolInstance(other) {}

private:
    bool m_registered{false};
};

} // namespace Quillet

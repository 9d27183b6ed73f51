/*
 * Ties a pooled field item to the running game: it registers for the play's moments while it
 * exists, and goes back to its pool at the load's end or once it is below the spawner's window.
 */
#include "snake/field/SpawnItem.h"

#include "platform/core/Transform.h"
#include "snake/field/Spawner.h"
#include "snake/template/Game.h"

namespace Quillet
{

void SpawnItem::NotifyLoadGameEnd()
{
    if (!PoolInstanceIsDestroyed())
    {
        DestroyPoolInstance();
    }
}

float SpawnItem::Top() const
{
    return GetTransform().Position().y + Extent();
}

void SpawnItem::OnCreated()
{
    if (GameFramework::Game* game = GameFramework::Game::Instance())
    {
        game->Register(*this);
        m_registered = true;
    }
}

void SpawnItem::OnDestroyed()
{
    GameFramework::Game* game = GameFramework::Game::Instance();
    // An item created without a Game was not registered, so there is nothing to undo.
    if (m_registered && game)
    {
        game->Unregister(*this);
    }
}

void SpawnItem::OnPhysicsStep()
{
    const Spawner* spawner = Spawner::Instance();
    if (spawner && !PoolInstanceIsDestroyed() && Top() < spawner->Bottom())
    {
        DestroyPoolInstance();
    }
}

} // namespace Quillet

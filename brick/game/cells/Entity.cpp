/*
 * Ties a pooled object to a brick board for one stay in play. Creation gathers the colliders and
 * value providers once; after that AttachTo links a board, SetFieldPosition places the entity out
 * of play, and Activate or Inactivate switch IsActive and the colliders together.
 * OnEntityDestroyed ends the stay, and the board decides there whether the object returns to the
 * pool.
 */
#include "brick/game/cells/Entity.h"

#include "brick/framework/pool/ObjectPoolManager.h"
#include "brick/game/board/IPlayBoard.h"

namespace Talvor
{

void Entity::OnCreated()
{
    UpdateRenderOrder(0);
    CollectProviders();
    std::vector<Platform::Collider2D*> colliders;
    GetSceneObject().GetComponentsInChildren<Platform::Collider2D>(colliders, true);
    m_colliders.assign(colliders.begin(), colliders.end());
}

void Entity::OnEnabled()
{
    TurnOnCollider();
}

void Entity::CollectProviders()
{
    m_providerDict = {};
    std::vector<Platform::Component*> components;
    GetSceneObject().GetComponentsInChildren<Platform::Component>(components, true);
    for (Platform::Component* component : components)
    {
        if (const auto* provider = dynamic_cast<const IProvider*>(component))
        {
            const auto index = static_cast<std::size_t>(provider->Type());
            // The first provider found for a type keeps the slot; later ones of the same type are
            // ignored, as is a type beyond the table.
            if (index < m_providerDict.size() && !m_providerDict[index])
            {
                m_providerDict[index] = component;
            }
        }
    }
}

std::int32_t Entity::GetValue(ProviderType type) const
{
    const auto index = static_cast<std::size_t>(type);
    if (index >= m_providerDict.size())
    {
        return 0;
    }
    // An empty slot gives a null pointer, which the cast passes on, so the result falls to 0.
    const auto* provider = dynamic_cast<const IProvider*>(m_providerDict[index].Get());
    return provider ? provider->Value() : 0;
}

void Entity::UpdateRenderOrder(int baseOrder)
{
    for (const SortingElement& element : m_sortingElements)
    {
        if (Platform::Renderer* renderer = element.m_renderer.Get())
        {
            // Layer id 0 selects the default layer; another id is used as its decimal text, so 7
            // becomes the layer named "7".
            renderer->SetSortingLayerName(m_sortingLayerId == 0
                                              ? std::string(Platform::Renderer::DEFAULT_SORTING_LAYER)
                                              : std::to_string(m_sortingLayerId));
            // With a base of 100, an own order of 5 and an element order of 2, the renderer gets
            // 107.
            renderer->SetSortingOrder(baseOrder + m_orderInLayer + element.m_orderInLayer);
        }
    }
}

void Entity::AttachTo(IPlayBoard& board, bool resetScale, bool attachTransform)
{
    m_board = &board.BoardComponent();
    if (attachTransform)
    {
        GetTransform().SetParent(board.BaseTransform(), false);
    }
    if (resetScale)
    {
        GetTransform().SetLocalScale(Platform::Vector3::One());
    }
}

void Entity::DetachFrom()
{
    if (GetTransform().Parent())
    {
        GetTransform().SetParent(nullptr, true);
    }
    m_board.Reset();
}

IPlayBoard* Entity::Board() const
{
    return dynamic_cast<IPlayBoard*>(m_board.Get());
}

void Entity::OnInactiveResuable()
{
    // An EntityRef taken earlier still holds the old number, so its Get returns null even if the
    // handle finds this object again.
    ++m_generation;
}

void Entity::SetFieldPosition(int x, int y)
{
    m_fieldPosition = {x, y};
    if (IPlayBoard* board = Board())
    {
        GetTransform().SetLocalPosition(board->GetPositionInBoard(*this, x, y));
    }
    OnUpdatedPosition();
    // Placement ends with IsActive false and the colliders off, so Activate has to come after it.
    Inactivate();
}

void Entity::Activate()
{
    IsActive = true;
    TurnOnCollider();
}

void Entity::Inactivate()
{
    IsActive = false;
    TurnOffCollider();
}

void Entity::TurnOnCollider()
{
    SetCollidersEnabled(true);
}

void Entity::TurnOffCollider()
{
    SetCollidersEnabled(false);
}

void Entity::SetCollidersEnabled(bool enabled)
{
    for (const auto& handle : m_colliders)
    {
        if (Platform::Collider2D* collider = handle.Get())
        {
            collider->SetEnabled(enabled);
        }
    }
}

void Entity::OnEntityDestroyed()
{
    const bool wasActive = IsActive;
    TurnOffCollider();
    // An entity out of play gets no effect, but its board is still told below.
    if (wasActive && m_destroyFxPrefab)
    {
        const Platform::Vector3 position = GetTransform().Position();
        if (m_destroyFxWithColor)
        {
            Qel::ObjectPoolManager::InstantiateVfxWithColor(m_destroyFxPrefab.Get(), position,
                                                            m_destroyFxColor);
        }
        else
        {
            Qel::ObjectPoolManager::InstantiateVfx(m_destroyFxPrefab.Get(), position);
        }
    }
    IPlayBoard* board = Board();
    // Only a board that answers true sends the object to the pool; without a board it stays where
    // it is.
    if (board && board->OnDestroyedEntity(*this))
    {
        Qel::ObjectPoolManager::DestroyWithPool(&GetSceneObject());
    }
}

} // namespace Talvor

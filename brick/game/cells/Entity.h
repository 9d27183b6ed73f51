#pragma once
// Everything that sits on the brick board or flies over it: a pooled component with sorting data
// for its sprites, an optional destruction effect, a field position on the board and the value
// providers found on its object and children.
//
// The runtime's own destroyed hook is OnDestroyed; the entity's destruction in play (hit to 0, a
// blast, a retired trigger cell) is OnEntityDestroyed.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "brick/framework/pool/IReusableObject.h"
#include "brick/game/math/Point.h"
#include "brick/game/provider/ProviderType.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Renderer.h"

namespace Talvor
{

class IPlayBoard;

struct SortingElement
{
    Platform::Handle<Platform::Renderer> m_renderer;
    int m_orderInLayer{0};

    friend bool operator==(const SortingElement&, const SortingElement&) = default;
};

// Designer values of every entity.
struct EntityValues
{
    int m_sortingLayerId{0};
    int m_orderInLayer{0};
    std::vector<SortingElement> m_sortingElements;
    bool m_destroyFxWithColor{false};
    Platform::Color m_destroyFxColor{Platform::Color::White()};
    // Pooled effect spawned where the entity is destroyed; none = no effect.
    Platform::Handle<const Platform::SceneObject> m_destroyFxPrefab;

    friend bool operator==(const EntityValues&, const EntityValues&) = default;
};

class Entity : public Platform::Behaviour, public Qel::Internal::IReusableObject, public EntityValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Entity";

    Entity() = default;
    // A copy takes the designer values; its run state starts afresh.
    Entity(const Entity& other) : Behaviour(other), IReusableObject(), EntityValues(other) {}

    // Sorting layer and order of every sorting element: base + own order + the element's order.
    virtual void UpdateRenderOrder(int baseOrder);
    virtual void AttachTo(IPlayBoard& board, bool resetScale, bool attachTransform);
    virtual void DetachFrom();
    void OnActiveReusable() override {}
    // Going back to the pool ends this life of the entity: references taken before read as gone.
    void OnInactiveResuable() override;
    // Places the entity at the board's slot (x, absolute row y) and takes it out of play.
    virtual void SetFieldPosition(int x, int y);
    virtual void Activate();
    virtual void Inactivate();
    virtual void OnUpdatedPosition() {}
    // The state at the start of the turn, for the turn reset.
    virtual void StoreCurrentState() {}
    virtual void ResetoreState() {}
    // Destroyed in play: colliders off, the destruction effect, then the board is told.
    virtual void OnEntityDestroyed();

    void TurnOnCollider();
    void TurnOffCollider();
    // The provider's value; 0 without a provider of that type.
    std::int32_t GetValue(ProviderType type) const;
    // The scene object's instance id, under which the board files the entity.
    std::uint32_t Id() const { return Owner() ? Owner()->GetId().index : 0; }
    // Grows each time the entity goes back to the pool.
    std::uint32_t Generation() const { return m_generation; }
    Platform::Transform& SafeTransform() const { return GetTransform(); }
    // The board the entity is attached to, or none.
    IPlayBoard* Board() const;

    Math::Point m_fieldPosition{};
    bool IsActive{false};

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void CollectProviders();
    void SetCollidersEnabled(bool enabled);

    Platform::Handle<Platform::Component> m_board;
    std::array<Platform::Handle<Platform::Component>, PROVIDER_TYPE_COUNT> m_providerDict{};
    std::vector<Platform::Handle<Platform::Collider2D>> m_colliders;
    std::uint32_t m_generation{0};
};

} // namespace Talvor

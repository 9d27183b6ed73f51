#pragma once
// Everything that sits on the brick board or flies over it: a pooled component with sorting data
// for its sprites, an optional destruction effect, a field position on the board and the value
// providers found on its object and children.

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
#include "platform/render/Renderer.h"

namespace Talvor
{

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

    // The provider's value; 0 without a provider of that type.
    std::int32_t GetValue(ProviderType type) const;
    // The scene object's instance id, under which the board files the entity.
    std::uint32_t Id() const { return Owner() ? Owner()->GetId().index : 0; }

    Math::Point m_fieldPosition{};
    bool IsActive{false};

    void OnActiveReusable() override {}
    void OnInactiveResuable() override {}

protected:
    void OnCreated() override;

private:
    void CollectProviders();

    // One provider per type.
    std::array<Platform::Handle<Platform::Component>, PROVIDER_TYPE_COUNT> m_providerDict{};
};

} // namespace Talvor

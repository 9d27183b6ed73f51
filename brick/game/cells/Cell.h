#pragma once
// A board cell built from a level slot: a template id, a category, a size in slots, hit effects,
// and the functions and actions it carries.

#include <string>
#include <string_view>

#include "brick/game/cells/CellCategory.h"
#include "brick/game/cells/Entity.h"
#include "platform/math/Vector3.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace Talvor
{

// Designer values of every cell.
struct CellValues
{
    // Level slots name cells by this id.
    int m_id{-1};
    std::string m_name;
    std::string m_comment;
    CellCategory m_cellCategory{CellCategory::Normal};
    Platform::Handle<Platform::ParticleSystem> m_hitFx;
    // Stays in place when the rows scroll and is not held by its level slot.
    bool m_ignoreScrollDown{false};
    // Slots covered, anchored at the lower-left one.
    int m_width{1};
    int m_height{1};
    Platform::Handle<Platform::SpriteRenderer> m_renderer;
    // Flash shown during the hit animation.
    Platform::Handle<Platform::SpriteRenderer> m_hitRenderer;
    Platform::Vector3 m_hitScale{1.2f, 1.2f, 1.2f};

    friend bool operator==(const CellValues&, const CellValues&) = default;
};

class Cell : public Entity, public CellValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Cell";
    // Seconds of one scroll step.
    static constexpr float SCROLL_DOWN_DURATION = 0.5f;

    // The template id, not the runtime's object id.
    using CellValues::m_id;

    Cell() = default;
    Cell(const Cell& other) : Entity(other), CellValues(other) {}
};

} // namespace Talvor

#pragma once
// Builds a cell template's object tree from its authored description: the cell component of its kind on
// the root with its collider and providers, and children for the body, the hit flash, the shield
// and the label.

#include "brick/game/cells/CellSpec.h"
#include "platform/core/SceneObject.h"

namespace Talvor
{

class CellBuilder
{
public:
    // Names of the children the cells find their parts by.
    static constexpr std::string_view BODY = "Body";
    static constexpr std::string_view HIT = "Hit";
    static constexpr std::string_view COVER = "Cover";
    static constexpr std::string_view LABEL = "Label";
    static constexpr std::string_view HIT_FX = "HitFx";
    static constexpr std::string_view MARK = "Mark";

    // Share of a slot the body fills, leaving a gap between neighbours.
    static constexpr float BODY_SHARE = 0.92f;
    // Diameter of a trigger cell's collider, in slots.
    static constexpr float TRIGGER_DIAMETER = 0.6f;

    static Platform::SceneObject* Build(const CellSpec& spec);
};

} // namespace Talvor

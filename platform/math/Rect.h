#pragma once
// An axis-aligned rectangle in float units (screen areas, sprite bounds). The shared rules
// (edges, Contains with max edges excluded, Overlaps) are in RectBase.

#include "platform/math/RectBase.h"

namespace Platform
{

struct Rect : RectBase<Rect, float, Vector2>
{
    using RectBase::RectBase;

    static constexpr Rect Zero() { return {}; }

    // Moves the rect, keeping its size.
    constexpr void SetCenter(Vector2 value)
    {
        x = value.x - width * 0.5f;
        y = value.y - height * 0.5f;
    }
};

} // namespace Platform

#pragma once
// An axis-aligned rectangle of whole units (grid areas, pixel regions): a 3-wide rect at 0
// holds columns 0, 1 and 2. The shared rules are in RectBase.

#include "platform/math/RectBase.h"
#include "platform/math/Vector2Int.h"

namespace Platform
{

struct RectInt : RectBase<RectInt, int, Vector2Int>
{
    using RectBase::RectBase;
};

} // namespace Platform

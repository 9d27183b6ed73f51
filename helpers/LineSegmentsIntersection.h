#pragma once
// Where two 2D segments cross.

#include "platform/math/Vector2.h"

namespace LineSegmentsIntersection
{

class Math2d
{
public:
    // True, with the crossing point, when segment p1-p2 meets segment p3-p4 (touching end points
    // count). Parallel and degenerate segments give false. `intersection` is (0, 0) unless they meet.
    // A 3D point passes for p4 with its x and y.
    static bool LineSegmentsIntersection(Platform::Vector2 p1, Platform::Vector2 p2, Platform::Vector2 p3,
                                         Platform::Vector2 p4, Platform::Vector2& intersection);
};

} // namespace LineSegmentsIntersection

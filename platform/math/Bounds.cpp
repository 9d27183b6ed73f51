#include "platform/math/Bounds.h"

namespace Platform
{

bool Bounds::IntersectRay(const Ray& ray, float& distance) const
{
    // Slabs: the ray is inside the box between the latest entry and the earliest exit.
    const Vector3 min = Min(), max = Max();
    float entry = Mathf::NEGATIVE_INFINITY_F;
    float exit = Mathf::INFINITY_F;
    for (int axis = 0; axis < 3; ++axis)
    {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        if (direction == 0.0f)
        {
            // Parallel to this slab: inside it all along or never.
            if (origin < min[axis] || origin > max[axis])
            {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        float enter = (min[axis] - origin) / direction;
        float leave = (max[axis] - origin) / direction;
        if (enter > leave)
        {
            const float swap = enter;
            enter = leave;
            leave = swap;
        }
        entry = Mathf::Max(entry, enter);
        exit = Mathf::Min(exit, leave);
    }
    if (entry > exit || exit < 0.0f)
    {
        distance = 0.0f;
        return false;
    }
    // A zero direction never crosses a slab: it is inside the box, at distance 0.
    distance = entry == Mathf::NEGATIVE_INFINITY_F ? 0.0f : entry;
    return true;
}

} // namespace Platform

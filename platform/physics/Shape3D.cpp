/*
 * Tests spheres and oriented boxes against each other and against rays, and gives their world
 * bounds. The box maths projects onto the box's own axes, which must be unit length and
 * perpendicular, with half sizes that are not negative. Shapes that just touch count as
 * overlapping, while a ray that starts inside a shape misses it.
 */
#include "platform/physics/detail/Shape3D.h"

#include <algorithm>
#include <cmath>

namespace Platform::Detail
{

namespace
{
float Dot(Vector3 a, Vector3 b)
{
    return Vector3::Dot(a, b);
}

// The point of the box nearest to p.
Vector3 ClosestOnBox(const Shape3D& box, Vector3 p)
{
    const Vector3 d = p - box.centre;
    Vector3 result = box.centre;
    const float half[3] = {box.half.x, box.half.y, box.half.z};
    for (int i = 0; i < 3; ++i)
    {
        result += box.axes[i] * std::clamp(Dot(d, box.axes[i]), -half[i], half[i]);
    }
    return result;
}

// Half the box's extent along the axis, multiplied by the axis's length, so callers may pass axes
// that are not normalized.
float Projected(const Shape3D& box, Vector3 axis)
{
    return box.half.x * std::fabs(Dot(box.axes[0], axis)) + box.half.y * std::fabs(Dot(box.axes[1], axis)) +
           box.half.z * std::fabs(Dot(box.axes[2], axis));
}

// Separating axes: the 3 + 3 face normals and the 9 edge cross products.
bool BoxesOverlap(const Shape3D& a, const Shape3D& b)
{
    const Vector3 between = b.centre - a.centre;
    const auto separated = [&](Vector3 axis)
    {
        const float lengthSq = axis.SqrMagnitude();
        if (lengthSq < 1e-10f)
        {
            return false; // parallel edges: covered by the face axes
        }
        // Both sides grow with the axis's length, so cross products need no normalizing; the small
        // slack, scaled likewise, keeps rounding from separating boxes that touch.
        return std::fabs(Dot(between, axis)) >
               Projected(a, axis) + Projected(b, axis) + 1e-6f * std::sqrt(lengthSq);
    };
    for (int i = 0; i < 3; ++i)
    {
        if (separated(a.axes[i]) || separated(b.axes[i]))
        {
            return false;
        }
    }
    for (const Vector3& u : a.axes)
    {
        for (const Vector3& v : b.axes)
        {
            if (separated(Vector3::Cross(u, v)))
            {
                return false;
            }
        }
    }
    return true;
}
} // namespace

Bounds Shape3D::WorldBounds() const
{
    if (kind == Kind::Sphere)
    {
        // Bounds takes full sizes, hence the diameter here and the doubled extent below.
        return Bounds(centre, Vector3::One() * (radius * 2.0f));
    }
    const Vector3 extent{Projected(*this, Vector3::Right()), Projected(*this, Vector3::Up()),
                         Projected(*this, Vector3::Forward())};
    return Bounds(centre, extent * 2.0f);
}

bool Overlap(const Shape3D& a, const Shape3D& b)
{
    if (a.kind == Shape3D::Kind::Sphere && b.kind == Shape3D::Kind::Sphere)
    {
        const float reach = a.radius + b.radius;
        return (a.centre - b.centre).SqrMagnitude() <= reach * reach;
    }
    if (a.kind == Shape3D::Kind::Box && b.kind == Shape3D::Kind::Box)
    {
        return BoxesOverlap(a, b);
    }
    const Shape3D& box = a.kind == Shape3D::Kind::Box ? a : b;
    const Shape3D& sphere = a.kind == Shape3D::Kind::Box ? b : a;
    return (ClosestOnBox(box, sphere.centre) - sphere.centre).SqrMagnitude() <= sphere.radius * sphere.radius;
}

// Expects a unit direction. distance and normal are written only on a hit.
bool RayShape(const Shape3D& shape, const Ray& ray, float maxDistance, float& distance, Vector3& normal)
{
    if (shape.kind == Shape3D::Kind::Sphere)
    {
        const Vector3 m = ray.origin - shape.centre;
        const float b = Dot(m, ray.direction);
        const float c = Dot(m, m) - shape.radius * shape.radius;
        // Origin inside or on the sphere, or heading away from its centre.
        if (c <= 0.0f || b > 0.0f)
        {
            return false;
        }
        const float disc = b * b - c;
        if (disc < 0.0f)
        {
            return false;
        }
        // The nearer root: from 5 units away, aimed at the centre of a radius 1 sphere, b = -5, c
        // = 24, disc = 1 and t = 4.
        const float t = -b - std::sqrt(disc);
        if (t > maxDistance)
        {
            return false;
        }
        distance = t;
        normal = (ray.GetPoint(t) - shape.centre).Normalized();
        return true;
    }
    // Slabs in the box's own axes.
    const Vector3 d = ray.origin - shape.centre;
    const float half[3] = {shape.half.x, shape.half.y, shape.half.z};
    float enter = -Mathf::INFINITY_F;
    float leave = Mathf::INFINITY_F;
    int enterAxis = -1;
    float enterSign = 1.0f;
    bool inside = true;
    for (int i = 0; i < 3; ++i)
    {
        const float o = Dot(d, shape.axes[i]);
        const float v = Dot(ray.direction, shape.axes[i]);
        inside = inside && std::fabs(o) < half[i];
        // Parallel to this pair of faces: dividing by v would blow up, so the origin must already
        // lie between them.
        if (std::fabs(v) < 1e-12f)
        {
            if (std::fabs(o) > half[i])
            {
                return false;
            }
            continue;
        }
        float t0 = (-half[i] - o) / v;
        float t1 = (half[i] - o) / v;
        float sign = -1.0f;
        // A ray running against the axis enters through the positive face, so the normal's sign
        // flips with the swap.
        if (t0 > t1)
        {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        // The box is entered at the last slab entry and left at the first exit. With half 1, o =
        // -3 and v = 1, this slab spans 2 to 4.
        if (t0 > enter)
        {
            enter = t0;
            enterAxis = i;
            enterSign = sign;
        }
        leave = std::min(leave, t1);
        if (enter > leave)
        {
            return false;
        }
    }
    if (inside || enterAxis < 0 || enter < 0.0f || enter > maxDistance)
    {
        return false;
    }
    distance = enter;
    normal = shape.axes[enterAxis] * enterSign;
    return true;
}

} // namespace Platform::Detail

/*
 * Does the plane geometry behind the 2D colliders and queries: welding and checking points, convex
 * hulls, splitting polygons into triangles, and distances and ray hits against rounded shapes. A
 * shape is a core of one point, a segment or a counter-clockwise polygon, grown by a radius. The
 * winding matters throughout, because outward normals and inside tests are both read from the sign
 * of a cross product. Nothing is kept between calls; results go to the caller's buffers. For
 * sweeps, ConvexHull builds the core, DistanceToCore tests the start and RayRounded then finds the
 * entry.
 */
#include "platform/physics/detail/Geometry2D.h"

#include <algorithm>
#include <cmath>

namespace Platform::Detail::Geometry2D
{

namespace
{
float Cross(Vector2 a, Vector2 b)
{
    // Positive when b lies counter-clockwise of a, negative when clockwise, zero when parallel:
    // (1,0) and (0,1) give 1.
    return a.x * b.y - a.y * b.x;
}

// Nearly collinear: the turn at b is below a tiny angle.
bool IsStraight(Vector2 a, Vector2 b, Vector2 c)
{
    const Vector2 ab = b - a;
    const Vector2 bc = c - b;
    // The cross product is both lengths times the sine of the turn, so the limit of 1e-5 does not
    // depend on scale. A right turn is negative and passes too, as does a zero-length edge.
    return Cross(ab, bc) <= 1e-5f * ab.Magnitude() * bc.Magnitude();
}

// Removes neighbours closer than the weld distance, and the closing point when it repeats the first.
void Weld(std::vector<Vector2>& points)
{
    std::size_t out = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        // Each point is compared with the last one kept, not with its neighbour in the input, so a
        // run of tiny steps still yields a point once it has moved far enough.
        if (out == 0 || Vector2::Distance(points[i], points[out - 1]) >= WELD_DISTANCE)
        {
            points[out++] = points[i];
        }
    }
    points.resize(out);
    while (points.size() > 1 && Vector2::Distance(points.front(), points.back()) < WELD_DISTANCE)
    {
        points.pop_back();
    }
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c)
{
    // Expects a counter-clockwise triangle; a point on an edge or corner counts as inside.
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

// Solves the quadratic for a unit direction, so its leading term is 1. From (-3,0) along (1,0) to
// a circle of radius 1 at the origin, b is -3, c is 8, disc is 1 and t is 2.
bool RayCircle(Vector2 origin, Vector2 direction, Vector2 centre, float radius, float& t)
{
    const Vector2 m = origin - centre;
    const float b = Vector2::Dot(m, direction);
    const float c = Vector2::Dot(m, m) - radius * radius;
    if (c <= 0.0f || b > 0.0f)
    {
        return false; // inside, or pointing away
    }
    const float disc = b * b - c;
    if (disc < 0.0f)
    {
        return false;
    }
    t = -b - std::sqrt(disc);
    return t >= 0.0f;
}

// Entry through the side of the edge a->b that `outward` faces, moved out by radius.
bool RayOffsetEdge(Vector2 origin, Vector2 direction, Vector2 a, Vector2 b, Vector2 outward, float radius,
                   float& t)
{
    // Only a ray moving against the outward normal can enter through this side.
    const float approach = Vector2::Dot(outward, direction);
    if (approach >= 0.0f)
    {
        return false;
    }
    const float height = Vector2::Dot(outward, origin - a) - radius;
    if (height < 0.0f)
    {
        return false;
    }
    // The height above the moved-out edge shrinks by -approach per unit travelled: height 2 with
    // approach -0.5 is met at t = 4.
    t = -height / approach;
    const Vector2 edge = b - a;
    const float lengthSq = edge.SqrMagnitude();
    const float s =
        lengthSq > 0.0f ? Vector2::Dot(origin + direction * t - outward * radius - a, edge) / lengthSq : 0.0f;
    // The hit is projected back onto the edge; beyond its ends the corner circles are responsible.
    return s >= 0.0f && s <= 1.0f;
}

// Seeded with the longest allowed distance, so farther hits are refused without a separate check.
// On equal distances the later offer wins.
struct Nearest
{
    float distance;
    Vector2 normal{};
    bool hit{false};

    void Offer(float t, Vector2 n)
    {
        if (t <= distance)
        {
            distance = t;
            normal = n;
            hit = true;
        }
    }
};

Vector2 OutwardNormal(Vector2 a, Vector2 b)
{
    // Turns the edge clockwise by a right angle, which points outward for counter-clockwise cores:
    // (0,0) to (1,0) gives (0,-1).
    return Vector2{b.y - a.y, a.x - b.x}.Normalized();
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b)
{
    const Vector2 edge = b - a;
    const float lengthSq = edge.SqrMagnitude();
    // Clamping keeps the nearest point on the segment; a zero-length edge falls back to a.
    const float s = lengthSq > 0.0f ? Mathf::Clamp01(Vector2::Dot(p - a, edge) / lengthSq) : 0.0f;
    return Vector2::Distance(p, a + edge * s);
}
} // namespace

float SignedArea(const Vector2* points, int count)
{
    float area = 0.0f;
    for (int i = 0; i < count; ++i)
    {
        // Shoelace sum, with the modulo closing the loop. Counter-clockwise outlines come out
        // positive, and Triangulate relies on that sign.
        area += Cross(points[i], points[(i + 1) % count]);
    }
    return area * 0.5f;
}

bool AllFinite(const std::vector<Vector2>& points)
{
    return std::all_of(points.begin(), points.end(),
                       [](Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

std::vector<Vector2> Moved(const std::vector<Vector2>& points, Vector2 offset)
{
    std::vector<Vector2> moved(points);
    for (Vector2& p : moved)
    {
        p += offset;
    }
    return moved;
}

// Monotone chain over the sorted points: a left-to-right pass builds the lower side, a
// right-to-left pass the upper, giving counter-clockwise order. `out` needs room for `count`
// points. Collinear input shrinks to two points and coinciding input to one, so callers must use
// the returned count.
int ConvexHull(const Vector2* points, int count, Vector2* out)
{
    if (count <= 0)
    {
        return 0;
    }
    std::vector<Vector2> p(points, points + count);
    std::sort(p.begin(), p.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vector2> hull(p.size() * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
    {
        // Popping on zero as well as on right turns drops points in the middle of a straight side.
        while (k >= 2 && Cross(hull[k - 1] - hull[k - 2], p[i] - hull[k - 2]) <= 0.0f)
        {
            --k;
        }
        hull[k++] = p[i];
    }
    // `lower` stops the second pass from popping anything of the finished lower side.
    for (std::size_t i = p.size() - 1, lower = k + 1; i-- > 0;)
    {
        while (k >= lower && Cross(hull[k - 1] - hull[k - 2], p[i] - hull[k - 2]) <= 0.0f)
        {
            --k;
        }
        hull[k++] = p[i];
    }
    // The second pass ends on the starting point again, so the repeated last entry is cut off.
    hull.resize(k > 1 ? k - 1 : k);
    Weld(hull);
    // Welding can leave a vertex on a straight line; drop those until none is left.
    for (bool changed = true; changed && hull.size() >= 3;)
    {
        changed = false;
        // After an erase the next vertex moves into slot i and is stepped over; the outer loop
        // runs again until a whole pass removes nothing.
        for (std::size_t i = 0; i < hull.size() && hull.size() >= 3; ++i)
        {
            const Vector2 prev = hull[(i + hull.size() - 1) % hull.size()];
            const Vector2 next = hull[(i + 1) % hull.size()];
            if (IsStraight(prev, hull[i], next))
            {
                hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
    }
    std::copy(hull.begin(), hull.end(), out);
    return static_cast<int>(hull.size());
}

// Ear clipping: cuts off one convex corner at a time whose triangle holds no other vertex.
// Triangles are appended in threes and `triangles` is not cleared. On false, those added before
// the failure remain, so the caller has to discard them.
bool Triangulate(const Vector2* points, int count, std::vector<Vector2>& triangles)
{
    std::vector<Vector2> v(points, points + std::max(count, 0));
    Weld(v);
    if (v.size() < 3)
    {
        return false;
    }
    if (SignedArea(v.data(), static_cast<int>(v.size())) < 0.0f)
    {
        // The corner and inside tests below assume counter-clockwise order.
        std::reverse(v.begin(), v.end());
    }
    const auto emit = [&triangles](Vector2 a, Vector2 b, Vector2 c)
    {
        // Slivers below MIN_AREA are left out, though their corner is still clipped; true can
        // therefore come with no triangles.
        if (Cross(b - a, c - a) * 0.5f >= MIN_AREA)
        {
            triangles.insert(triangles.end(), {a, b, c});
        }
    };
    while (v.size() > 3)
    {
        bool clipped = false;
        const std::size_t n = v.size();
        for (std::size_t i = 0; i < n && !clipped; ++i)
        {
            const Vector2 a = v[(i + n - 1) % n];
            const Vector2 b = v[i];
            const Vector2 c = v[(i + 1) % n];
            if (IsStraight(a, b, c))
            {
                // A straight or reflex corner: straight ones go without a triangle, reflex ones wait.
                if (std::fabs(Cross(b - a, c - b)) <= 1e-5f * (b - a).Magnitude() * (c - b).Magnitude())
                {
                    v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                    clipped = true;
                }
                continue;
            }
            bool empty = true;
            for (std::size_t j = 0; j < n && empty; ++j)
            {
                const Vector2 p = v[j];
                // Vertices at the same position as a corner are passed over, since touching the
                // triangle there would otherwise block the ear.
                if (j != i && j != (i + 1) % n && j != (i + n - 1) % n && p != a && p != b && p != c)
                {
                    empty = !InTriangle(p, a, b, c);
                }
            }
            if (empty)
            {
                emit(a, b, c);
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
            }
        }
        if (!clipped)
        {
            // No corner could be removed, as can happen when the outline crosses itself; going on
            // would loop forever.
            return false;
        }
    }
    if (v.size() == 3)
    {
        emit(v[0], v[1], v[2]);
    }
    return true;
}

bool RayRounded(Vector2 origin, Vector2 direction, float maxDistance, const Vector2* core, int count,
                float radius, float& distance, Vector2& normal)
{
    // Takes the nearest entry among the corner circles and moved-out edges. The direction must be
    // a unit vector and the origin outside the grown shape, as CastAgainst checks first: from the
    // middle of a capsule, a ray would meet an end circle from within. On a miss `distance` and
    // `normal` are left untouched.
    Nearest best{maxDistance};
    float t = 0.0f;
    if (radius > 0.0f)
    {
        for (int i = 0; i < count; ++i)
        {
            if (RayCircle(origin, direction, core[i], radius, t))
            {
                best.Offer(t, (origin + direction * t - core[i]).Normalized());
            }
        }
    }
    if (count == 2)
    {
        const Vector2 side = OutwardNormal(core[0], core[1]);
        if (radius > 0.0f)
        {
            if (RayOffsetEdge(origin, direction, core[0], core[1], side, radius, t))
            {
                best.Offer(t, side);
            }
            if (RayOffsetEdge(origin, direction, core[1], core[0], -side, radius, t))
            {
                best.Offer(t, -side);
            }
        }
        else
        {
            // A bare segment is hit from either side.
            const Vector2 edge = core[1] - core[0];
            const float denom = Cross(direction, edge);
            // A ray parallel to the segment has no single crossing, and the division below would
            // blow up.
            if (std::fabs(denom) > 1e-12f)
            {
                const Vector2 w = core[0] - origin;
                t = Cross(w, edge) / denom;
                const float s = Cross(w, direction) / denom;
                if (t >= 0.0f && s >= 0.0f && s <= 1.0f)
                {
                    // Picks the normal that faces back towards the ray's origin.
                    best.Offer(t, Vector2::Dot(side, direction) < 0.0f ? side : -side);
                }
            }
        }
    }
    else if (count >= 3)
    {
        for (int i = 0; i < count; ++i)
        {
            const Vector2 a = core[i];
            const Vector2 b = core[(i + 1) % count];
            const Vector2 side = OutwardNormal(a, b);
            if (RayOffsetEdge(origin, direction, a, b, side, radius, t))
            {
                best.Offer(t, side);
            }
        }
    }
    if (best.hit)
    {
        distance = best.distance;
        normal = best.normal;
    }
    return best.hit;
}

// Zero anywhere inside a polygon core, so callers compare the result with the radius. The polygon
// must be counter-clockwise, because inside means left of every edge. An empty core is infinitely
// far away.
float DistanceToCore(Vector2 point, const Vector2* core, int count)
{
    if (count <= 0)
    {
        return Mathf::INFINITY_F;
    }
    if (count == 1)
    {
        return Vector2::Distance(point, core[0]);
    }
    if (count == 2)
    {
        return DistanceToSegment(point, core[0], core[1]);
    }
    bool inside = true;
    float nearest = Mathf::INFINITY_F;
    for (int i = 0; i < count; ++i)
    {
        const Vector2 a = core[i];
        const Vector2 b = core[(i + 1) % count];
        inside = inside && Cross(b - a, point - a) >= 0.0f;
        nearest = std::min(nearest, DistanceToSegment(point, a, b));
    }
    return inside ? 0.0f : nearest;
}

} // namespace Platform::Detail::Geometry2D

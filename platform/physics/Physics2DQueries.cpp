// Ray, shape-cast and overlap queries of the 2D world. Box2D's tree finds the candidates; the exact
// tests run on the colliders' core shapes (a swept circle or box is a ray against the target grown by
// the cast shape), so a cast stops where the surfaces touch rather than at Box2D's skin.

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/detail/Convert2D.h"
#include "platform/physics/detail/Core2D.h"
#include "platform/physics/detail/Geometry2D.h"
#include "platform/physics/detail/PhysicsWorld2D.h"

namespace Platform
{

using Detail::ColliderLink;
using Detail::Core2D;
using Detail::CoreOf;
using Detail::FromB2;
using Detail::PhysicsWorld2D;
using Detail::ToB2;

namespace
{
// Inside a core when this close to its surface.
constexpr float INSIDE_TOLERANCE = 1e-6f;

// A query's line: unit direction, and its length clipped to the world's extent (so an unlimited
// query keeps its precision).
struct Line
{
    b2Vec2 origin{0.0f, 0.0f};
    b2Vec2 direction{0.0f, 0.0f};
    // How far to search, after clipping to the world's box.
    float length{0.0f};
    // The distance the caller asked for, possibly infinite; hit fractions are measured against it.
    float requested{0.0f};
};

// Sets up the line for a ray or sweep, and returns false when nothing can be hit. `grow` is how
// far the swept shape may reach from its centre.
bool MakeLine(Vector2 origin, Vector2 direction, float distance, float grow, Line& line)
{
    PhysicsWorld2D& world = PhysicsWorld2D::Get();
    // Has to come before the bounds are read, so that they include transforms just moved from
    // code.
    world.Prepare();
    const Vector2 unit = direction.Normalized();
    b2AABB bounds;
    // Written as `!(distance >= 0)` so that NaN is refused along with negative distances.
    if (!world.World() || !(distance >= 0.0f) || !std::isfinite(origin.x) || !std::isfinite(origin.y) ||
        unit.SqrMagnitude() == 0.0f || !world.WorldBounds(bounds))
    {
        return false;
    }
    // The centre of a swept shape can touch a collider while outside the world's box, so the box
    // grows by the shape's reach plus one unit.
    const float margin = grow + 1.0f;
    bounds.lowerBound -= b2Vec2(margin, margin);
    bounds.upperBound += b2Vec2(margin, margin);
    // Where the line leaves the world's box.
    float exit = Mathf::INFINITY_F;
    for (int axis = 0; axis < 2; ++axis)
    {
        const float o = axis == 0 ? origin.x : origin.y;
        const float d = axis == 0 ? unit.x : unit.y;
        const float low = axis == 0 ? bounds.lowerBound.x : bounds.lowerBound.y;
        const float high = axis == 0 ? bounds.upperBound.x : bounds.upperBound.y;
        if (std::fabs(d) < 1e-12f)
        {
            // Running parallel to this pair of sides, a line that starts outside them never comes
            // between them.
            if (o < low || o > high)
            {
                return false;
            }
            continue;
        }
        // The larger crossing is where the line leaves this pair of sides, and the smaller of both
        // axes' values ends the search. From x = -5 along (1,0) with sides at -2 and 2 the
        // crossings are 3 and 7, so the exit is 7.
        exit = std::min(exit, std::max((low - o) / d, (high - o) / d));
    }
    // A negative exit puts the whole box behind the origin.
    if (exit < 0.0f)
    {
        return false;
    }
    line.origin = ToB2(origin);
    line.direction = ToB2(unit);
    line.length = std::min(distance, exit);
    line.requested = distance;
    return true;
}

RaycastHit2D MakeHit(Collider2D& collider, const Line& line, float distance, b2Vec2 point, b2Vec2 normal,
                     b2Vec2 centroid)
{
    RaycastHit2D hit;
    hit.point = FromB2(point);
    hit.normal = FromB2(normal);
    hit.centroid = FromB2(centroid);
    hit.distance = distance;
    // A hit at 5 of a requested 20 gives 0.25. An unlimited or zero-length query has no meaningful
    // share and gives 0.
    hit.fraction = std::isfinite(line.requested) && line.requested > 0.0f ? distance / line.requested : 0.0f;
    hit.collider = &collider;
    hit.rigidbody = collider.AttachedRigidbody();
    return hit;
}

// Fixtures whose boxes meet the given box and that the query accepts.
class BoxCandidates final : public b2QueryCallback
{
public:
    BoxCandidates(const b2AABB& box, std::uint32_t mask) : m_mask(mask)
    {
        Scratch().clear();
        // Box2D calls ReportFixture from within this call, so the mask must already be set and the
        // scratch list emptied.
        PhysicsWorld2D::Get().World()->QueryAABB(this, box);
    }
    const std::vector<b2Fixture*>& Fixtures() const { return Scratch(); }

    bool ReportFixture(b2Fixture* fixture) override
    {
        if (PhysicsWorld2D::Get().Accepts(*fixture, m_mask))
        {
            Scratch().push_back(fixture);
        }
        // True tells Box2D to carry on with the search.
        return true;
    }

private:
    static std::vector<b2Fixture*>& Scratch()
    {
        // One list serves every BoxCandidates, so building another replaces the fixtures of the
        // one before. Finish with one set of candidates before starting the next.
        static auto* s_fixtures = new std::vector<b2Fixture*>();
        return *s_fixtures;
    }
    std::uint32_t m_mask;
};

// Keeps one entry per collider, the nearest.
template <class Entry> class PerCollider
{
public:
    explicit PerCollider(std::vector<Entry>& out)
        : m_out(out), m_stamp(PhysicsWorld2D::Get().NextQueryStamp())
    {
        m_out.clear();
    }
    template <class Nearer> void Offer(ColliderLink& link, const Entry& entry, Nearer&& nearer)
    {
        if (link.queryStamp == m_stamp)
        {
            // queryIndex is a position in the output, so the results must not be sorted or
            // shortened until the last offer is made.
            Entry& kept = m_out[link.queryIndex];
            // A collider can own several fixtures; on a tie the entry found first stays.
            if (nearer(entry, kept))
            {
                kept = entry;
            }
            return;
        }
        link.queryStamp = m_stamp;
        link.queryIndex = m_out.size();
        m_out.push_back(entry);
    }

private:
    std::vector<Entry>& m_out;
    std::uint32_t m_stamp;
};

bool Nearer(const RaycastHit2D& a, const RaycastHit2D& b)
{
    return a.distance < b.distance;
}

// Whether the point lies within radius of the fixture's core.
bool StartsInside(const b2Fixture& fixture, b2Vec2 point, float radius)
{
    const Core2D core = CoreOf(fixture);
    // The core's points are in the body's space, so the world point is brought there instead of
    // moving every core point out.
    const b2Vec2 local = b2MulT(fixture.GetBody()->GetTransform(), point);
    Vector2 points[b2_maxPolygonVertices];
    for (int i = 0; i < core.count; ++i)
    {
        points[i] = FromB2(core.points[i]);
    }
    // The tolerance lets a point that lies on the surface count as inside despite rounding.
    return Detail::Geometry2D::DistanceToCore(FromB2(local), points, core.count) <=
           core.radius + radius + INSIDE_TOLERANCE;
}

// The swept shape: offsets of its core points from its centre (world axes) and its radius.
struct Sweep
{
    // The defaults describe a circle: one point at the centre, with the radius added by the
    // caller. A box uses all four offsets and radius 0.
    b2Vec2 offsets[4]{{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
    int count{1};
    float radius{0.0f};
};

struct CastResult
{
    float distance{0.0f};
    // In world axes, pointing from the target towards the swept shape.
    b2Vec2 normal{0.0f, 0.0f};
    // Set when the shapes overlap at the start; the distance is then 0 and the normal runs against
    // the sweep.
    bool inside{false};
};

// The sweep against one fixture: a ray from the sweep's centre against the target grown by the
// sweep (their Minkowski difference, rounded by both radii).
bool CastAgainst(const b2Fixture& fixture, const Line& line, const Sweep& sweep, CastResult& result)
{
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    const Core2D core = CoreOf(fixture);
    // Room for every pairing of a core point with one of at most four sweep points.
    Vector2 points[b2_maxPolygonVertices * 4];
    int count = 0;
    for (int i = 0; i < core.count; ++i)
    {
        for (int j = 0; j < sweep.count; ++j)
        {
            // The sweep's centre meets core point p with offset o when it stands at p - o. Offsets
            // are in world axes, so they are only rotated into the body's space, not shifted.
            points[count++] = FromB2(core.points[i] - b2MulT(xf.q, sweep.offsets[j]));
        }
    }
    Vector2 hull[b2_maxPolygonVertices * 4];
    // One or two points already form a valid core. More need a hull, since the differences come
    // unordered and partly inside: two boxes give 16 points, of which at most 8 are corners.
    const int hullCount = count > 2 ? Detail::Geometry2D::ConvexHull(points, count, hull) : count;
    if (count <= 2)
    {
        std::copy(points, points + count, hull);
    }
    const float radius = core.radius + sweep.radius;
    const Vector2 origin = FromB2(b2MulT(xf, line.origin));
    // Overlapping at the start; a sweep that only touches is met at distance 0 with its surface's
    // normal when it moves in, and not at all when it moves away.
    if (Detail::Geometry2D::DistanceToCore(origin, hull, hullCount) < radius - INSIDE_TOLERANCE)
    {
        result = {0.0f, -line.direction, true};
        return true;
    }
    Vector2 normal{};
    float distance = 0.0f;
    // Rotating the direction keeps its length at 1, so the distance found in the body's space is
    // also the world distance.
    if (!Detail::Geometry2D::RayRounded(origin, FromB2(b2MulT(xf.q, line.direction)), line.length, hull,
                                        hullCount, radius, distance, normal))
    {
        return false;
    }
    // Only the normal has to be turned back to world axes.
    result = {distance, b2Mul(xf.q, ToB2(normal)), false};
    return true;
}

// Where a box at `centre` meets the fixture: the nearest point of the fixture's surface.
b2Vec2 TouchPoint(const b2Fixture& fixture, const Sweep& sweep, b2Vec2 centre, b2Vec2 normal)
{
    if (sweep.count == 1)
    {
        // A circle touches at its radius from the centre, against the normal: centre (0,3), radius
        // 1 and normal (0,1) meet at (0,2).
        return centre - sweep.radius * normal;
    }
    const Core2D core = CoreOf(fixture);
    b2Vec2 corners[4];
    for (int j = 0; j < sweep.count; ++j)
    {
        corners[j] = centre + sweep.offsets[j];
    }
    // CoreDistance works on the bare core, so the target's own radius is added along the normal to
    // reach its surface.
    return Detail::CoreDistance(corners, sweep.count, fixture, core).pointB + core.radius * normal;
}

// Shared by all circle and box casts: collect fixtures near the path, test each exactly, keep one
// hit per collider and sort by distance. Bad input or an empty search leaves `results` empty and
// returns 0.
int CastAll(Vector2 origin, Vector2 direction, float distance, int layerMask, const Sweep& sweep,
            std::vector<RaycastHit2D>& results)
{
    results.clear();
    Line line;
    // A box's offsets all have the same length, half its diagonal, so the first stands for all
    // four; for a circle it is zero.
    if (!MakeLine(origin, direction, distance, sweep.radius + 2.0f * sweep.offsets[0].Length(), line))
    {
        return 0;
    }
    const PhysicsWorld2D& world = PhysicsWorld2D::Get();
    b2AABB box;
    box.lowerBound = b2Min(line.origin, line.origin + line.length * line.direction);
    box.upperBound = b2Max(line.origin, line.origin + line.length * line.direction);
    // The box around the centre's path grows by the shape's farthest point. A box of size 2 by 2
    // reaches about 1.41 whichever way it is turned.
    float reach = sweep.radius;
    for (int j = 0; j < sweep.count; ++j)
    {
        reach = std::max(reach, sweep.offsets[j].Length() + sweep.radius);
    }
    box.lowerBound -= b2Vec2(reach, reach);
    box.upperBound += b2Vec2(reach, reach);
    BoxCandidates candidates(box, static_cast<std::uint32_t>(layerMask));
    PerCollider<RaycastHit2D> kept(results);
    for (b2Fixture* fixture : candidates.Fixtures())
    {
        CastResult cast;
        // With queriesStartInColliders off, a fixture overlapped at the start is skipped
        // altogether, not reported at a later distance.
        if (!CastAgainst(*fixture, line, sweep, cast) || (cast.inside && !world.queriesStartInColliders))
        {
            continue;
        }
        const b2Vec2 centroid = line.origin + cast.distance * line.direction;
        // An overlapping start has no single touch point, so the start itself is reported.
        const b2Vec2 point = cast.inside ? line.origin : TouchPoint(*fixture, sweep, centroid, cast.normal);
        kept.Offer(
            PhysicsWorld2D::LinkOf(*fixture),
            MakeHit(*PhysicsWorld2D::ColliderOf(*fixture), line, cast.distance, point, cast.normal, centroid),
            Nearer);
    }
    // Candidates come in tree order, so sorting waits until all offers are made; equal distances
    // keep the order they were found in.
    std::stable_sort(results.begin(), results.end(), Nearer);
    return static_cast<int>(results.size());
}

RaycastHit2D CastFirst(Vector2 origin, Vector2 direction, float distance, int layerMask, const Sweep& sweep)
{
    static auto* s_hits = new std::vector<RaycastHit2D>();
    // All hits are worked out even for one result, because the nearest is known only after
    // sorting.
    CastAll(origin, direction, distance, layerMask, sweep, *s_hits);
    // The front is copied out, as the next call reuses the list. No hit gives a default
    // RaycastHit2D.
    return s_hits->empty() ? RaycastHit2D{} : s_hits->front();
}

// Every accepted fixture a ray crosses (Box2D's exact ray tests), one per collider.
class RayCollector final : public b2RayCastCallback
{
public:
    RayCollector(const Line& line, std::uint32_t mask, std::vector<RaycastHit2D>& out, bool firstOnly)
        : m_line(line), m_mask(mask), m_kept(out), m_firstOnly(firstOnly)
    {
    }

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override
    {
        if (!PhysicsWorld2D::Get().Accepts(*fixture, m_mask))
        {
            // In Box2D, -1 skips this fixture and leaves the ray as it is.
            return -1.0f;
        }
        m_kept.Offer(PhysicsWorld2D::LinkOf(*fixture),
                     MakeHit(*PhysicsWorld2D::ColliderOf(*fixture), m_line, fraction * m_line.length, point,
                             normal, point),
                     Nearer);
        // Returning the fraction shortens the ray to this hit, so later reports can only be
        // nearer; 1 keeps the full length to collect every hit.
        return m_firstOnly ? fraction : 1.0f;
    }

private:
    // Held by reference, so the line has to outlive the collector.
    const Line& m_line;
    std::uint32_t m_mask;
    PerCollider<RaycastHit2D> m_kept;
    bool m_firstOnly;
};

int RayAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
           std::vector<RaycastHit2D>& results, bool firstOnly)
{
    results.clear();
    Line line;
    if (!MakeLine(origin, direction, distance, 0.0f, line))
    {
        return 0;
    }
    const PhysicsWorld2D& world = PhysicsWorld2D::Get();
    const auto mask = static_cast<std::uint32_t>(layerMask);
    RayCollector collector(line, mask, results, firstOnly);
    // Box2D needs a ray of non-zero length. A zero distance can still find the colliders around
    // the origin below.
    if (line.length > 0.0f)
    {
        world.World()->RayCast(&collector, line.origin, line.origin + line.length * line.direction);
    }
    if (world.queriesStartInColliders)
    {
        // Box2D's rays never report the shape they start in; those count at distance 0.
        b2AABB box;
        // A tiny box around the origin is enough to find every fixture that might contain it.
        box.lowerBound = line.origin - b2Vec2(INSIDE_TOLERANCE, INSIDE_TOLERANCE);
        box.upperBound = line.origin + b2Vec2(INSIDE_TOLERANCE, INSIDE_TOLERANCE);
        BoxCandidates candidates(box, mask);
        for (b2Fixture* fixture : candidates.Fixtures())
        {
            if (StartsInside(*fixture, line.origin, 0.0f))
            {
                // Going through the collector applies the same one-per-collider rule, so distance
                // 0 replaces a farther hit on another fixture of that collider. The return value
                // matters only to Box2D and is ignored.
                collector.ReportFixture(fixture, line.origin, -line.direction, 0.0f);
            }
        }
    }
    std::stable_sort(results.begin(), results.end(), Nearer);
    if (firstOnly && results.size() > 1)
    {
        // Shortening the ray does not remove farther hits reported earlier, so the extra ones are
        // cut after sorting.
        results.resize(1);
    }
    return static_cast<int>(results.size());
}

// Colliders whose core comes within `radius` of the query shape's points (world coordinates).
int OverlapAll(const b2Vec2* points, int count, float radius, int layerMask,
               std::vector<Collider2D*>& results, bool firstOnly)
{
    results.clear();
    PhysicsWorld2D& world = PhysicsWorld2D::Get();
    // May change the bodies, so it runs before any fixture is looked up.
    world.Prepare();
    if (!world.World())
    {
        return 0;
    }
    b2AABB box;
    // Needs at least one point; a circle or point query passes exactly one.
    box.lowerBound = box.upperBound = points[0];
    for (int i = 1; i < count; ++i)
    {
        box.lowerBound = b2Min(box.lowerBound, points[i]);
        box.upperBound = b2Max(box.upperBound, points[i]);
    }
    // Turns away NaN and infinite coordinates before they reach the tree.
    if (!box.IsValid())
    {
        return 0;
    }
    box.lowerBound -= b2Vec2(radius, radius);
    box.upperBound += b2Vec2(radius, radius);
    BoxCandidates candidates(box, static_cast<std::uint32_t>(layerMask));
    const std::uint32_t stamp = world.NextQueryStamp();
    for (b2Fixture* fixture : candidates.Fixtures())
    {
        ColliderLink& link = PhysicsWorld2D::LinkOf(*fixture);
        // The stamp is set only on a match, so a collider whose first fixture misses still gets
        // its others tested, while a matched one is listed once.
        if (link.queryStamp == stamp)
        {
            continue;
        }
        const Core2D core = CoreOf(*fixture);
        // Both shapes count as rounded: a circle of radius 1 against a core of radius 0.5 overlaps
        // up to 1.5 between the cores, plus the tolerance.
        if (Detail::CoreDistance(points, count, *fixture, core).distance <=
            radius + core.radius + INSIDE_TOLERANCE)
        {
            link.queryStamp = stamp;
            results.push_back(link.collider);
            if (firstOnly)
            {
                // This is the first match in the tree's order, not the nearest one.
                break;
            }
        }
    }
    return static_cast<int>(results.size());
}

// The four corners of a box (full size, turned by degrees) around `centre`, counter-clockwise.
void BoxCorners(Vector2 size, float degrees, b2Vec2 centre, b2Vec2 corners[4])
{
    const b2Rot rotation(degrees * Mathf::DEG2RAD);
    // Taking absolute sizes keeps the corners counter-clockwise when a size is negative. Size
    // (2,4) gives half sizes 1 and 2, and a turn of 90 degrees moves corner (1,2) to (-2,1).
    const float hx = std::fabs(size.x) * 0.5f;
    const float hy = std::fabs(size.y) * 0.5f;
    const b2Vec2 local[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    for (int i = 0; i < 4; ++i)
    {
        corners[i] = centre + b2Mul(rotation, local[i]);
    }
}

template <class Query> Collider2D* FirstOf(Query&& query)
{
    // Each calling function passes its own lambda type and so gets its own list, kept to save
    // allocations.
    static auto* s_results = new std::vector<Collider2D*>();
    query(*s_results);
    // The pointer is borrowed from the world; the caller does not own it.
    return s_results->empty() ? nullptr : s_results->front();
}
} // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask)
{
    static auto* s_hits = new std::vector<RaycastHit2D>();
    // Asking for the first hit only lets the ray shrink as hits come in, which spares work in
    // crowded scenes.
    RayAll(origin, direction, distance, layerMask, *s_hits, true);
    return s_hits->empty() ? RaycastHit2D{} : s_hits->front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask)
{
    std::vector<RaycastHit2D> results;
    RayAll(origin, direction, distance, layerMask, results, false);
    return results;
}

int Physics2D::RaycastAll(Vector2 origin, Vector2 direction, std::vector<RaycastHit2D>& results,
                          float distance, int layerMask)
{
    return RayAll(origin, direction, distance, layerMask, results, false);
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   int layerMask)
{
    Sweep sweep;
    // A negative radius is taken by its size, so -2 sweeps the same circle as 2.
    sweep.radius = std::fabs(radius);
    return CastFirst(origin, direction, distance, layerMask, sweep);
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance, int layerMask)
{
    Sweep sweep;
    sweep.radius = std::fabs(radius);
    std::vector<RaycastHit2D> results;
    CastAll(origin, direction, distance, layerMask, sweep, results);
    return results;
}

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                int layerMask)
{
    Sweep sweep;
    sweep.count = 4;
    // Built around zero, the corners are the offsets from the sweep's centre.
    BoxCorners(size, angle, b2Vec2(0.0f, 0.0f), sweep.offsets);
    return CastFirst(origin, direction, distance, layerMask, sweep);
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask)
{
    b2Vec2 corners[4];
    BoxCorners(size, angle, ToB2(point), corners);
    // Radius 0 leaves the box's corners sharp.
    return FirstOf([&](std::vector<Collider2D*>& out)
                   { OverlapAll(corners, 4, 0.0f, layerMask, out, true); });
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask)
{
    std::vector<Collider2D*> results;
    OverlapBoxAll(point, size, angle, results, layerMask);
    return results;
}

int Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, std::vector<Collider2D*>& results,
                             int layerMask)
{
    b2Vec2 corners[4];
    BoxCorners(size, angle, ToB2(point), corners);
    return OverlapAll(corners, 4, 0.0f, layerMask, results, false);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask)
{
    const b2Vec2 centre = ToB2(point);
    // A circle is a single point with a radius, so it shares the overlap test with boxes.
    return FirstOf([&](std::vector<Collider2D*>& out)
                   { OverlapAll(&centre, 1, std::fabs(radius), layerMask, out, true); });
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask)
{
    const b2Vec2 centre = ToB2(point);
    std::vector<Collider2D*> results;
    OverlapAll(&centre, 1, std::fabs(radius), layerMask, results, false);
    return results;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask)
{
    const b2Vec2 p = ToB2(point);
    // A point is a circle of radius 0; only the tolerance widens it.
    return FirstOf([&](std::vector<Collider2D*>& out) { OverlapAll(&p, 1, 0.0f, layerMask, out, true); });
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask)
{
    const b2Vec2 p = ToB2(point);
    std::vector<Collider2D*> results;
    OverlapAll(&p, 1, 0.0f, layerMask, results, false);
    return results;
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask)
{
    std::vector<RaycastHit2D> results;
    GetRayIntersectionAll(ray, results, distance, layerMask);
    return results;
}

int Physics2D::GetRayIntersectionAll(const Ray& ray, std::vector<RaycastHit2D>& results, float distance,
                                     int layerMask)
{
    results.clear();
    PhysicsWorld2D& world = PhysicsWorld2D::Get();
    world.Prepare();
    b2AABB bounds;
    // A ray almost parallel to the z planes crosses them nowhere useful, and the divisions by
    // direction.z below would blow up.
    if (!world.World() || std::fabs(ray.direction.z) < 1e-6f || !(distance >= 0.0f) ||
        !world.WorldBounds(bounds))
    {
        return 0;
    }
    // The part of the ray that lies over the world's box, by the depths the colliders sit at.
    float nearDepth = Mathf::INFINITY_F;
    float farDepth = -Mathf::INFINITY_F;
    for (const b2Body* body = world.World()->GetBodyList(); body; body = body->GetNext())
    {
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        {
            // Walks every fixture in the world on each call, since the 2D tree knows nothing about
            // depth.
            const float z = PhysicsWorld2D::ColliderOf(*fixture)->GetTransform().Position().z;
            nearDepth = std::min(nearDepth, z);
            farDepth = std::max(farDepth, z);
        }
    }
    float from = (nearDepth - ray.origin.z) / ray.direction.z;
    float to = (farDepth - ray.origin.z) / ray.direction.z;
    // A ray towards negative z meets the far depth first. From z = 10 along (0,0,-1), depths 0 and
    // 5 give 10 and 5, which are swapped to 5 and 10.
    if (from > to)
    {
        std::swap(from, to);
    }
    // Cuts off what lies behind the ray's start or past the requested distance; nothing is left
    // when the ends cross.
    from = std::max(from, 0.0f);
    to = std::min(to, distance);
    if (from > to)
    {
        return 0;
    }
    const Vector3 a = ray.GetPoint(from);
    const Vector3 b = ray.GetPoint(to);
    b2AABB box;
    // The ray is straight, so between the two depths it stays within the box spanned by its end
    // points.
    box.lowerBound =
        b2Vec2(std::min(a.x, b.x), std::min(a.y, b.y)) - b2Vec2(INSIDE_TOLERANCE, INSIDE_TOLERANCE);
    box.upperBound =
        b2Vec2(std::max(a.x, b.x), std::max(a.y, b.y)) + b2Vec2(INSIDE_TOLERANCE, INSIDE_TOLERANCE);
    BoxCandidates candidates(box, static_cast<std::uint32_t>(layerMask));
    PerCollider<RaycastHit2D> kept(results);
    Line line;
    // Only the requested distance is filled in, because that is all MakeHit reads from the line.
    line.requested = distance;
    for (b2Fixture* fixture : candidates.Fixtures())
    {
        Collider2D& collider = *PhysicsWorld2D::ColliderOf(*fixture);
        // Each collider is tested where the ray crosses its own depth, so two colliders at
        // different z see different points.
        const float t = (collider.GetTransform().Position().z - ray.origin.z) / ray.direction.z;
        const Vector3 at = ray.GetPoint(t);
        if (t < 0.0f || t > distance || !StartsInside(*fixture, b2Vec2(at.x, at.y), 0.0f))
        {
            continue;
        }
        const b2Vec2 point(at.x, at.y);
        kept.Offer(PhysicsWorld2D::LinkOf(*fixture),
                   MakeHit(collider, line, t, point, b2Vec2(0.0f, 0.0f), point), Nearer);
    }
    std::stable_sort(results.begin(), results.end(), Nearer);
    return static_cast<int>(results.size());
}

bool Collider2D::OverlapPoint(Vector2 point) const
{
    if (!m_link)
    {
        return false;
    }
    PhysicsWorld2D::Get().Prepare();
    // Checked again because Prepare updates the world and may have changed the link.
    if (!m_link)
    {
        return false;
    }
    // A collider may be made of several fixtures, and being inside one of them is enough.
    for (const b2Fixture* fixture : m_link->fixtures)
    {
        if (StartsInside(*fixture, ToB2(point), 0.0f))
        {
            return true;
        }
    }
    return false;
}

} // namespace Platform

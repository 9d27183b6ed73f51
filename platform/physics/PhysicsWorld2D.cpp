/*
 * Keeps one Box2D world in step with the scene's colliders and rigidbodies and turns its contacts
 * into behaviour callbacks. Each attached collider has a ColliderLink on a Body2D, either the
 * nearest rigidbody's or a static one of its own. A step copies changed transforms into Box2D,
 * applies moves and constraints, solves, writes poses back and gathers stays. Contact callbacks
 * only record events, delivered after solving because Box2D is locked while it steps. Fixture
 * contacts between the same two colliders share one PairRecord, which events name by slot and
 * generation so that callbacks may end contacts midway.
 */
#include "platform/physics/detail/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Expect.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/detail/Convert2D.h"
#include "platform/physics/detail/Core2D.h"
#include "platform/physics/detail/Geometry2D.h"
#include "platform/physics/detail/PhysicsSystem.h"
#include "platform/physics/detail/Receivers.h"
#include "platform/physics/detail/ShapeSink2D.h"

namespace Platform::Detail
{

namespace
{
PhysicsWorld2D* s_world = nullptr;

// Boxes are never thinner than this (Box2D needs some area to compute a mass).
constexpr float MIN_HALF_EXTENT = 0.001f;
// Child colliders rebuild only when their place on the body moved by more than this.
constexpr float RELATIVE_TOLERANCE = 1e-5f;
// Turns of a body smaller than this (radians) are not written to its transform.
constexpr float ROTATION_TOLERANCE = 1e-5f;

// Exact comparison is enough to detect an outside move, because WriteBack remembers the value it
// reads back from the transform. NaN never equals itself, so a pose holding NaN counts as changed
// at each check.
bool Same(Vector3 a, Vector3 b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Same(Quaternion a, Quaternion b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
bool Finite(Vector3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Rotation about z in radians, read from where the rotation takes the x axis.
float ZAngle(Quaternion q)
{
    // The result lies between -pi and pi: a quarter turn takes the x axis to (0, 1), and atan2(1,
    // 0) is pi/2. Tilt about x or y does not survive this, so WriteBack handles tilted objects
    // separately.
    const Vector3 right = q * Vector3::Right();
    return std::atan2(right.y, right.x);
}

// With no x or y part the quaternion is a pure turn about z, which a single angle can rebuild
// completely.
bool IsFlat(Quaternion q)
{
    return std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f;
}

// Sets a world position; under a parent that only moves, turns and scales evenly (the usual case)
// without the general matrix inverse the transform would take.
void SetWorldPosition(Transform& transform, Vector3 position)
{
    const Transform* parent = transform.Parent();
    if (!parent)
    {
        transform.SetLocalPosition(position);
        return;
    }
    const Matrix4x4& m = parent->LocalToWorldMatrix();
    const Vector3 c0{m(0, 0), m(1, 0), m(2, 0)};
    const Vector3 c1{m(0, 1), m(1, 1), m(2, 1)};
    const Vector3 c2{m(0, 2), m(1, 2), m(2, 2)};
    const float s = c0.SqrMagnitude();
    const float tolerance = 1e-6f * s;
    // Columns of equal length at right angles to each other mean rotation times an even scale,
    // whose inverse is the transpose divided by the squared scale s. For a parent at (10, 0, 0)
    // with scale 2 and a target of (14, 0, 0), d is (4, 0, 0), the dot product with c0 is 8, s is
    // 4, and the local x is 2. A zero scale fails the first test and takes the general path.
    const bool similar =
        s > 0.0f && std::fabs(c1.SqrMagnitude() - s) <= tolerance &&
        std::fabs(c2.SqrMagnitude() - s) <= tolerance && std::fabs(Vector3::Dot(c0, c1)) <= tolerance &&
        std::fabs(Vector3::Dot(c0, c2)) <= tolerance && std::fabs(Vector3::Dot(c1, c2)) <= tolerance;
    if (!similar)
    {
        transform.SetPosition(position);
        return;
    }
    const Vector3 d = position - Vector3{m(0, 3), m(1, 3), m(2, 3)};
    transform.SetLocalPosition(Vector3{Vector3::Dot(c0, d), Vector3::Dot(c1, d), Vector3::Dot(c2, d)} / s);
}

// One Box2D shape made from a collider's description.
struct BuiltShape
{
    // Tells which of the three shape members holds the geometry; the others stay at their
    // defaults. Keeping all three by value lets one vector own mixed shapes without allocating
    // each separately.
    b2Shape::Type type{b2Shape::e_circle};
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;

    const b2Shape& Shape() const
    {
        switch (type)
        {
        case b2Shape::e_polygon:
            return polygon;
        case b2Shape::e_edge:
            return edge;
        default:
            return circle;
        }
    }
    // The casts are unchecked, so the target must already be of this type; RebuildShape compares
    // types first. Overwriting the fixture's own shape keeps the fixture, and with it the contacts
    // it has.
    void CopyInto(b2Shape& target) const
    {
        switch (type)
        {
        case b2Shape::e_polygon:
            static_cast<b2PolygonShape&>(target) = polygon;
            break;
        case b2Shape::e_edge:
            static_cast<b2EdgeShape&>(target) = edge;
            break;
        default:
            static_cast<b2CircleShape&>(target) = circle;
            break;
        }
    }
};

// Takes a collider's geometry from its own space into its body's: scale, then its place on the body.
class ShapeBuilder final : public ShapeSink2D
{
public:
    // The scale is baked into the geometry because a Box2D body has only a position and an angle.
    // The position and angle are the collider's place on the body, both zero when the two share a
    // transform.
    ShapeBuilder(std::vector<BuiltShape>& out, Vector2 scale, Vector2 position, float angle)
        : m_out(out), m_scale(scale), m_position(position), m_angle(angle), m_cos(std::cos(angle)),
          m_sin(std::sin(angle))
    {
    }

    void AddCircle(Vector2 centre, float radius) override
    {
        BuiltShape& s = Next(b2Shape::e_circle);
        s.circle.m_p = Map(centre);
        // Box2D has no ellipses, so the larger axis decides: radius 0.5 under a scale of (2, 1)
        // becomes 1. A negative radius ends up as 0.
        s.circle.m_radius = std::max(0.0f, radius * MaxScale());
    }

    void AddBox(Vector2 centre, Vector2 size) override
    {
        BuiltShape& s = Next(b2Shape::e_polygon);
        // The absolute value lets a mirrored (negative) scale give a normal box; the mirroring
        // still shows in the centre, which goes through Map.
        const float hx = std::max(std::fabs(size.x * m_scale.x) * 0.5f, MIN_HALF_EXTENT);
        const float hy = std::max(std::fabs(size.y * m_scale.y) * 0.5f, MIN_HALF_EXTENT);
        s.polygon.SetAsBox(hx, hy, Map(centre), m_angle);
    }

    void AddPolygon(const Vector2* points, int count) override
    {
        m_points.clear();
        for (int i = 0; i < count; ++i)
        {
            m_points.push_back(FromB2(Map(points[i])));
        }
        m_hull.resize(m_points.size());
        const int hullCount = Geometry2D::ConvexHull(m_points.data(), count, m_hull.data());
        const float area = std::fabs(Geometry2D::SignedArea(m_points.data(), count));
        const float hullArea = hullCount >= 3 ? Geometry2D::SignedArea(m_hull.data(), hullCount) : 0.0f;
        // An outline that fills its hull to within 0.01 percent is convex and can be used
        // directly. An L shape, a 2 by 2 square lacking a 1 by 1 corner, has area 3 against a hull
        // of 3.5, so it fails the test and is cut into triangles. Taking the absolute area makes
        // the winding irrelevant, which also covers outlines turned over by a negative scale.
        if (hullCount >= 3 && hullArea - area <= 1e-4f * hullArea)
        {
            AddConvex(m_hull.data(), hullCount);
            return;
        }
        m_triangles.clear();
        // Triangles found before a failure are still in the list, so the loop below uses them even
        // after the warning.
        if (!Geometry2D::Triangulate(m_points.data(), count, m_triangles))
        {
            Log::Warning("A polygon collider's outline crosses itself; only part of it collides.");
        }
        for (std::size_t i = 0; i + 2 < m_triangles.size(); i += 3)
        {
            AddConvex(&m_triangles[i], 3);
        }
    }

    void AddEdges(const Vector2* points, int count, float radius) override
    {
        b2Vec2 previous{0.0f, 0.0f};
        bool started = false;
        for (int i = 0; i < count; ++i)
        {
            const b2Vec2 p = Map(points[i]);
            // The distance is measured in body space, after scaling, and from the last point kept,
            // not the last one read. A run of tiny steps therefore adds up until it is long enough
            // to become a segment.
            if (started && b2Distance(p, previous) < Geometry2D::WELD_DISTANCE)
            {
                continue; // repeated point: no zero-length segment
            }
            if (started)
            {
                BuiltShape& s = Next(b2Shape::e_edge);
                // A two-sided edge collides from either side, so the direction in which the points
                // run does not matter.
                s.edge.SetTwoSided(previous, p);
                s.edge.m_radius = std::max(0.0f, radius * MaxScale());
            }
            previous = p;
            started = true;
        }
    }

private:
    BuiltShape& Next(b2Shape::Type type)
    {
        m_out.emplace_back();
        m_out.back().type = type;
        return m_out.back();
    }
    // Scale, then rotation, then offset; another order would skew or misplace the shape. With
    // scale 2, a quarter turn and position (1, 0), the point (1, 0) goes to (2, 0), then (0, 2),
    // then (1, 2).
    b2Vec2 Map(Vector2 p) const
    {
        const float x = p.x * m_scale.x;
        const float y = p.y * m_scale.y;
        return {m_cos * x - m_sin * y + m_position.x, m_sin * x + m_cos * y + m_position.y};
    }
    float MaxScale() const { return std::max(std::fabs(m_scale.x), std::fabs(m_scale.y)); }

    // Points already in body space; welded, convex and counter-clockwise after the hull.
    void AddConvex(const Vector2* points, int count)
    {
        Vector2 hull[64];
        if (count > 64)
        {
            count = 64;
        }
        const int n = Geometry2D::ConvexHull(points, count, hull);
        // Slivers are dropped without a message, since Box2D cannot build a polygon from a
        // degenerate outline.
        if (n < 3 || Geometry2D::SignedArea(hull, n) < Geometry2D::MIN_AREA)
        {
            return;
        }
        // Box2D polygons hold at most 8 vertices: a fan of pieces sharing the first vertex.
        for (int start = 1; start < n - 1;)
        {
            // Each piece is vertex 0 plus up to seven neighbours, and the next piece begins at the
            // vertex where this one ended, so no gap opens between them. With 12 vertices the
            // pieces are 0 with 1 to 7, then 0 with 7 to 11.
            const int end = std::min(start + b2_maxPolygonVertices - 2, n - 1);
            b2Vec2 piece[b2_maxPolygonVertices];
            int pieceCount = 0;
            piece[pieceCount++] = ToB2(hull[0]);
            for (int i = start; i <= end; ++i)
            {
                piece[pieceCount++] = ToB2(hull[i]);
            }
            if (pieceCount >= 3)
            {
                BuiltShape& s = Next(b2Shape::e_polygon);
                s.polygon.Set(piece, pieceCount);
            }
            start = end;
        }
    }

    std::vector<BuiltShape>& m_out;
    Vector2 m_scale;
    Vector2 m_position;
    float m_angle;
    float m_cos;
    float m_sin;
    std::vector<Vector2> m_points;
    std::vector<Vector2> m_hull;
    std::vector<Vector2> m_triangles;
};

std::vector<BuiltShape>& ScratchShapes()
{
    // One buffer reused by every rebuild to avoid allocating each time, and never freed. Its
    // contents last only until the next RebuildShape, so no reference into it may be kept.
    static auto* s_shapes = new std::vector<BuiltShape>();
    return *s_shapes;
}

// The collider's place on its body, from the two transforms (stable while both move together).
void RelativePlace(const Transform& collider, const Transform& body, Vector2& position, float& angle)
{
    const Vector3 pc = collider.Position();
    const Vector3 pb = body.Position();
    const float bodyAngle = ZAngle(body.Rotation());
    // Turning the world offset back by the body's angle gives body space. For a body at (1, 0)
    // turned a quarter and a collider at (1, 2), the offset (0, 2) becomes (2, 0).
    const b2Rot inverse(-bodyAngle);
    position = FromB2(b2Mul(inverse, b2Vec2(pc.x - pb.x, pc.y - pb.y)));
    angle = ZAngle(collider.Rotation()) - bodyAngle;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Lifetime and settings

PhysicsWorld2D& PhysicsWorld2D::Get()
{
    if (!s_world)
    {
        // The pointer is set before the system is registered, so code that asks for the world
        // during registration gets this one.
        s_world = new PhysicsWorld2D();
        EnsurePhysicsSystem();
    }
    return *s_world;
}

// Returns null instead of creating a world, so per-step and reset code costs nothing when 2D
// physics is unused.
PhysicsWorld2D* PhysicsWorld2D::IfExists()
{
    return s_world;
}

void PhysicsWorld2D::Reset()
{
    delete s_world;
    s_world = nullptr;
}

PhysicsWorld2D::PhysicsWorld2D()
    : velocityIterations(Physics2D::DEFAULT_VELOCITY_ITERATIONS),
      positionIterations(Physics2D::DEFAULT_POSITION_ITERATIONS), m_gravity(Physics2D::DefaultGravity())
{
    // All bits set: until told otherwise, every layer collides with every layer.
    std::fill(std::begin(m_layerMasks), std::end(m_layerMasks), 0xFFFFFFFFu);
}

PhysicsWorld2D::~PhysicsWorld2D()
{
    // Any component still linked (none after a full reset) forgets its place.
    for (const auto& link : m_linkStore)
    {
        // The store also holds links waiting for reuse; their collider is null.
        if (link->collider)
        {
            link->collider->m_link = nullptr;
        }
    }
    for (const auto& body : m_bodyStore)
    {
        if (body->rigidbody)
        {
            body->rigidbody->m_body = nullptr;
        }
    }
}

b2World& PhysicsWorld2D::EnsureWorld()
{
    // The Box2D world appears with the first body. Settings made earlier stay in members such as
    // m_gravity and are handed over here, so anything added to the setup must likewise be
    // remembered outside m_world.
    if (!m_world)
    {
        m_world = std::make_unique<b2World>(ToB2(m_gravity));
        m_world->SetContactListener(this);
        m_world->SetContactFilter(this);
        m_world->SetAllowSleeping(true);
        m_world->SetContinuousPhysics(true);
    }
    return *m_world;
}

void PhysicsWorld2D::SetGravity(Vector2 gravity)
{
    m_gravity = gravity;
    if (m_world)
    {
        m_world->SetGravity(ToB2(gravity));
        // Bodies asleep under the old gravity would otherwise hang in the air.
        for (Body2D* body : m_bodies)
        {
            if (body->body->GetType() == b2_dynamicBody)
            {
                body->body->SetAwake(true);
            }
        }
    }
}

void PhysicsWorld2D::SetLayerMask(int layer, std::uint32_t mask)
{
    if (m_layerMasks[layer] == mask)
    {
        return;
    }
    m_layerMasks[layer] = mask;
    // Existing contacts are filtered again in the next step.
    for (Body2D* body : m_bodies)
    {
        for (ColliderLink* link : body->colliders)
        {
            for (b2Fixture* fixture : link->fixtures)
            {
                fixture->Refilter();
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Pools

Body2D* PhysicsWorld2D::NewBody()
{
    Body2D* body;
    if (m_freeBodies.empty())
    {
        m_bodyStore.push_back(std::make_unique<Body2D>());
        body = m_bodyStore.back().get();
    }
    else
    {
        body = m_freeBodies.back();
        m_freeBodies.pop_back();
    }
    // The vector is carried over the reset so that a reused body keeps its capacity, while every
    // other field returns to its default and no held move or freeze leaks from the previous user.
    std::vector<ColliderLink*> colliders = std::move(body->colliders);
    *body = Body2D{};
    body->colliders = std::move(colliders);
    body->colliders.clear();
    body->listIndex = static_cast<std::int32_t>(m_bodies.size());
    m_bodies.push_back(body);
    return body;
}

void PhysicsWorld2D::FreeBody(Body2D* body)
{
    const auto index = static_cast<std::size_t>(body->listIndex);
    // Removes in constant time by moving the last body into the gap: freeing index 1 of 4 puts
    // body 3 at index 1. The moved body's listIndex is corrected before this body's is set to -1,
    // which also works when both are the same body. List order therefore changes and must not be
    // relied on.
    m_bodies[index] = m_bodies.back();
    m_bodies[index]->listIndex = static_cast<std::int32_t>(index);
    m_bodies.pop_back();
    body->listIndex = -1;
    body->body = nullptr;
    body->rigidbody = nullptr;
    body->transform = nullptr;
    m_freeBodies.push_back(body);
}

ColliderLink* PhysicsWorld2D::NewLink()
{
    ColliderLink* link;
    if (m_freeLinks.empty())
    {
        m_linkStore.push_back(std::make_unique<ColliderLink>());
        link = m_linkStore.back().get();
        // Not now: a collider may be added from a callback while this step's events are read.
        m_contactRoomWanted = true;
    }
    else
    {
        link = m_freeLinks.back();
        m_freeLinks.pop_back();
    }
    link->fixtures.clear();
    // A reused link must start with an empty pair chain, as ChainPair hangs new records in front
    // of whatever firstPair names.
    link->firstPair = -1;
    link->pairCount = 0;
    link->body = nullptr;
    link->ownsBody = false;
    return link;
}

void PhysicsWorld2D::ReserveContactRoom()
{
    // Room for a few touching pairs per collider and their events, grown with the colliders before
    // a step (never inside one or while its events are delivered), so the steps of play do not grow
    // these lists by each new high-water mark.
    const std::size_t pairs = PAIRS_PER_COLLIDER * m_linkStore.size();
    if (m_pairs.capacity() >= pairs)
    {
        return;
    }
    // At least doubling keeps a slowly growing scene from reallocating for each new collider: with
    // room for 100 pairs and a need of 104, room for 200 is made.
    const std::size_t room = std::max(pairs, 2 * m_pairs.capacity());
    m_pairs.reserve(room);
    m_freePairs.reserve(room);
    m_stepEvents.reserve(EVENTS_PER_PAIR * room);
}

// Call this only after Detach, which ends the link's contacts; a pair record still pointing here
// would otherwise describe the next collider to get this link.
void PhysicsWorld2D::FreeLink(ColliderLink* link)
{
    link->collider = nullptr;
    link->body = nullptr;
    m_freeLinks.push_back(link);
}

// ---------------------------------------------------------------------------------------------
// Colliders and bodies

Body2D* PhysicsWorld2D::BodyFor(Collider2D& collider)
{
    for (Transform* t = &collider.GetTransform(); t; t = t->Parent())
    {
        // The search starts at the collider's own object and takes the nearest rigidbody. One
        // without a body in this world is passed over, so the search goes on to those further up.
        Rigidbody2D* rigidbody = t->GetSceneObject().GetComponent<Rigidbody2D>();
        if (rigidbody && rigidbody->m_body)
        {
            return rigidbody->m_body;
        }
    }
    return nullptr;
}

void PhysicsWorld2D::AddCollider(Collider2D& collider)
{
    if (collider.m_link)
    {
        return;
    }
    Change(
        [&]
        {
            ColliderLink* link = NewLink();
            link->collider = &collider;
            link->layer = collider.GetSceneObject().GetLayer();
            // Must be set before Attach creates fixtures, because the contact callbacks and
            // queries reach the link through the collider.
            collider.m_link = link;
            Body2D* body = BodyFor(collider);
            if (!body)
            {
                body = NewBody();
                body->transform = &collider.GetTransform();
                const Vector3 p = body->transform->Position();
                const Quaternion q = body->transform->Rotation();
                b2BodyDef def;
                def.type = b2_staticBody;
                def.position = {p.x, p.y};
                def.angle = ZAngle(q);
                def.userData.pointer = reinterpret_cast<std::uintptr_t>(body);
                body->body = EnsureWorld().CreateBody(&def);
                // Records the starting pose as already known, so the first sync does not take it
                // for an outside move.
                MarkSynced(*body);
                // Makes Detach destroy this static body together with the link's place on it.
                // Rigidbody bodies never get this flag, as they outlive their colliders.
                link->ownsBody = true;
            }
            Attach(*link, *body);
        });
}

void PhysicsWorld2D::RemoveCollider(Collider2D& collider, bool deliver)
{
    ColliderLink* link = collider.m_link;
    if (!link)
    {
        return;
    }
    const auto remove = [&]
    {
        // Detach comes first because destroying fixtures can end contacts, and EndContact still
        // looks up collider.m_link.
        Detach(*link);
        collider.m_link = nullptr;
        FreeLink(link);
    };
    ChangeOrDrop(remove, deliver);
}

void PhysicsWorld2D::ReattachCollider(Collider2D& collider)
{
    ColliderLink* link = collider.m_link;
    if (!link || !link->body)
    {
        return;
    }
    Body2D* target = BodyFor(collider);
    // With no rigidbody above, the collider is already in the right place if it has its own static
    // body. Otherwise leaving the fixtures alone avoids needless exits and enters.
    const bool unchanged = target ? target == link->body : link->ownsBody;
    if (unchanged)
    {
        return;
    }
    Change(
        [&]
        {
            Detach(*link);
            if (target)
            {
                Attach(*link, *target);
            }
            else
            {
                // Detached: AddCollider makes its own static body again.
                collider.m_link = nullptr;
                FreeLink(link);
                AddCollider(collider);
            }
        });
}

void PhysicsWorld2D::Attach(ColliderLink& link, Body2D& body)
{
    link.body = &body;
    body.colliders.push_back(&link);
    // Fixtures belong to one Box2D body and cannot be moved to another, so joining a body means
    // creating them anew.
    RebuildShape(link, true);
}

void PhysicsWorld2D::Detach(ColliderLink& link)
{
    Body2D* body = link.body;
    if (!body)
    {
        return;
    }
    // Has to run while link.body is still set: contacts that end here call EndContact, which reads
    // both bodies for the event.
    DestroyFixtures(link);
    auto& list = body->colliders;
    // The order of the remaining colliders is kept, unlike in the body list.
    list.erase(std::remove(list.begin(), list.end(), &link), list.end());
    link.body = nullptr;
    if (link.ownsBody)
    {
        link.ownsBody = false;
        m_world->DestroyBody(body->body);
        FreeBody(body);
    }
    else
    {
        // The body lives on with fewer colliders, so its mass, centre and inertia are worked out
        // again.
        UpdateMass(*body);
    }
}

void PhysicsWorld2D::DestroyFixtures(ColliderLink& link)
{
    for (b2Fixture* fixture : link.fixtures)
    {
        link.body->body->DestroyFixture(fixture);
    }
    link.fixtures.clear();
}

// Brings a link's fixtures in line with its collider. With recreate false, geometry is written
// into the existing fixtures when number and types match, which keeps contacts and so raises no
// exit and enter. Friction, bounciness, layer and the trigger flag are set only when fixtures are
// created, so a changed trigger flag needs recreate.
void PhysicsWorld2D::RebuildShape(ColliderLink& link, bool recreate)
{
    if (!link.body)
    {
        return;
    }
    Collider2D& collider = *link.collider;
    Body2D& body = *link.body;
    const Transform& transform = collider.GetTransform();
    const Vector3 scale = transform.LossyScale();
    Vector2 position{};
    float angle = 0.0f;
    if (&transform != body.transform)
    {
        RelativePlace(transform, *body.transform, position, angle);
    }
    // Remembered as the basis for CheckCollider, which rebuilds when scale or place differ from
    // these.
    link.scale = scale;
    link.relativePosition = position;
    link.relativeAngle = angle;

    std::vector<BuiltShape>& shapes = ScratchShapes();
    shapes.clear();
    ShapeBuilder builder(shapes, {scale.x, scale.y}, position, angle);
    collider.DescribeShape(builder);

    bool inPlace = !recreate && shapes.size() == link.fixtures.size();
    for (std::size_t i = 0; inPlace && i < shapes.size(); ++i)
    {
        // For example, a polygon that goes from convex to two pieces, or a box that becomes a
        // circle, fails the comparison and gets new fixtures.
        inPlace = shapes[i].type == link.fixtures[i]->GetType();
    }
    if (inPlace)
    {
        for (std::size_t i = 0; i < shapes.size(); ++i)
        {
            shapes[i].CopyInto(*link.fixtures[i]->GetShape());
        }
        // Moves the fixtures' boxes in the broad phase, so new overlaps are found.
        body.body->SetTransform(body.body->GetPosition(), body.body->GetAngle());
        // A sleeping body would not react if its shape grew into a neighbour or shrank away from
        // its support.
        if (body.body->GetType() == b2_dynamicBody)
        {
            body.body->SetAwake(true);
        }
        UpdateMass(body);
        return;
    }
    Change(
        [&]
        {
            DestroyFixtures(link);
            b2FixtureDef def;
            // Zero, because UpdateMass computes the mass from the colliders' own densities and
            // hands it to Box2D. Any change of fixtures must therefore be followed by UpdateMass.
            def.density = 0.0f;
            def.friction = collider.Friction();
            def.restitution = collider.Bounciness();
            def.isSensor = collider.m_isTrigger;
            // ColliderOf leads from a fixture back to its collider, so the collider must not go
            // away before its fixtures.
            def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
            // Our contact filter replaces Box2D's; the group field carries the layer for it.
            def.filter.groupIndex = static_cast<std::int16_t>(link.layer);
            for (const BuiltShape& shape : shapes)
            {
                def.shape = &shape.Shape();
                link.fixtures.push_back(body.body->CreateFixture(&def));
            }
            link.friction = def.friction;
            link.bounciness = def.restitution;
            UpdateMass(body);
        });
}

void PhysicsWorld2D::AddBody(Rigidbody2D& rigidbody)
{
    if (rigidbody.m_body)
    {
        return;
    }
    Change(
        [&]
        {
            Body2D* body = NewBody();
            body->rigidbody = &rigidbody;
            body->transform = &rigidbody.GetTransform();
            const Vector3 p = body->transform->Position();
            b2BodyDef def;
            def.type = ToB2(rigidbody.m_type);
            def.position = {p.x, p.y};
            def.angle = ZAngle(body->transform->Rotation());
            def.linearVelocity = ToB2(rigidbody.m_velocity);
            // Angular velocity is in degrees on the rigidbody and in radians in Box2D; RemoveBody
            // converts back.
            def.angularVelocity = rigidbody.m_angularVelocity * Mathf::DEG2RAD;
            def.linearDamping = rigidbody.m_drag;
            def.angularDamping = rigidbody.m_angularDrag;
            def.allowSleep = rigidbody.m_sleepMode != RigidbodySleepMode2D::NeverSleep;
            def.awake = rigidbody.m_sleepMode != RigidbodySleepMode2D::StartAsleep;
            def.fixedRotation = rigidbody.FreezeRotation();
            def.bullet = rigidbody.m_collisionDetection == CollisionDetectionMode2D::Continuous;
            def.enabled = rigidbody.m_simulated;
            def.gravityScale = rigidbody.m_gravityScale;
            def.userData.pointer = reinterpret_cast<std::uintptr_t>(body);
            body->body = EnsureWorld().CreateBody(&def);
            MarkSynced(*body);
            // Set before the loop because BodyFor recognises a rigidbody by its m_body; without it
            // no collider below would be found to belong here.
            rigidbody.m_body = body;
            // Colliders below that now belong to this body move onto it.
            for (Collider2D* collider : rigidbody.GetSceneObject().GetComponentsInChildren<Collider2D>())
            {
                // Colliders under a nearer rigidbody are left where they are, since BodyFor gives
                // that one's body for them.
                if (collider->m_link && collider->m_link->body != body && BodyFor(*collider) == body)
                {
                    ColliderLink& link = *collider->m_link;
                    Detach(link);
                    Attach(link, *body);
                }
            }
            UpdateMass(*body);
        });
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rigidbody, bool deliver)
{
    Body2D* body = rigidbody.m_body;
    if (!body)
    {
        return;
    }
    const auto remove = [&]
    {
        // Saved on the rigidbody so that AddBody can start from the same motion if the body is
        // created again.
        rigidbody.m_velocity = FromB2(body->body->GetLinearVelocity());
        rigidbody.m_angularVelocity = body->body->GetAngularVelocity() * Mathf::RAD2DEG;
        // A copy, because each Detach takes its link out of body->colliders.
        std::vector<ColliderLink*> moved = body->colliders;
        for (ColliderLink* link : moved)
        {
            Detach(*link);
        }
        m_world->DestroyBody(body->body);
        FreeBody(body);
        // Cleared before the second loop, or BodyFor would lead the colliders back to the body
        // just destroyed.
        rigidbody.m_body = nullptr;
        // Colliders that stay find their next body (a rigidbody further up, or one of their own);
        // those going away with the object are removed by their own hook.
        for (ColliderLink* link : moved)
        {
            Collider2D& collider = *link->collider;
            if (!deliver || !collider.IsActiveAndEnabled() || collider.GetSceneObject().IsPendingDestroy())
            {
                continue;
            }
            if (Body2D* next = BodyFor(collider))
            {
                Attach(*link, *next);
            }
            else
            {
                // AddCollider returns at once while m_link is set, so the old link is given up
                // first.
                collider.m_link = nullptr;
                FreeLink(link);
                AddCollider(collider);
            }
        }
    };
    ChangeOrDrop(remove, deliver);
}

// Sums mass, first moment and inertia over the fixtures and gives the body the result. Only
// dynamic bodies of rigidbodies have mass; for others this does nothing. Trigger colliders count
// like solid ones, and a density of zero or less leaves a collider out.
void PhysicsWorld2D::UpdateMass(Body2D& body)
{
    if (!body.rigidbody || body.body->GetType() != b2_dynamicBody)
    {
        return;
    }
    float mass = 0.0f;
    b2Vec2 centre(0.0f, 0.0f);
    float inertia = 0.0f; // about the body origin
    for (const ColliderLink* link : body.colliders)
    {
        const float density = link->collider->m_density;
        if (density <= 0.0f)
        {
            continue;
        }
        for (const b2Fixture* fixture : link->fixtures)
        {
            b2MassData part;
            fixture->GetShape()->ComputeMass(&part, density);
            // ComputeMass gives centre and inertia relative to the body origin, so the parts can
            // simply be added; the centre is weighted by mass and divided by the total below.
            mass += part.mass;
            centre += part.mass * part.center;
            inertia += part.I;
        }
    }
    const Rigidbody2D& rigidbody = *body.rigidbody;
    b2MassData data;
    data.mass = rigidbody.m_useAutoMass ? mass : rigidbody.m_mass;
    // Written this way round so that NaN also falls back to 1, as does auto mass with no dense
    // collider.
    if (!(data.mass > 0.0f))
    {
        data.mass = 1.0f;
    }
    data.center = mass > 0.0f ? (1.0f / mass) * centre : b2Vec2(0.0f, 0.0f);
    const float offset = data.mass * b2Dot(data.center, data.center);
    // Shifts the inertia from the origin to the centre and scales it to the chosen mass. A disc of
    // radius 1 and density 1 at (2, 0) has mass pi and inertia 4.5 pi about the origin, so 0.5 pi
    // about its centre. With a set mass of 2 that becomes 1, and adding the offset of 8 gives
    // Box2D 9 about the origin.
    const float aboutCentre =
        mass > 0.0f ? (inertia - mass * b2Dot(data.center, data.center)) * (data.mass / mass) : 0.0f;
    // Box2D requires a clearly positive inertia about the centre; anything less does not turn.
    data.I = aboutCentre > 1e-5f * (1.0f + offset) ? aboutCentre + offset : 0.0f;
    body.body->SetMassData(&data);
}

// Stores the pose twice: as the transform reports it, to notice outside moves in SyncBody, and as
// Box2D holds it, to notice simulated moves in WriteBack. Rounding can make the two differ, so
// each is compared only with its own kind.
void PhysicsWorld2D::MarkSynced(Body2D& body)
{
    body.syncedPosition = body.transform->Position();
    body.syncedRotation = body.transform->Rotation();
    body.writtenPosition = body.body->GetPosition();
    body.writtenAngle = body.body->GetAngle();
}

// ---------------------------------------------------------------------------------------------
// Sync and step

void PhysicsWorld2D::Prepare()
{
    // Box2D is locked during its step, so bodies cannot be moved then.
    if (!m_world || m_inStep)
    {
        return;
    }
    Change(
        [this]
        {
            for (std::size_t i = 0; i < m_bodies.size(); ++i)
            {
                SyncBody(*m_bodies[i]);
            }
        });
}

void PhysicsWorld2D::SyncBody(Body2D& body)
{
    const Transform& transform = *body.transform;
    const Vector3 p = transform.Position();
    const Quaternion q = transform.Rotation();
    if (!Same(p, body.syncedPosition) || !Same(q, body.syncedRotation))
    {
        // The sum is finite only if all four parts are, since NaN and infinity carry through
        // addition.
        if (!Finite(p) || !std::isfinite(q.x + q.y + q.z + q.w))
        {
            // The remembered pose is not updated here, so this branch is entered again at every
            // sync; the flag limits it to one message for the life of the body.
            if (!body.badTransformReported)
            {
                Log::Error(
                    "The object \"" + transform.GetName() +
                    "\" has a position or rotation that is not a number; its body stays where it was.");
                body.badTransformReported = true;
            }
        }
        else
        {
            const float angle = ZAngle(q);
            // Sets the pose directly, without passing through the space between, and leaves the
            // velocity as it is.
            body.body->SetTransform({p.x, p.y}, angle);
            if (body.body->GetType() == b2_dynamicBody)
            {
                body.body->SetAwake(true);
            }
            body.syncedPosition = p;
            body.syncedRotation = q;
            body.writtenPosition = body.body->GetPosition();
            body.writtenAngle = angle;
        }
    }
    for (std::size_t i = 0; i < body.colliders.size(); ++i)
    {
        CheckCollider(*body.colliders[i]);
    }
}

void PhysicsWorld2D::CheckCollider(ColliderLink& link)
{
    Collider2D& collider = *link.collider;
    const Transform& transform = collider.GetTransform();
    // The scale must match exactly, while the place on the body gets a tolerance: it is derived
    // from two world poses, and its last digits change as the body travels even when the child
    // does not move on it.
    bool rebuild = !Same(transform.LossyScale(), link.scale);
    if (!rebuild && &transform != link.body->transform)
    {
        Vector2 position{};
        float angle = 0.0f;
        RelativePlace(transform, *link.body->transform, position, angle);
        rebuild = std::fabs(position.x - link.relativePosition.x) > RELATIVE_TOLERANCE ||
                  std::fabs(position.y - link.relativePosition.y) > RELATIVE_TOLERANCE ||
                  std::fabs(angle - link.relativeAngle) > RELATIVE_TOLERANCE;
    }
    if (rebuild)
    {
        RebuildShape(link, false);
    }
    const int layer = collider.GetSceneObject().GetLayer();
    if (layer != link.layer)
    {
        link.layer = layer;
        for (b2Fixture* fixture : link.fixtures)
        {
            b2Filter filter = fixture->GetFilterData();
            filter.groupIndex = static_cast<std::int16_t>(layer);
            // SetFilterData also has the fixture's contacts filtered again, so pairs the new layer
            // does not allow end in the next step.
            fixture->SetFilterData(filter);
        }
    }
    const float friction = collider.Friction();
    const float bounciness = collider.Bounciness();
    if (friction != link.friction || bounciness != link.bounciness)
    {
        link.friction = friction;
        link.bounciness = bounciness;
        for (b2Fixture* fixture : link.fixtures)
        {
            fixture->SetFriction(friction);
            fixture->SetRestitution(bounciness);
        }
        // Contacts mix their values when they begin; touching ones take the new values too.
        for (b2ContactEdge* edge = link.body->body->GetContactList(); edge; edge = edge->next)
        {
            edge->contact->ResetFriction();
            edge->contact->ResetRestitution();
        }
    }
}

// Prepares requested moves and frozen axes for the solver. PostStep undoes the temporary
// velocities, so the two must be called as a pair around the Box2D step. dt must be above zero,
// which Step checks.
void PhysicsWorld2D::PreStep(float dt)
{
    const float inverse = 1.0f / dt;
    for (Body2D* entry : m_bodies)
    {
        if (!entry->rigidbody)
        {
            continue;
        }
        b2Body& body = *entry->body;
        if (entry->moveTo || entry->rotateTo)
        {
            // The body's own velocity is set aside because the move is carried out by a temporary
            // one, which must not remain as momentum afterwards.
            entry->heldVelocity = body.GetLinearVelocity();
            entry->heldAngularVelocity = body.GetAngularVelocity();
            if (entry->moveTo)
            {
                // The speed that covers the distance in exactly one step: 0.1 units in 0.02
                // seconds is 5 units per second. Moving by velocity lets the body push what lies
                // on its way, which a jump to the target would not.
                body.SetLinearVelocity(inverse * (entry->moveTarget - body.GetPosition()));
            }
            if (entry->rotateTo)
            {
                body.SetAngularVelocity((entry->rotateTarget - body.GetAngle()) * inverse);
            }
            body.SetAwake(true);
        }
        const RigidbodyConstraints2D constraints = entry->rigidbody->m_constraints;
        const bool freezeX = HasFlag(constraints, RigidbodyConstraints2D::FreezePositionX);
        const bool freezeY = HasFlag(constraints, RigidbodyConstraints2D::FreezePositionY);
        // Comes after the move so that a frozen axis also cancels the velocity a move put on it.
        if (freezeX || freezeY)
        {
            entry->frozenPosition = body.GetPosition();
            b2Vec2 v = body.GetLinearVelocity();
            v.x = freezeX ? 0.0f : v.x;
            v.y = freezeY ? 0.0f : v.y;
            body.SetLinearVelocity(v);
        }
    }
}

void PhysicsWorld2D::PostStep()
{
    for (Body2D* entry : m_bodies)
    {
        if (!entry->rigidbody)
        {
            continue;
        }
        b2Body& body = *entry->body;
        if (entry->moveTo || entry->rotateTo)
        {
            // Damping or an obstacle can leave the body short of its target, so it is placed there
            // exactly. An axis or angle without a request keeps what the solver found.
            body.SetTransform(entry->moveTo ? entry->moveTarget : body.GetPosition(),
                              entry->rotateTo ? entry->rotateTarget : body.GetAngle());
            body.SetLinearVelocity(entry->heldVelocity);
            body.SetAngularVelocity(entry->heldAngularVelocity);
            entry->moveTo = false;
            entry->rotateTo = false;
        }
        const RigidbodyConstraints2D constraints = entry->rigidbody->m_constraints;
        const bool freezeX = HasFlag(constraints, RigidbodyConstraints2D::FreezePositionX);
        const bool freezeY = HasFlag(constraints, RigidbodyConstraints2D::FreezePositionY);
        // Contacts can push a body along a frozen axis during the step, so the position from
        // before it is put back. Coming after the move, the freeze wins over a move target on the
        // same axis.
        if (freezeX || freezeY)
        {
            b2Vec2 p = body.GetPosition();
            b2Vec2 v = body.GetLinearVelocity();
            p.x = freezeX ? entry->frozenPosition.x : p.x;
            p.y = freezeY ? entry->frozenPosition.y : p.y;
            v.x = freezeX ? 0.0f : v.x;
            v.y = freezeY ? 0.0f : v.y;
            body.SetTransform(p, body.GetAngle());
            body.SetLinearVelocity(v);
        }
        WriteBack(*entry);
    }
}

void PhysicsWorld2D::WriteBack(Body2D& entry)
{
    const b2Body& body = *entry.body;
    // Static bodies only follow their transforms, never the other way round.
    if (body.GetType() == b2_staticBody)
    {
        return;
    }
    const b2Vec2 p = body.GetPosition();
    const float angle = body.GetAngle();
    const bool moved = p.x != entry.writtenPosition.x || p.y != entry.writtenPosition.y;
    // The solver's rounding turns round bodies by tiny amounts; the transform follows real turns.
    const bool turned = std::fabs(angle - entry.writtenAngle) > ROTATION_TOLERANCE;
    if (!moved && !turned)
    {
        return;
    }
    Transform& transform = *entry.transform;
    if (moved)
    {
        // The simulation has no depth, so z is taken from the last known transform position.
        SetWorldPosition(transform, {p.x, p.y, entry.syncedPosition.z});
    }
    if (turned)
    {
        const Vector3 z = Vector3::Forward();
        // A flat object gets the absolute angle, so errors do not pile up. A tilted one is turned
        // only by the change since the last write, about the world's z axis, which keeps its tilt.
        transform.SetRotation(IsFlat(entry.syncedRotation)
                                  ? Quaternion::AngleAxis(angle * Mathf::RAD2DEG, z)
                                  : Quaternion::AngleAxis((angle - entry.writtenAngle) * Mathf::RAD2DEG, z) *
                                        entry.syncedRotation);
    }
    entry.writtenPosition = p;
    // The old angle stays as the reference while turns are too small to write, so slow rotation is
    // not lost: at 4e-6 radians a step, the third step reaches 1.2e-5 and is written.
    if (turned)
    {
        entry.writtenAngle = angle;
    }
    // Read back instead of reusing p and angle, because going through local space can round.
    // Otherwise the next SyncBody would see an outside move and wake the body.
    entry.syncedPosition = transform.Position();
    entry.syncedRotation = transform.Rotation();
}

void PhysicsWorld2D::Step(float dt)
{
    if (!HUB_EXPECT(!IsBusy(), "A physics step cannot run inside another step or its callbacks."))
    {
        return;
    }
    // Counts as being in delivery for the whole step, which lets FlushPending deliver the exits
    // queued so far.
    ++m_deliveryDepth;
    if (m_contactRoomWanted)
    {
        m_contactRoomWanted = false;
        ReserveContactRoom();
    }
    if (m_world && dt > 0.0f)
    {
        Prepare();
        PreStep(dt);
        // Raised before solving, so that pairs beginning in this step carry its number and
        // CollectStays can leave them out.
        ++m_stepCount;
        // While this is set, EndContact puts exits into the step's own list, in the order in which
        // things happened.
        m_inStep = true;
        m_world->Step(dt, velocityIterations, positionIterations);
        m_inStep = false;
        PostStep();
        CollectStays();
    }
    // Exits caused by changes before or during the sync come first, so a pair that was broken and
    // touches again is told Exit before its new Enter. With dt of zero or less nothing is
    // simulated, but waiting exits still go out.
    FlushPending();
    for (std::size_t i = 0; i < m_stepEvents.size(); ++i)
    {
        // Passed by reference into the list so that EndContact can cancel an event during its own
        // delivery. The list does not grow here, as exits outside the Box2D step go to m_pending.
        Deliver(m_stepEvents[i]);
    }
    m_stepEvents.clear();
    --m_deliveryDepth;
}

// ---------------------------------------------------------------------------------------------
// Contacts

bool PhysicsWorld2D::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB)
{
    const int a = fixtureA->GetFilterData().groupIndex;
    const int b = fixtureB->GetFilterData().groupIndex;
    // Only the first fixture's row is looked up, and Box2D decides which fixture is first, so the
    // rows of two layers must agree about each other.
    return ((m_layerMasks[a] >> b) & 1u) != 0;
}

PairRecord* PhysicsWorld2D::FindPairMutable(const ColliderLink& a, const ColliderLink& b)
{
    // The record hangs in both colliders' chains, so the shorter one suffices: for a ball with 2
    // pairs on a floor with 200, at most 2 are visited. Either order of a and b finds it.
    const ColliderLink& shorter = a.pairCount <= b.pairCount ? a : b;
    for (std::int32_t slot = shorter.firstPair; slot >= 0; slot = NextPairOf(slot, shorter))
    {
        PairRecord& record = m_pairs[static_cast<std::size_t>(slot)];
        if ((record.linkA == &a && record.linkB == &b) || (record.linkA == &b && record.linkB == &a))
        {
            return &record;
        }
    }
    return nullptr;
}

const PairRecord* PhysicsWorld2D::FindPair(const ColliderLink& a, const ColliderLink& b) const
{
    return const_cast<PhysicsWorld2D*>(this)->FindPairMutable(a, b);
}

std::int32_t PhysicsWorld2D::NewPair()
{
    std::int32_t slot;
    if (m_freePairs.empty())
    {
        slot = static_cast<std::int32_t>(m_pairs.size());
        // May move the whole array, so references to records taken before NewPair are no longer
        // valid. Chains and events use slot numbers for this reason.
        m_pairs.emplace_back();
    }
    else
    {
        slot = m_freePairs.back();
        m_freePairs.pop_back();
    }
    PairRecord& record = m_pairs[static_cast<std::size_t>(slot)];
    // The generation outlives the reset; starting it over would let an old event match the slot's
    // new pair.
    const std::uint32_t generation = record.generation;
    record = PairRecord{};
    record.generation = generation;
    record.used = true;
    return slot;
}

// Puts the record at the head of both colliders' chains. Each record has one prev and next per
// side, and a neighbour may hold the shared collider on its other side, hence SideOf.
void PhysicsWorld2D::ChainPair(std::int32_t slot)
{
    PairRecord& record = m_pairs[static_cast<std::size_t>(slot)];
    for (int side = 0; side < 2; ++side)
    {
        ColliderLink& link = side == 0 ? *record.linkA : *record.linkB;
        record.prev[side] = -1;
        record.next[side] = link.firstPair;
        if (link.firstPair >= 0)
        {
            PairRecord& head = m_pairs[static_cast<std::size_t>(link.firstPair)];
            head.prev[head.SideOf(&link)] = slot;
        }
        link.firstPair = slot;
        ++link.pairCount;
    }
}

// Takes the record out of both chains and returns the slot. linkA and linkB must still be valid,
// and events about the pair must be made first, since they read the record and its generation.
void PhysicsWorld2D::FreePair(std::int32_t slot)
{
    PairRecord& record = m_pairs[static_cast<std::size_t>(slot)];
    for (int side = 0; side < 2; ++side)
    {
        ColliderLink& link = side == 0 ? *record.linkA : *record.linkB;
        const std::int32_t before = record.prev[side];
        const std::int32_t after = record.next[side];
        if (before >= 0)
        {
            PairRecord& p = m_pairs[static_cast<std::size_t>(before)];
            p.next[p.SideOf(&link)] = after;
        }
        else
        {
            link.firstPair = after;
        }
        if (after >= 0)
        {
            PairRecord& n = m_pairs[static_cast<std::size_t>(after)];
            n.prev[n.SideOf(&link)] = before;
        }
        --link.pairCount;
    }
    record.used = false;
    // From here on, events queued for the old pair no longer pass PairAlive, even once the slot is
    // used again.
    ++record.generation;
    m_freePairs.push_back(slot);
}

ContactEvent2D PhysicsWorld2D::MakeEvent(EventKind kind, const PairRecord& record, std::int32_t slot) const
{
    ContactEvent2D event;
    event.kind = kind;
    event.trigger = record.trigger;
    // Ids, not pointers, because a callback for an earlier event may destroy these objects before
    // this one is delivered.
    event.colliderA = record.linkA->collider->GetId();
    event.colliderB = record.linkB->collider->GetId();
    const Rigidbody2D* rigidbodyA = record.linkA->body->rigidbody;
    const Rigidbody2D* rigidbodyB = record.linkB->body->rigidbody;
    event.rigidbodyA = rigidbodyA ? rigidbodyA->GetId() : ObjectId{};
    event.rigidbodyB = rigidbodyB ? rigidbodyB->GetId() : ObjectId{};
    event.pairSlot = slot;
    event.pairGeneration = record.generation;
    // The bodies' linear velocities serve for events without points, such as exits; AddPoints
    // replaces them with the values at the first contact point.
    event.velocityA = record.linkA->body->body->GetLinearVelocity();
    event.velocityB = record.linkB->body->body->GetLinearVelocity();
    return event;
}

void PhysicsWorld2D::AddPoints(ContactEvent2D& event, const PairRecord& record, b2Contact& contact) const
{
    if (record.trigger)
    {
        return;
    }
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D's normal points from its fixture A to B, and with several fixtures that order can
    // differ from the record's. Flipping makes stored normals run from linkA to linkB throughout.
    const bool flipped = ColliderOf(*contact.GetFixtureA()) != record.linkA->collider;
    const b2Vec2 normal = flipped ? -manifold.normal : manifold.normal;
    const int count = contact.GetManifold()->pointCount;
    for (int i = 0; i < count && event.pointCount < ContactEvent2D::MAX_POINTS; ++i)
    {
        if (event.pointCount == 0)
        {
            // Velocities where the surfaces meet, as they were when the event happened.
            event.velocityA = record.linkA->body->body->GetLinearVelocityFromWorldPoint(manifold.points[i]);
            event.velocityB = record.linkB->body->body->GetLinearVelocityFromWorldPoint(manifold.points[i]);
        }
        event.points[event.pointCount] = manifold.points[i];
        event.normals[event.pointCount] = normal;
        event.separations[event.pointCount] = manifold.separations[i];
        ++event.pointCount;
    }
}

// Runs inside the Box2D step, so it only records. The first touching fixtures of two colliders
// create the pair and its Enter; further ones are only counted. If two triangles of one polygon
// rest on a floor, there is one Enter and touching is 2.
void PhysicsWorld2D::BeginContact(b2Contact* contact)
{
    ColliderLink& a = *ColliderOf(*contact->GetFixtureA())->m_link;
    ColliderLink& b = *ColliderOf(*contact->GetFixtureB())->m_link;
    if (PairRecord* existing = FindPairMutable(a, b))
    {
        // Contacts beyond the limit are counted in touching but not stored, so they supply no
        // points to stays.
        if (existing->storedContacts < PairRecord::MAX_CONTACTS)
        {
            existing->contacts[existing->storedContacts++] = contact;
        }
        ++existing->touching;
        return;
    }
    const std::int32_t slot = NewPair();
    PairRecord& record = m_pairs[static_cast<std::size_t>(slot)];
    record.linkA = &a;
    record.linkB = &b;
    record.contacts[0] = contact;
    record.storedContacts = 1;
    record.touching = 1;
    record.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    record.enteredStep = m_stepCount;
    ChainPair(slot);
    ContactEvent2D event = MakeEvent(EventKind::Enter, record, slot);
    AddPoints(event, record, *contact);
    // The index of the Enter in this step's list, by which EndContact can cancel it until Deliver
    // has told both sides.
    record.pendingEnter = static_cast<std::int32_t>(m_stepEvents.size());
    m_stepEvents.push_back(event);
}

// Box2D calls this during a step and also when fixtures are destroyed outside one, perhaps from
// within a callback. Only the last touching contact ends the pair, so a polygon that lifts one of
// two triangles raises no exit.
void PhysicsWorld2D::EndContact(b2Contact* contact)
{
    ColliderLink& a = *ColliderOf(*contact->GetFixtureA())->m_link;
    ColliderLink& b = *ColliderOf(*contact->GetFixtureB())->m_link;
    PairRecord* record = FindPairMutable(a, b);
    if (!record)
    {
        return;
    }
    for (int i = 0; i < record->storedContacts; ++i)
    {
        if (record->contacts[i] == contact)
        {
            // The Box2D contact is about to go away, so its pointer must not stay behind; the last
            // entry fills the gap.
            record->contacts[i] = record->contacts[--record->storedContacts];
            break;
        }
    }
    if (--record->touching > 0)
    {
        return;
    }
    const std::int32_t slot = static_cast<std::int32_t>(record - m_pairs.data());
    ContactEvent2D event = MakeEvent(EventKind::Exit, *record, slot);
    const std::int32_t pendingEnter = record->pendingEnter;
    const std::uint8_t enteredSides = record->enteredSides;
    FreePair(slot);
    if (m_inStep)
    {
        // An enter from the same step stays valid and is delivered before this exit, so a brief
        // touch is reported in full.
        m_stepEvents.push_back(event);
        return;
    }
    if (pendingEnter >= 0)
    {
        // Ended while its enter was being delivered: the sides not yet told never hear of it.
        m_stepEvents[static_cast<std::size_t>(pendingEnter)].kind = EventKind::Cancelled;
        if (enteredSides == 0)
        {
            return;
        }
        // If A has been told and B's callback ends the contact, enteredSides is 1 and only A gets
        // the exit.
        event.sides = enteredSides;
    }
    m_pending.push_back(event);
}

void PhysicsWorld2D::CollectStays()
{
    for (std::size_t slot = 0; slot < m_pairs.size(); ++slot)
    {
        const PairRecord& record = m_pairs[slot];
        // A pair that began in step 7 gets Enter in step 7 and its first Stay in step 8.
        if (!record.used || record.enteredStep == m_stepCount)
        {
            continue;
        }
        // A pair whose bodies both sleep raises no stays until one of them wakes.
        if (!record.linkA->body->body->IsAwake() && !record.linkB->body->body->IsAwake())
        {
            continue;
        }
        // The points are read when the event is delivered to someone (most pairs stay unheard).
        ContactEvent2D event = MakeEvent(EventKind::Stay, record, static_cast<std::int32_t>(slot));
        event.pointsPending = !record.trigger;
        m_stepEvents.push_back(event);
    }
}

// ---------------------------------------------------------------------------------------------
// Delivery

bool PhysicsWorld2D::CanDeliverNow() const
{
    // Between frames (test code, resets) exits wait for the next step.
    return m_deliveryDepth > 0 || Runtime::CurrentPhase() != 0;
}

void PhysicsWorld2D::FlushPending()
{
    // While a change is under way bodies may be half rebuilt, so callbacks must not run yet; the
    // events stay queued.
    if (m_changeDepth > 0 || !CanDeliverNow())
    {
        return;
    }
    ++m_deliveryDepth;
    while (!m_pending.empty())
    {
        std::vector<ContactEvent2D> batch;
        // Callbacks can queue more events and flush again while this batch is read. Each level
        // needs its own buffer, hence a list of spares and not a single one.
        if (!m_spareBuffers.empty())
        {
            batch = std::move(m_spareBuffers.back());
            m_spareBuffers.pop_back();
        }
        // Swapping leaves m_pending empty but with the spare's capacity. Events added by callbacks
        // land there and the outer loop picks them up.
        std::swap(batch, m_pending);
        for (ContactEvent2D& event : batch)
        {
            Deliver(event);
        }
        batch.clear();
        m_spareBuffers.push_back(std::move(batch));
    }
    --m_deliveryDepth;
}

// The slot alone is not enough, as it may hold a newer pair by now. If slot 3 was generation 5
// when the event was made and has since been freed, it is 6 and the event no longer matches.
bool PhysicsWorld2D::PairAlive(const ContactEvent2D& event) const
{
    const PairRecord& record = m_pairs[static_cast<std::size_t>(event.pairSlot)];
    return record.used && record.generation == event.pairGeneration;
}

void PhysicsWorld2D::Deliver(ContactEvent2D& event)
{
    // Enters and exits are delivered even if the pair is gone, since a touch that began and ended
    // in one step has no live pair left.
    if (event.kind == EventKind::Cancelled || (event.kind == EventKind::Stay && !PairAlive(event)))
    {
        return;
    }
    if (event.sides & 1u)
    {
        DeliverSide(event, true);
    }
    // Noted between the two sides so that, if B's callback ends the contact, EndContact knows A is
    // owed an exit. The pair is checked again because A's callback may have ended it already.
    if (event.kind == EventKind::Enter && PairAlive(event))
    {
        m_pairs[static_cast<std::size_t>(event.pairSlot)].enteredSides |= 1u;
    }
    if (event.sides & 2u)
    {
        DeliverSide(event, false);
    }
    if (event.kind == EventKind::Enter && PairAlive(event))
    {
        PairRecord& record = m_pairs[static_cast<std::size_t>(event.pairSlot)];
        record.enteredSides |= 2u;
        // Cleared even when nobody listened: the index is meaningless once Step empties the list,
        // and a later exit would cancel an unrelated event.
        record.pendingEnter = -1;
    }
}

void PhysicsWorld2D::DeliverSide(ContactEvent2D& event, bool sideA)
{
    const ObjectId selfId = sideA ? event.colliderA : event.colliderB;
    const ObjectId otherId = sideA ? event.colliderB : event.colliderA;
    auto* self = static_cast<Collider2D*>(ResolveObject(selfId));
    auto* other = static_cast<Collider2D*>(ResolveObject(otherId));
    if (!self || !other)
    {
        return;
    }
    // The collider's own object is told first, then that of its rigidbody if it is a different
    // one, so nobody hears the same event twice. Objects without behaviours are left empty.
    ObjectId receivers[2] = {
        HasBehaviours(self->GetSceneObject()) ? self->GetSceneObject().GetId() : ObjectId{}, {}};
    if (auto* rigidbody =
            static_cast<Rigidbody2D*>(ResolveObject(sideA ? event.rigidbodyA : event.rigidbodyB)))
    {
        if (rigidbody->Owner() != self->Owner() && HasBehaviours(rigidbody->GetSceneObject()))
        {
            receivers[1] = rigidbody->GetSceneObject().GetId();
        }
    }
    if (receivers[0].IsNull() && receivers[1].IsNull())
    {
        return; // bricks and walls listen to nothing
    }
    // Tells whether the event still holds after earlier callbacks, which may have destroyed a
    // collider or ended the contact. As event is a reference into the list, a cancellation shows
    // at once. Only stays need a live pair; an exit never has one.
    const auto stillValid = [&]
    {
        return event.kind != EventKind::Cancelled && ResolveObject(selfId) && ResolveObject(otherId) &&
               (event.kind != EventKind::Stay || PairAlive(event));
    };
    if (event.trigger)
    {
        for (const ObjectId receiver : receivers)
        {
            ForEachReceiver(receiver, stillValid,
                            [&](Behaviour& behaviour)
                            {
                                // Looked up again for each behaviour instead of keeping the
                                // pointer from before other callbacks ran.
                                auto& otherCollider = *static_cast<Collider2D*>(ResolveObject(otherId));
                                switch (event.kind)
                                {
                                case EventKind::Enter:
                                    behaviour.OnTriggerEnter2D(otherCollider);
                                    break;
                                case EventKind::Stay:
                                    behaviour.OnTriggerStay2D(otherCollider);
                                    break;
                                default:
                                    behaviour.OnTriggerExit2D(otherCollider);
                                    break;
                                }
                            });
        }
        return;
    }
    // The stored Box2D contacts exist only as long as the pair, so a dead one is not read.
    // Clearing the flag keeps the second side from adding the same points again.
    if (event.pointsPending && PairAlive(event))
    {
        event.pointsPending = false;
        const PairRecord& record = m_pairs[static_cast<std::size_t>(event.pairSlot)];
        for (int i = 0; i < record.storedContacts; ++i)
        {
            AddPoints(event, record, *record.contacts[i]);
        }
    }
    Collision2D collision;
    collision.collider = other;
    collision.otherCollider = self;
    collision.rigidbody =
        static_cast<Rigidbody2D*>(ResolveObject(sideA ? event.rigidbodyB : event.rigidbodyA));
    collision.otherRigidbody =
        static_cast<Rigidbody2D*>(ResolveObject(sideA ? event.rigidbodyA : event.rigidbodyB));
    // The receiver's velocity minus the other's: with A at (3, 0) and B at (-1, 0), A is told (4,
    // 0) and B (-4, 0).
    const b2Vec2 relative = sideA ? event.velocityA - event.velocityB : event.velocityB - event.velocityA;
    collision.relativeVelocity = FromB2(relative);
    collision.contactCount = event.pointCount;
    for (int i = 0; i < event.pointCount; ++i)
    {
        ContactPoint2D& contact = collision.contacts[static_cast<std::size_t>(i)];
        contact.point = FromB2(event.points[i]);
        // Each side gets the normal that points towards itself. For a ball A on a floor B the
        // stored normal is (0, -1); the ball is told (0, 1) and the floor (0, -1).
        contact.normal = FromB2(sideA ? -event.normals[i] : event.normals[i]);
        contact.separation = event.separations[i];
        contact.relativeVelocity = collision.relativeVelocity;
    }
    for (const ObjectId receiver : receivers)
    {
        ForEachReceiver(receiver, stillValid,
                        [&](Behaviour& behaviour)
                        {
                            switch (event.kind)
                            {
                            case EventKind::Enter:
                                behaviour.OnCollisionEnter2D(collision);
                                break;
                            case EventKind::Stay:
                                behaviour.OnCollisionStay2D(collision);
                                break;
                            default:
                                behaviour.OnCollisionExit2D(collision);
                                break;
                            }
                        });
    }
}

// ---------------------------------------------------------------------------------------------
// Query support

ColliderLink& PhysicsWorld2D::LinkOf(const b2Fixture& fixture)
{
    return *ColliderOf(fixture)->m_link;
}

bool PhysicsWorld2D::Accepts(const b2Fixture& fixture, std::uint32_t layerMask) const
{
    if (!queriesHitTriggers && fixture.IsSensor())
    {
        return false;
    }
    // Uses the layer cached on the link, so a layer changed on the object counts only after the
    // next sync.
    return ((layerMask >> ColliderOf(fixture)->m_link->layer) & 1u) != 0;
}

// Joins the boxes of all fixtures, triggers included. When there are none it returns false and
// leaves bounds untouched, so callers must check the result before reading it.
bool PhysicsWorld2D::WorldBounds(b2AABB& bounds) const
{
    bool any = false;
    for (const Body2D* body : m_bodies)
    {
        for (const ColliderLink* link : body->colliders)
        {
            for (const b2Fixture* fixture : link->fixtures)
            {
                const b2AABB box = CoreBounds(CoreOf(*fixture), body->body->GetTransform());
                if (any)
                {
                    bounds.Combine(box);
                }
                else
                {
                    bounds = box;
                    any = true;
                }
            }
        }
    }
    return any;
}

} // namespace Platform::Detail

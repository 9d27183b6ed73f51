#pragma once
// The query view of a fixture: its core points in the body's frame and the radius around them, as
// the collider describes the shape (Box2D's polygon skin left out).

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

namespace Platform::Detail
{

struct Core2D
{
    b2Vec2 points[b2_maxPolygonVertices];
    int count{0};
    float radius{0.0f};
};

inline Core2D CoreOf(const b2Fixture& fixture)
{
    Core2D core;
    const b2Shape* shape = fixture.GetShape();
    switch (shape->GetType())
    {
    case b2Shape::e_circle:
    {
        const auto* circle = static_cast<const b2CircleShape*>(shape);
        core.points[0] = circle->m_p;
        core.count = 1;
        core.radius = circle->m_radius;
        break;
    }
    case b2Shape::e_polygon:
    {
        const auto* polygon = static_cast<const b2PolygonShape*>(shape);
        core.count = polygon->m_count;
        for (int i = 0; i < polygon->m_count; ++i)
        {
            core.points[i] = polygon->m_vertices[i];
        }
        break;
    }
    case b2Shape::e_edge:
    {
        const auto* edge = static_cast<const b2EdgeShape*>(shape);
        core.points[0] = edge->m_vertex1;
        core.points[1] = edge->m_vertex2;
        core.count = 2;
        core.radius = edge->m_radius;
        break;
    }
    default:
        break;
    }
    return core;
}

// Distance between world points (a convex set) and the fixture's core, radii left out.
inline b2DistanceOutput CoreDistance(const b2Vec2* points, int count, const b2Fixture& fixture,
                                     const Core2D& core)
{
    b2DistanceInput input;
    input.proxyA.m_vertices = points;
    input.proxyA.m_count = count;
    input.proxyA.m_radius = 0.0f;
    input.proxyB.m_vertices = core.points;
    input.proxyB.m_count = core.count;
    input.proxyB.m_radius = 0.0f;
    input.transformA.SetIdentity();
    input.transformB = fixture.GetBody()->GetTransform();
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}

// World box around the core, radius included.
inline b2AABB CoreBounds(const Core2D& core, const b2Transform& xf)
{
    b2AABB box;
    box.lowerBound = box.upperBound = b2Mul(xf, core.points[0]);
    for (int i = 1; i < core.count; ++i)
    {
        const b2Vec2 p = b2Mul(xf, core.points[i]);
        box.lowerBound = b2Min(box.lowerBound, p);
        box.upperBound = b2Max(box.upperBound, p);
    }
    const b2Vec2 r(core.radius, core.radius);
    box.lowerBound -= r;
    box.upperBound += r;
    return box;
}

} // namespace Platform::Detail

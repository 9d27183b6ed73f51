#pragma once
// Plane geometry behind the 2D colliders and casts: hulls, triangulation of simple polygons, and a
// ray against a "rounded core" (a point, a segment or a convex polygon grown by a radius), which is
// what every collider shape and every swept circle or box reduces to.

#include <vector>

#include "platform/math/Vector2.h"

namespace Platform::Detail::Geometry2D
{

// Points closer than this are one point (wider than the physics engine's own weld distance).
constexpr float WELD_DISTANCE = 0.003f;
// Polygons with less area than this are dropped instead of handed to the physics engine.
constexpr float MIN_AREA = 1e-5f;

float SignedArea(const Vector2* points, int count);
bool AllFinite(const std::vector<Vector2>& points);
// The points moved by offset.
std::vector<Vector2> Moved(const std::vector<Vector2>& points, Vector2 offset);

// Convex hull, counter-clockwise, without repeated or collinear points. `out` holds `count` entries;
// returns how many it wrote.
int ConvexHull(const Vector2* points, int count, Vector2* out);

// A simple polygon (either winding) cut into counter-clockwise triangles, three points each, appended
// to `triangles`. Slivers are left out. False when the outline is not simple (the ears ran out); the
// triangles found up to then are kept.
bool Triangulate(const Vector2* points, int count, std::vector<Vector2>& triangles);

// First entry of the ray (origin, unit direction) into the core grown by `radius`: a point (count 1,
// radius > 0), a segment (count 2) or a counter-clockwise convex polygon (count >= 3). A ray that
// starts inside never hits. `normal` is the outward surface normal at the hit.
bool RayRounded(Vector2 origin, Vector2 direction, float maxDistance, const Vector2* core, int count,
                float radius, float& distance, Vector2& normal);

// Distance from the point to the core (0 inside a polygon core).
float DistanceToCore(Vector2 point, const Vector2* core, int count);

} // namespace Platform::Detail::Geometry2D

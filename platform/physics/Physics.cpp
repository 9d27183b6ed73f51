/*
 * Passes the global 3D settings and ray queries on to the single PhysicsWorld3D, which holds the
 * state. Setters check their input first and leave the world unchanged when it is bad. The raycast
 * overloads all end in the world's RaycastAll, the single-hit ones taking its first result.
 */
#include "platform/physics/Physics.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/detail/Layers.h"
#include "platform/physics/detail/PhysicsWorld3D.h"

namespace Platform
{

using Detail::PhysicsWorld3D;
using Detail::ValidLayer;

Vector3 Physics::Gravity()
{
    return PhysicsWorld3D::Get().gravity;
}

void Physics::SetGravity(Vector3 gravity)
{
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z))
    {
        Log::Error("Gravity must be finite; the value was ignored.");
        return;
    }
    PhysicsWorld3D::Get().gravity = gravity;
}

bool Physics::QueriesHitTriggers()
{
    return PhysicsWorld3D::Get().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit)
{
    PhysicsWorld3D::Get().queriesHitTriggers = hit;
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore)
{
    if (!ValidLayer(layerA) || !ValidLayer(layerB))
    {
        return;
    }
    // The matrix is kept symmetric by writing both rows: ignoring layers 2 and 5 turns off bit 5
    // in row 2 and bit 2 in row 5.
    std::uint32_t* masks = PhysicsWorld3D::Get().layerMasks;
    masks[layerA] = Detail::WithLayer(masks[layerA], layerB, !ignore);
    masks[layerB] = Detail::WithLayer(masks[layerB], layerA, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB)
{
    if (!ValidLayer(layerA) || !ValidLayer(layerB))
    {
        // False here means an invalid layer, already logged, not that the pair collides.
        return false;
    }
    return ((PhysicsWorld3D::Get().layerMasks[layerA] >> layerB) & 1u) == 0;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask)
{
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask)
{
    // The vector is reused to spare an allocation per ray and is not destroyed at exit. The next
    // single-hit raycast overwrites it, so the hit is copied out.
    static auto* s_hits = new std::vector<RaycastHit>();
    PhysicsWorld3D::Get().RaycastAll(ray, maxDistance, static_cast<std::uint32_t>(layerMask), *s_hits);
    if (s_hits->empty())
    {
        // `hit` keeps its old contents on a miss.
        return false;
    }
    hit = s_hits->front();
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask)
{
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask)
{
    std::vector<RaycastHit> results;
    PhysicsWorld3D::Get().RaycastAll(ray, maxDistance, static_cast<std::uint32_t>(layerMask), results);
    return results;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask)
{
    return RaycastAll(Ray(origin, direction), maxDistance, layerMask);
}

} // namespace Platform

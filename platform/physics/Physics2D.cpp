/*
 * Passes the global 2D settings, the layer matrix and manual stepping on to the single
 * PhysicsWorld2D, which holds the state. Input is checked here first, and a bad value leaves the
 * world as it was.
 */
#include "platform/physics/Physics2D.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/detail/Layers.h"
#include "platform/physics/detail/PhysicsWorld2D.h"

namespace Platform
{

using Detail::PhysicsWorld2D;
using Detail::ValidLayer;

Vector2 Physics2D::Gravity()
{
    return PhysicsWorld2D::Get().Gravity();
}

void Physics2D::SetGravity(Vector2 gravity)
{
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y))
    {
        Log::Error("Gravity must be finite; the value was ignored.");
        return;
    }
    PhysicsWorld2D::Get().SetGravity(gravity);
}

int Physics2D::VelocityIterations()
{
    return PhysicsWorld2D::Get().velocityIterations;
}
void Physics2D::SetVelocityIterations(int iterations)
{
    // At least one iteration is kept, so 0 and negative counts become 1.
    PhysicsWorld2D::Get().velocityIterations = iterations < 1 ? 1 : iterations;
}
int Physics2D::PositionIterations()
{
    return PhysicsWorld2D::Get().positionIterations;
}
void Physics2D::SetPositionIterations(int iterations)
{
    PhysicsWorld2D::Get().positionIterations = iterations < 1 ? 1 : iterations;
}
bool Physics2D::QueriesHitTriggers()
{
    return PhysicsWorld2D::Get().queriesHitTriggers;
}
void Physics2D::SetQueriesHitTriggers(bool hit)
{
    PhysicsWorld2D::Get().queriesHitTriggers = hit;
}
bool Physics2D::QueriesStartInColliders()
{
    return PhysicsWorld2D::Get().queriesStartInColliders;
}
void Physics2D::SetQueriesStartInColliders(bool report)
{
    PhysicsWorld2D::Get().queriesStartInColliders = report;
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore)
{
    if (!ValidLayer(layerA) || !ValidLayer(layerB))
    {
        return;
    }
    // Both rows are written to keep the matrix symmetric, so a lookup gives the same answer in
    // either order.
    PhysicsWorld2D& world = PhysicsWorld2D::Get();
    world.SetLayerMask(layerA, Detail::WithLayer(world.LayerMask(layerA), layerB, !ignore));
    world.SetLayerMask(layerB, Detail::WithLayer(world.LayerMask(layerB), layerA, !ignore));
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB)
{
    if (!ValidLayer(layerA) || !ValidLayer(layerB))
    {
        return false;
    }
    return ((PhysicsWorld2D::Get().LayerMask(layerA) >> layerB) & 1u) == 0;
}

int Physics2D::GetLayerCollisionMask(int layer)
{
    // With bit 31 set the returned int is negative; ALL_LAYERS is the case with every bit set. An
    // invalid layer gives 0.
    return ValidLayer(layer) ? static_cast<int>(PhysicsWorld2D::Get().LayerMask(layer)) : 0;
}

void Physics2D::SetLayerCollisionMask(int layer, int mask)
{
    if (!ValidLayer(layer))
    {
        return;
    }
    for (int other = 0; other < LAYER_COUNT; ++other)
    {
        // Going pair by pair also updates the other layers' rows. Mask 5 for layer 3 lets it meet
        // layers 0 and 2 and ignores the other thirty, itself included.
        IgnoreLayerCollision(layer, other, ((static_cast<std::uint32_t>(mask) >> other) & 1u) == 0);
    }
}

void Physics2D::SyncTransforms()
{
    PhysicsWorld2D::Get().Prepare();
}

void Physics2D::Simulate(float step)
{
    // Infinity and NaN would both pass the `<= 0` test, hence the separate finite check.
    if (!std::isfinite(step) || step <= 0.0f)
    {
        Log::Error("A physics step must be a positive number of seconds.");
        return;
    }
    PhysicsWorld2D::Get().Step(step);
}

} // namespace Platform

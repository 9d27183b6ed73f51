#pragma once
// The 2D physics world's global settings, its 32x32 layer collision matrix, and queries over every
// collider in the world. Queries first carry transforms moved from code to their bodies, so they see
// the scene as it is now. Layer masks have bit n for layer n.

#include <vector>

#include "platform/math/Mathf.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"
#include "platform/physics/RaycastHit2D.h"

namespace Platform
{

class Collider2D;

class Physics2D
{
public:
    static constexpr int ALL_LAYERS = -1;
    static constexpr int LAYER_COUNT = 32;
    static constexpr float UNLIMITED = Mathf::INFINITY_F;
    static constexpr int DEFAULT_VELOCITY_ITERATIONS = 8;
    static constexpr int DEFAULT_POSITION_ITERATIONS = 3;
    static Vector2 DefaultGravity() { return {0.0f, -9.81f}; }

    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);
    static int VelocityIterations();
    static void SetVelocityIterations(int iterations);
    static int PositionIterations();
    static void SetPositionIterations(int iterations);
    // Whether queries report triggers (default true).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Whether a cast that starts inside a collider reports it, at distance 0 with the normal against
    // the direction (default true).
    static bool QueriesStartInColliders();
    static void SetQueriesStartInColliders(bool report);

    // The layer collision matrix; every pair collides by default. Changes apply from the next step.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static int GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, int mask);

    // The first collider along the ray.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = UNLIMITED,
                                int layerMask = ALL_LAYERS);
    // Every collider along the ray, nearest first (one hit per collider).
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = UNLIMITED,
                                                int layerMask = ALL_LAYERS);
    // The same into `results` (cleared first, its storage reused); returns the count.
    static int RaycastAll(Vector2 origin, Vector2 direction, std::vector<RaycastHit2D>& results,
                          float distance = UNLIMITED, int layerMask = ALL_LAYERS);
    // A circle swept along the direction: the first collider it touches, where its centre is then
    // (`centroid`), the touched point and the surface normal.
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction,
                                   float distance = UNLIMITED, int layerMask = ALL_LAYERS);
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance = UNLIMITED, int layerMask = ALL_LAYERS);
    // A box (full size, turned by angle degrees) swept along the direction.
    static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                float distance = UNLIMITED, int layerMask = ALL_LAYERS);

    // Colliders overlapping a shape (touching counts). The pointers are for use now, not to keep.
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask = ALL_LAYERS);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  int layerMask = ALL_LAYERS);
    static int OverlapBoxAll(Vector2 point, Vector2 size, float angle, std::vector<Collider2D*>& results,
                             int layerMask = ALL_LAYERS);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = ALL_LAYERS);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = ALL_LAYERS);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = ALL_LAYERS);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = ALL_LAYERS);

    // Colliders a 3D ray passes through, each where the ray crosses the plane of its object's z,
    // nearest first; `distance` is along the 3D ray (camera rays onto 2D scenes).
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = UNLIMITED,
                                                           int layerMask = ALL_LAYERS);
    static int GetRayIntersectionAll(const Ray& ray, std::vector<RaycastHit2D>& results,
                                     float distance = UNLIMITED, int layerMask = ALL_LAYERS);

    // Carries transforms moved from code to their bodies now (queries and steps do it anyway).
    static void SyncTransforms();
    // One step of the given length now, callbacks included, as the frame runs it. Not from inside a
    // step or its callbacks (release builds: logged, nothing happens).
    static void Simulate(float step);
};

} // namespace Platform

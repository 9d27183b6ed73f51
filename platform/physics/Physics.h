#pragma once
// Global 3D settings (gravity, the 32x32 layer collision matrix) and ray queries over every 3D
// collider. Layer masks have bit n for layer n.

#include <vector>

#include "platform/math/Mathf.h"
#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace Platform
{

class Physics
{
public:
    static constexpr int ALL_LAYERS = -1;
    static constexpr float UNLIMITED = Mathf::INFINITY_F;
    static Vector3 DefaultGravity() { return {0.0f, -9.81f, 0.0f}; }

    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
    // Whether rays report triggers (default true).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // Which layers may meet for triggers; every pair by default.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // The nearest collider along the ray; a ray that starts inside a collider does not hit it.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = UNLIMITED,
                        int layerMask = ALL_LAYERS);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = UNLIMITED,
                        int layerMask = ALL_LAYERS);
    static bool Raycast(const Ray& ray, float maxDistance = UNLIMITED, int layerMask = ALL_LAYERS);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = UNLIMITED,
                                              int layerMask = ALL_LAYERS);
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                              float maxDistance = UNLIMITED, int layerMask = ALL_LAYERS);
};

} // namespace Platform

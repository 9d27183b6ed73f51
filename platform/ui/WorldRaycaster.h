#pragma once
// The hook through which world objects receive pointer events. A module that can hit-test the
// world along a ray (the physics colliders) implements IWorldRaycaster and registers it once with
// EventSystem::AddWorldRaycaster; it stays registered for the life of the process, across test
// resets.
//
// Each frame, for each pointer, the event system asks every raycaster once per enabled camera
// whose pixel rect holds the pointer, highest camera depth first, with that camera's ray through
// the pointer. The raycaster appends one RaycastResult per object hit: object, distance along the
// ray (at most maxDistance), worldPosition and worldNormal; it skips objects on layers the
// camera's culling mask leaves out. The event system fills in the rest. World hits rank below
// every UI hit; among themselves the higher camera depth, then the nearer hit, wins. The chosen
// object then gets the same pointer events a UI element would (down, up, click, drag, scroll,
// enter/exit), through the handler interfaces of EventHandlers.h on it or its parents.

#include <vector>

#include "platform/math/Ray.h"
#include "platform/ui/PointerEventData.h"

namespace Platform
{
class Camera;
}

namespace Platform::UI
{

class IWorldRaycaster
{
public:
    virtual ~IWorldRaycaster() = default;
    virtual void Raycast(const Camera& camera, const Ray& ray, float maxDistance,
                         std::vector<RaycastResult>& out) = 0;
};

} // namespace Platform::UI

/*
 * Looks up the zone's camera once per test and hands it on by reference, so the shape test
 * receives an existing camera.
 */
#include "uni/zones/TouchZoneBase.h"

#include "platform/render/Camera.h"

namespace UniButton
{

Platform::Camera* TouchZoneBase::GetCamera() const
{
    return cameraComponent ? cameraComponent.Get() : Platform::Camera::Main();
}

bool TouchZoneBase::ContainsScreenPoint(Platform::Vector2 point) const
{
    const Platform::Camera* camera = GetCamera();
    return camera != nullptr && ContainsScreenPointThrough(point, *camera);
}

} // namespace UniButton

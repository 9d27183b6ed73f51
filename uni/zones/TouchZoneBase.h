#pragma once
// A part of the screen a touch controller listens to. Each kind answers whether a screen point
// (pixels from the bottom-left) lies inside its shape as seen through the zone's camera: the one
// set on the zone, or else the main camera. With no camera at all nothing is inside.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"

namespace Platform
{
class Camera;
}

namespace UniButton
{

struct TouchZoneBaseValues
{
    // Designer value; may be empty.
    Platform::Handle<Platform::Camera> cameraComponent;

    friend bool operator==(const TouchZoneBaseValues&, const TouchZoneBaseValues&) = default;
};

class TouchZoneBase : public Platform::Component, public TouchZoneBaseValues
{
public:
    Platform::Camera* GetCamera() const;
    bool ContainsScreenPoint(Platform::Vector2 point) const;

protected:
    TouchZoneBase() = default;
    TouchZoneBase(const TouchZoneBase& other) : Platform::Component(other), TouchZoneBaseValues(other) {}

    // The kind's shape test.
    virtual bool ContainsScreenPointThrough(Platform::Vector2 point,
                                            const Platform::Camera& camera) const = 0;
};

} // namespace UniButton

#pragma once
// Places UI over the world: a world point as a position on a screen-space canvas.

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform
{
class Camera;
namespace UI
{
class Canvas;
}
} // namespace Platform

class CanvasExtensions
{
public:
    // The point's position relative to the canvas's centre, in canvas units, seen through
    // `camera` (the main camera when null). (0, 0), logged, when there is no camera at all.
    static Platform::Vector2 WorldToCanvas(const Platform::UI::Canvas& canvas,
                                           Platform::Vector3 worldPosition,
                                           const Platform::Camera* camera = nullptr);
};

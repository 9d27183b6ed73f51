#pragma once
// A rectangle in the local plane of a transform (local z = 0, facing minus the transform's forward
// axis). (x, y) is its centre, not a corner. Containment takes the minimum edges in and leaves the
// maximum edges out.
//
// The screen- and viewport-aligned forms take the main camera when given none; with no camera at
// all they log a warning and answer with zero values.

#include <vector>

#include "platform/math/Plane.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"

namespace Platform
{
class Camera;
class Transform;
} // namespace Platform

namespace UniUtilities
{

class Rectangle
{
public:
    Rectangle() = default;
    Rectangle(float xValue, float yValue, float widthValue, float heightValue)
        : x(xValue), y(yValue), width(widthValue), height(heightValue)
    {
    }

    float x{0.0f};
    float y{0.0f};
    float width{1.0f};
    float height{1.0f};

    static constexpr int VertexCount() { return 4; }

    Platform::Vector2 Size() const { return {width, height}; }
    void SetSize(Platform::Vector2 size)
    {
        width = size.x;
        height = size.y;
    }
    Platform::Vector2 Extent() const { return Size() * 0.5f; }
    Platform::Vector2 Center() const { return {x, y}; }

    // Side and corner points.
    Platform::Vector2 Left() const { return Offset(-width, 0.0f); }
    Platform::Vector2 Right() const { return Offset(width, 0.0f); }
    Platform::Vector2 Top() const { return Offset(0.0f, height); }
    Platform::Vector2 Bottom() const { return Offset(0.0f, -height); }
    Platform::Vector2 TopLeft() const { return Offset(-width, height); }
    Platform::Vector2 TopRight() const { return Offset(width, height); }
    Platform::Vector2 BottomRight() const { return Offset(width, -height); }
    Platform::Vector2 BottomLeft() const { return Offset(-width, -height); }

    // The local rect (minimum corner, size).
    Platform::Rect GetRect() const { return {x - width * 0.5f, y - height * 0.5f, width, height}; }
    // (xMin, yMin), (xMin, yMax), (xMax, yMax), (xMax, yMin): clockwise, z 0.
    std::vector<Platform::Vector3> GetLocalVertices() const;
    bool Contains(Platform::Vector2 localPoint) const { return GetRect().Contains(localPoint); }

    // (x, y) of the world point in the transform's local space (no camera projection).
    Platform::Vector2 ProjectIntoLocalSpace(const Platform::Transform& transform,
                                            Platform::Vector3 worldPoint) const;
    bool Contains(const Platform::Transform& transform, Platform::Vector3 worldPoint) const;

    static Platform::Plane ComputeRectanglePlane(const Platform::Transform& transform);
    // The plane hit (the zero vector on a miss), and whether it lies inside.
    bool Raycast(const Platform::Transform& transform, const Platform::Ray& ray, Platform::Vector3& hitPoint,
                 float& distance) const;
    bool Raycast(const Platform::Transform& transform, const Platform::Ray& ray) const;
    bool Raycast(const Platform::Transform& transform, const Platform::Ray& ray,
                 Platform::Vector3& hitPoint) const;
    bool Raycast(const Platform::Transform& transform, const Platform::Ray& ray, float& distance) const;

    // The touch test: the camera's ray through the screen point (pixels).
    bool Contains(const Platform::Transform& transform, const Platform::Camera& camera,
                  Platform::Vector2 screenPoint) const;
    // The same cast, handing out the plane hit whether inside or not (zero on a miss).
    bool Project(const Platform::Transform& transform, const Platform::Camera& camera,
                 Platform::Vector2 screenPoint, Platform::Vector3& worldPoint) const;

    // (x, y, 0) through the transform; unchanged when it is null.
    static Platform::Vector3 TransformLocal2DPointIntoWorldSpace(const Platform::Transform* transform,
                                                                 Platform::Vector2 localPoint);
    std::vector<Platform::Vector3> GetWorldVertices(const Platform::Transform& transform) const;

    // The transform's screen position (pixels, with depth) and its pixels per local unit along x
    // and y. camera: null means the main camera, which is handed back. False without any camera.
    static bool GetScreenAlignedTransformInfos(const Platform::Transform& transform,
                                               const Platform::Camera*& camera, Platform::Vector3& center,
                                               Platform::Vector2& scale);
    // The on-screen rect centred on the transform's screen position, in top-left-origin pixels.
    Platform::Rect GetScreenAlignedRectangle(const Platform::Transform& transform,
                                             const Platform::Camera* camera) const;
    // The local vertices, facing the camera at the transform's depth with their on-screen size.
    std::vector<Platform::Vector3> GetScreenAlignedVertices(const Platform::Transform& transform,
                                                            const Platform::Camera* camera) const;
    static Platform::Vector3 TransformLocal2DPointIntoScreenAlignedWorldSpace(const Platform::Camera& camera,
                                                                              Platform::Vector3 localPoint,
                                                                              Platform::Vector3 screenOrigin,
                                                                              Platform::Vector2 scale);

    // The same in viewport fractions (bottom-left origin, no flip).
    static bool GetViewportAlignedTransformInfos(const Platform::Transform& transform,
                                                 const Platform::Camera*& camera, Platform::Vector3& center,
                                                 Platform::Vector2& scale);
    Platform::Rect GetViewportAlignedRectangle(const Platform::Transform& transform,
                                               const Platform::Camera* camera) const;

private:
    Platform::Vector2 Offset(float dx, float dy) const { return Center() + Platform::Vector2(dx, dy) * 0.5f; }
    static bool AlignedTransformInfos(const Platform::Transform& transform, const Platform::Camera*& camera,
                                      Platform::Vector3& center, Platform::Vector2& scale, bool viewport);
    // The local rect scaled and centred on a screen or viewport position.
    Platform::Rect AlignedRect(Platform::Vector2 scale, float centerX, float centerY) const;

    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

} // namespace UniUtilities

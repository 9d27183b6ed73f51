/*
 * Works out where a rectangle lying in a transform's local plane sits in world, screen and
 * viewport space, and whether rays or points hit it. The hit tests funnel into the longest
 * Raycast, which casts onto the plane, takes the hit into local space and compares it with the
 * local rect. The aligned forms first obtain a centre and a scale from AlignedTransformInfos, then
 * apply them to the rect or its corners. No state is kept between calls; the transform and camera
 * are passed in each time.
 */
#include "uni/geometry/Rectangle.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "uni/geometry/PlaneCast.h"
#include "uni/geometry/Space2DUtility.h"

using Platform::Camera;
using Platform::Plane;
using Platform::Ray;
using Platform::Rect;
using Platform::Transform;
using Platform::Vector2;
using Platform::Vector3;

namespace UniUtilities
{

namespace
{
constexpr const char* NO_CAMERA_WARNING =
    "A screen-aligned rectangle needs a camera and there is no main camera.";

// The main camera when none is given; false (logged) when there is none either.
bool ResolveCamera(const Camera*& camera)
{
    if (!camera)
    {
        camera = Camera::Main();
    }
    if (!camera)
    {
        Platform::Log::Warning(NO_CAMERA_WARNING);
        return false;
    }
    return true;
}
} // namespace

// GetRect turns the centre form into a minimum corner first: with x = 1 and width = 4 the corners
// lie at x = -1 and x = 3.
std::vector<Vector3> Rectangle::GetLocalVertices() const
{
    const Rect r = GetRect();
    return {{r.XMin(), r.YMin(), 0.0f},
            {r.XMin(), r.YMax(), 0.0f},
            {r.XMax(), r.YMax(), 0.0f},
            {r.XMax(), r.YMin(), 0.0f}};
}

// The conversion to two dimensions drops local z, so a point off the plane is judged as if moved
// onto it along the local z axis.
Vector2 Rectangle::ProjectIntoLocalSpace(const Transform& transform, Vector3 worldPoint) const
{
    return transform.InverseTransformPoint(worldPoint);
}

bool Rectangle::Contains(const Transform& transform, Vector3 worldPoint) const
{
    return Contains(ProjectIntoLocalSpace(transform, worldPoint));
}

Plane Rectangle::ComputeRectanglePlane(const Transform& transform)
{
    return Space2DUtility::Compute2DObjectPlane(transform);
}

bool Rectangle::Raycast(const Transform& transform, const Ray& ray, Vector3& hitPoint, float& distance) const
{
    // The cast must come first because it fills hitPoint, and a miss skips the containment test,
    // so the placeholder point is never mistaken for a hit. When the plane is hit outside the
    // rectangle, the result is false but hitPoint and distance still hold the plane hit.
    return Detail::CastOntoPlane(ComputeRectanglePlane(transform), ray, hitPoint, distance) &&
           Contains(transform, hitPoint);
}

bool Rectangle::Raycast(const Transform& transform, const Ray& ray) const
{
    Vector3 hitPoint;
    float distance = 0.0f;
    return Raycast(transform, ray, hitPoint, distance);
}

bool Rectangle::Raycast(const Transform& transform, const Ray& ray, Vector3& hitPoint) const
{
    float distance = 0.0f;
    return Raycast(transform, ray, hitPoint, distance);
}

bool Rectangle::Raycast(const Transform& transform, const Ray& ray, float& distance) const
{
    Vector3 hitPoint;
    return Raycast(transform, ray, hitPoint, distance);
}

bool Rectangle::Contains(const Transform& transform, const Camera& camera, Vector2 screenPoint) const
{
    return Raycast(transform, camera.ScreenPointToRay(Vector3(screenPoint)));
}

bool Rectangle::Project(const Transform& transform, const Camera& camera, Vector2 screenPoint,
                        Vector3& worldPoint) const
{
    float distance = 0.0f;
    // The result tells whether the hit lies inside; worldPoint is also filled for a plane hit
    // outside, which lets a caller follow a pointer beyond the edges.
    return Raycast(transform, camera.ScreenPointToRay(Vector3(screenPoint)), worldPoint, distance);
}

Vector3 Rectangle::TransformLocal2DPointIntoWorldSpace(const Transform* transform, Vector2 localPoint)
{
    return transform ? transform->TransformPoint(Vector3(localPoint)) : Vector3(localPoint);
}

std::vector<Vector3> Rectangle::GetWorldVertices(const Transform& transform) const
{
    std::vector<Vector3> vertices = GetLocalVertices();
    for (Vector3& v : vertices)
    {
        v = transform.TransformPoint(v);
    }
    return vertices;
}

bool Rectangle::GetScreenAlignedTransformInfos(const Transform& transform, const Camera*& camera,
                                               Vector3& center, Vector2& scale)
{
    return AlignedTransformInfos(transform, camera, center, scale, false);
}

bool Rectangle::GetViewportAlignedTransformInfos(const Transform& transform, const Camera*& camera,
                                                 Vector3& center, Vector2& scale)
{
    return AlignedTransformInfos(transform, camera, center, scale, true);
}

bool Rectangle::AlignedTransformInfos(const Transform& transform, const Camera*& camera, Vector3& center,
                                      Vector2& scale, bool viewport)
{
    // Zeroed before the camera lookup so that a failed call still leaves defined outputs.
    center = Vector3::Zero();
    scale = Vector2::Zero();
    // This has to run before toWorld is built, since the lambda copies the camera pointer as it
    // stands at that moment.
    if (!ResolveCamera(camera))
    {
        return false;
    }
    // One step of the space (a pixel, or the whole viewport) right and up, at the same depth.
    const auto toWorld = [camera, viewport](Vector3 p)
    { return viewport ? camera->ViewportToWorldPoint(p) : camera->ScreenToWorldPoint(p); };
    const Vector3 position = transform.Position();
    center = viewport ? camera->WorldToViewportPoint(position) : camera->WorldToScreenPoint(position);
    const Vector3 lossy = transform.LossyScale();
    // Dividing the lossy scale by the world length of one step gives steps per local unit. If one
    // pixel spans 0.01 world units at this depth and the lossy x scale is 2, scale.x is 200
    // pixels.
    scale = {lossy.x / Vector3::Distance(position, toWorld(center + Vector3::Right())),
             lossy.y / Vector3::Distance(position, toWorld(center + Vector3::Up()))};
    return true;
}

// The size is scaled before the corner is derived from it: width 2 at scale 100 becomes 200, and a
// centre at 500 puts x at 400. The rectangle's own x and y are overwritten and play no part.
Rect Rectangle::AlignedRect(Vector2 scale, float centerX, float centerY) const
{
    Rect r = GetRect();
    r.width *= scale.x;
    r.height *= scale.y;
    r.x = centerX - r.width / 2.0f;
    r.y = centerY - r.height / 2.0f;
    return r;
}

// The camera reports y from the bottom, so the centre is flipped against the screen height: with a
// height of 1080, a centre at 300 becomes 780.
Rect Rectangle::GetScreenAlignedRectangle(const Transform& transform, const Camera* camera) const
{
    Vector3 center;
    Vector2 scale;
    if (!GetScreenAlignedTransformInfos(transform, camera, center, scale))
    {
        return Rect::Zero();
    }
    // Top-left origin: y grows downwards.
    return AlignedRect(scale, center.x, static_cast<float>(Platform::Screen::Height()) - center.y);
}

Rect Rectangle::GetViewportAlignedRectangle(const Transform& transform, const Camera* camera) const
{
    Vector3 center;
    Vector2 scale;
    if (!GetViewportAlignedTransformInfos(transform, camera, center, scale))
    {
        return Rect::Zero();
    }
    return AlignedRect(scale, center.x, center.y);
}

std::vector<Vector3> Rectangle::GetScreenAlignedVertices(const Transform& transform,
                                                         const Camera* camera) const
{
    Vector3 center;
    Vector2 scale;
    if (!GetScreenAlignedTransformInfos(transform, camera, center, scale))
    {
        return {};
    }
    std::vector<Vector3> vertices = GetLocalVertices();
    for (Vector3& v : vertices)
    {
        // The dereference relies on the successful call above having replaced a null camera.
        // Unlike the aligned rects, these corners keep the rectangle's x and y offset from the
        // transform.
        v = TransformLocal2DPointIntoScreenAlignedWorldSpace(*camera, v, center, scale);
    }
    return vertices;
}

// x and y are scaled into pixels, while z is added unscaled to the depth in screenOrigin. Points
// with z = 0 therefore all stay at the origin's depth.
Vector3 Rectangle::TransformLocal2DPointIntoScreenAlignedWorldSpace(const Camera& camera, Vector3 localPoint,
                                                                    Vector3 screenOrigin, Vector2 scale)
{
    return camera.ScreenToWorldPoint(screenOrigin +
                                     Vector3(localPoint.x * scale.x, localPoint.y * scale.y, localPoint.z));
}

} // namespace UniUtilities

/*
 * Converts points between world, viewport and screen space, builds the camera's matrices and rays,
 * and keeps the list of enabled cameras. Screen conversions go through viewport space, where 0 to
 * 1 spans the camera's rectangle, and z carries the distance along the view axis throughout.
 * Enabling and disabling a camera edits a shared registry of handles; the static queries prune
 * dead handles from it before they use any.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/ResetHook.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Screen.h"

namespace Platform
{

namespace
{
struct CameraRegistry
{
    // In the order the cameras were enabled.
    std::vector<Handle<Camera>> enabled;
};

// Function-local statics are built on first use. The hook's callback empties the list, so cameras
// do not carry over when it runs.
CameraRegistry& Registry()
{
    static CameraRegistry s_registry;
    static const ResetHook s_hooked{[] { s_registry.enabled.clear(); }};
    return s_registry;
}

// Must run before handles are dereferenced or counted, since a camera may be gone while its entry
// is still listed.
void Prune()
{
    std::erase_if(Registry().enabled, [](const Handle<Camera>& c) { return !c; });
}

// Keeps a perspective divide finite for points in the camera's plane.
float SafeDepth(float z)
{
    // The sign is kept, so a point just behind the camera stays behind: -1e-7 becomes -1e-6, while
    // 0 becomes +1e-6.
    constexpr float MIN_DEPTH = 1e-6f;
    if (Mathf::Abs(z) >= MIN_DEPTH)
    {
        return z;
    }
    return z < 0.0f ? -MIN_DEPTH : MIN_DEPTH;
}
} // namespace

void Camera::SetFieldOfView(float degrees)
{
    // The projection uses the tangent of half the angle, which is zero at 0 degrees and has no
    // finite value at 180; the clamp stays clear of both.
    m_fieldOfView = Mathf::Clamp(degrees, 1e-5f, 179.0f);
}

bool Camera::SeesLayer(int layer) const
{
    // The bounds come first because shifting a 32-bit value by a negative count or by 32 or more
    // is undefined. A mask of 5 shows layers 0 and 2.
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(m_cullingMask) >> layer) & 1u) != 0;
}

Rect Camera::ViewportRect() const
{
    const float xMin = Mathf::Clamp01(m_viewport.XMin());
    const float yMin = Mathf::Clamp01(m_viewport.YMin());
    // The lower bound is the clamped minimum, so the size never goes negative. A viewport from
    // 0.75 to 1.25 is cut to 0.75..1, and one from 1.5 to 2 ends with zero width.
    const float xMax = Mathf::Clamp(m_viewport.XMax(), xMin, 1.0f);
    const float yMax = Mathf::Clamp(m_viewport.YMax(), yMin, 1.0f);
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

Rect Camera::PixelRect() const
{
    const Rect v = ViewportRect();
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    return Rect(v.x * w, v.y * h, v.width * w, v.height * h);
}

int Camera::PixelWidth() const
{
    return Mathf::RoundToInt(PixelRect().width);
}
int Camera::PixelHeight() const
{
    return Mathf::RoundToInt(PixelRect().height);
}

// A positive m_aspect overrides the shape of the pixel rectangle. A rectangle without height gives
// 1, which avoids a division by zero.
float Camera::Aspect() const
{
    if (m_aspect > 0.0f)
    {
        return m_aspect;
    }
    const Rect p = PixelRect();
    return p.height > 0.0f ? p.width / p.height : 1.0f;
}

Matrix4x4 Camera::ProjectionMatrix() const
{
    if (m_orthographic)
    {
        // The orthographic size is half the visible height: size 5 with aspect 2 shows 20 by 10
        // units.
        const float halfHeight = m_orthographicSize;
        const float halfWidth = halfHeight * Aspect();
        return Matrix4x4::Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, m_near, m_far);
    }
    return Matrix4x4::Perspective(m_fieldOfView, Aspect(), m_near, m_far);
}

Matrix4x4 Camera::CameraToWorldMatrix() const
{
    const Transform& t = GetTransform();
    // The transform looks along +z but camera space looks along -z, so z is flipped before the
    // pose is applied. The scale is fixed at one, so the transform's own scale has no effect.
    return Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One()) * Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
}

Matrix4x4 Camera::WorldToCameraMatrix() const
{
    const Transform& t = GetTransform();
    // The exact inverse of CameraToWorldMatrix: the factors swap places, and the z flip is its own
    // inverse. Change both together.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) *
           Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One()).Inverse();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Transform& t = GetTransform();
    const Vector3 local = Quaternion::Inverse(t.Rotation()) * (world - t.Position());
    const float aspect = Aspect();
    float halfHeight = m_orthographicSize;
    if (!m_orthographic)
    {
        // With a 90 degree field of view and aspect 1, a local point (2, 0, 4) has half-height 4
        // and lands at viewport (0.75, 0.5, 4).
        halfHeight = SafeDepth(local.z) * Mathf::Tan(m_fieldOfView * Mathf::DEG2RAD * 0.5f);
    }
    return {local.x / (halfHeight * aspect) * 0.5f + 0.5f, local.y / halfHeight * 0.5f + 0.5f, local.z};
}

// Undoes the scaling in WorldToViewportPoint. Its result has +z pointing forward, unlike the space
// of CameraToWorldMatrix, so only position and rotation are applied afterwards.
Vector3 Camera::ViewportToCameraSpace(Vector3 viewport) const
{
    const float ndcX = viewport.x * 2.0f - 1.0f;
    const float ndcY = viewport.y * 2.0f - 1.0f;
    float halfHeight = m_orthographicSize;
    if (!m_orthographic)
    {
        halfHeight = viewport.z * Mathf::Tan(m_fieldOfView * Mathf::DEG2RAD * 0.5f);
    }
    return {ndcX * halfHeight * Aspect(), ndcY * halfHeight, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * ViewportToCameraSpace(viewport);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const
{
    const Rect p = PixelRect();
    const float x = p.width > 0.0f ? (screen.x - p.x) / p.width : 0.0f;
    const float y = p.height > 0.0f ? (screen.y - p.y) / p.height : 0.0f;
    return {x, y, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const
{
    const Rect p = PixelRect();
    return {p.x + viewport.x * p.width, p.y + viewport.y * p.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const
{
    const Transform& t = GetTransform();
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, m_near});
    // Orthographic rays run parallel to the view axis; perspective rays spread from the camera's
    // position through the point on the near plane.
    const Vector3 direction = m_orthographic ? t.Forward() : origin - t.Position();
    return Ray(origin, direction);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const
{
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

// If several cameras carry the tag, the one enabled earliest wins; depth plays no part.
Camera* Camera::Main()
{
    Prune();
    for (const Handle<Camera>& c : Registry().enabled)
    {
        if (c->CompareTag(MAIN_CAMERA_TAG))
        {
            return c.Get();
        }
    }
    return nullptr;
}

void Camera::AllCameras(std::vector<Camera*>& out)
{
    Prune();
    out.clear();
    for (const Handle<Camera>& c : Registry().enabled)
    {
        out.push_back(c.Get());
    }
    // Insertion sort: stable like the depth order needs, and (unlike std::stable_sort) no buffer
    // to allocate every frame for the handful of cameras a scene has.
    for (std::size_t i = 1; i < out.size(); ++i)
    {
        Camera* camera = out[i];
        std::size_t j = i;
        // The strict comparison leaves equal depths in the order they were enabled: depths 1, 0, 1
        // become 0, 1, 1 with the two 1s unswapped.
        while (j > 0 && out[j - 1]->m_depth > camera->m_depth)
        {
            out[j] = out[j - 1];
            --j;
        }
        out[j] = camera;
    }
}

std::vector<Camera*> Camera::AllCameras()
{
    std::vector<Camera*> out;
    AllCameras(out);
    return out;
}

int Camera::AllCamerasCount()
{
    Prune();
    return static_cast<int>(Registry().enabled.size());
}

void Camera::OnEnabled()
{
    auto& enabled = Registry().enabled;
    // Keeps a camera from being listed twice if this runs again without OnDisabled in between. One
    // that was disabled first rejoins at the end of the order.
    if (std::find(enabled.begin(), enabled.end(), Handle<Camera>(this)) == enabled.end())
    {
        enabled.emplace_back(this);
    }
}

void Camera::OnDisabled()
{
    auto& enabled = Registry().enabled;
    std::erase(enabled, Handle<Camera>(this));
}

} // namespace Platform

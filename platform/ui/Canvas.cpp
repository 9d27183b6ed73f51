/*
 * Sizes and places root canvases to fill the screen or a camera's view, and lists them in a fixed
 * order. The setters store their value and lay the canvas out at once through UpdateLayout, which
 * takes its scale from ScaleFactor. Enabled canvases sit in a shared registry, which
 * ForceUpdateCanvases walks to repeat the layout and RootCanvases filters and sorts.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRuntime.h"

namespace Platform::UI
{

namespace
{
Vector2 ScreenSize()
{
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

// Camera mode without a camera counts as overlay, matching the screen-sized layout UpdateLayout
// gives it.
bool IsOverlay(const Canvas& c)
{
    return c.GetRenderMode() == RenderMode::ScreenSpaceOverlay ||
           (c.GetRenderMode() == RenderMode::ScreenSpaceCamera && !c.WorldCamera());
}
} // namespace

void Canvas::SetRenderMode(RenderMode mode)
{
    m_renderMode = mode;
    UpdateLayout();
}

Camera* Canvas::WorldCamera() const
{
    return m_worldCamera.Get();
}

void Canvas::SetWorldCamera(Camera* camera)
{
    m_worldCamera = camera;
    UpdateLayout();
}

void Canvas::SetPlaneDistance(float distance)
{
    m_planeDistance = distance;
    UpdateLayout();
}

// An enabled scaler overrides the stored factor except in world space. Zero, negative or
// non-finite results become 1, because UpdateLayout divides by this value.
float Canvas::ScaleFactor() const
{
    float factor = m_scaleFactor;
    const auto* scaler = GetComponent<CanvasScaler>();
    if (m_renderMode != RenderMode::WorldSpace && scaler && scaler->IsActiveAndEnabled())
    {
        const Camera* camera = m_renderMode == RenderMode::ScreenSpaceCamera ? WorldCamera() : nullptr;
        factor = scaler->ComputeScaleFactor(camera ? camera->PixelRect().Size() : ScreenSize());
    }
    return std::isfinite(factor) && factor > 0.0f ? factor : 1.0f;
}

void Canvas::SetScaleFactor(float factor)
{
    m_scaleFactor = factor;
    UpdateLayout();
}

bool Canvas::IsRootCanvas() const
{
    const Transform* parent = GetTransform().Parent();
    return !parent || !parent->GetSceneObject().GetComponentInParent<Canvas>(true);
}

// Keeps climbing after a match, so the topmost canvas wins over the nearest one.
Canvas* Canvas::RootCanvas()
{
    Canvas* root = this;
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
    {
        if (Canvas* c = t->GetSceneObject().GetComponent<Canvas>())
        {
            root = c;
        }
    }
    return root;
}

const Camera* Canvas::EventCamera() const
{
    switch (m_renderMode)
    {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return WorldCamera();
    case RenderMode::WorldSpace:
        return WorldCamera() ? WorldCamera() : Camera::Main();
    }
    return nullptr;
}

// The root canvas decides, whatever mode a nested canvas has. Null means either no canvas or one
// that uses no camera.
const Camera* Canvas::EventCameraOf(const SceneObject& object)
{
    Canvas* canvas = object.GetComponentInParent<Canvas>(true);
    return canvas ? canvas->RootCanvas()->EventCamera() : nullptr;
}

void Canvas::UpdateLayout()
{
    // A setter may run before the canvas has an owner; the value is kept and OnEnabled applies it
    // later.
    if (!Owner())
    {
        return;
    }
    RectTransform& rect = RectOf(GetSceneObject());
    if (!IsRootCanvas() || m_renderMode == RenderMode::WorldSpace)
    {
        if (rect.IsDrivenByCanvas())
        {
            // A nested or world-space canvas gets its rectangle back, since its size and place are
            // no longer dictated here.
            rect.ReleaseFromCanvas();
        }
        return;
    }
    const float factor = ScaleFactor();
    const Camera* camera = m_renderMode == RenderMode::ScreenSpaceCamera ? WorldCamera() : nullptr;
    if (!camera)
    {
        const Vector2 screen = ScreenSize();
        // Size times scale gives the screen again: 1920 x 1080 at factor 2 becomes 960 x 540 units
        // scaled by 2, centred at (960, 540).
        rect.DriveAsCanvasRoot(screen / factor, Vector3(screen * 0.5f), Quaternion::Identity(),
                               Vector3(factor, factor, factor));
        return;
    }
    // Spread over the camera's view at the plane distance.
    const Rect pixels = camera->PixelRect();
    // Keeps the plane between the clip planes, where the camera can see it.
    const float distance = Mathf::Clamp(m_planeDistance, camera->NearClipPlane(), camera->FarClipPlane());
    const float viewHeight =
        camera->Orthographic() ? 2.0f * camera->OrthographicSize()
                               : 2.0f * distance * Mathf::Tan(camera->FieldOfView() * Mathf::DEG2RAD * 0.5f);
    // World size of one canvas unit. With an orthographic size of 5, 1000 pixels and factor 2, it
    // is 10 / 1000 * 2 = 0.02, and the 500-unit-high canvas spans the full view height of 10.
    const float unit = pixels.height > 0.0f ? viewHeight / pixels.height * factor : 1.0f;
    const Transform& eye = camera->GetTransform();
    rect.DriveAsCanvasRoot(pixels.Size() / factor, eye.Position() + eye.Forward() * distance, eye.Rotation(),
                           Vector3(unit, unit, unit));
}

void Canvas::ForceUpdateCanvases()
{
    auto& canvases = Detail::Registry().canvases;
    std::erase_if(canvases, [](const Handle<Canvas>& c) { return !c; });
    // Goes by index and rereads the size, as iterators would break if a layout changed the list.
    for (std::size_t i = 0; i < canvases.size(); ++i)
    {
        if (Canvas* c = canvases[i].Get())
        {
            c->UpdateLayout();
        }
    }
}

void Canvas::RootCanvases(std::vector<Canvas*>& out)
{
    out.clear();
    for (const Handle<Canvas>& h : Detail::Registry().canvases)
    {
        if (Canvas* c = h.Get(); c && c->IsActiveAndEnabled() && c->IsRootCanvas())
        {
            out.push_back(c);
        }
    }
    // Overlays come last whatever their sorting order: an overlay at 0 follows a camera canvas at
    // 5. Within each group the sorting order decides, then the enable order.
    const auto before = [](const Canvas* a, const Canvas* b)
    {
        if (IsOverlay(*a) != IsOverlay(*b))
        {
            return !IsOverlay(*a);
        }
        if (a->m_sortingOrder != b->m_sortingOrder)
        {
            return a->m_sortingOrder < b->m_sortingOrder;
        }
        return a->m_enableOrder < b->m_enableOrder;
    };
    // An insertion sort: a handful of canvases, and no buffer to allocate each frame.
    for (std::size_t i = 1; i < out.size(); ++i)
    {
        for (std::size_t j = i; j > 0 && before(out[j], out[j - 1]); --j)
        {
            std::swap(out[j], out[j - 1]);
        }
    }
}

void Canvas::OnCreated()
{
    Detail::EnsureRuntime();
    RectOf(GetSceneObject());
}

void Canvas::OnEnabled()
{
    auto& registry = Detail::Registry();
    // Taken anew on every enable, so a canvas switched off and on moves behind its equals in
    // sorting order.
    m_enableOrder = registry.nextEnableOrder++;
    if (std::find(registry.canvases.begin(), registry.canvases.end(), Handle<Canvas>(this)) ==
        registry.canvases.end())
    {
        registry.canvases.emplace_back(this);
    }
    UpdateLayout();
}

void Canvas::OnDisabled()
{
    std::erase(Detail::Registry().canvases, Handle<Canvas>(this));
}

} // namespace Platform::UI

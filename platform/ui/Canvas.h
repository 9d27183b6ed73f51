#pragma once
// The root of a UI tree. Screen-space canvases size their RectTransform to the screen (or to the
// camera's pixel rect) divided by the scale factor, so layout happens in canvas units while
// drawing and input work in pixels. Overlay canvases live in screen pixels: world x, y of their
// elements are pixels from the bottom-left. World-space canvases are placed by their Transform.
//
// Pointer order: overlay canvases above the others, a higher sort order above a lower one (ties:
// the canvas enabled later on top); within a canvas, later siblings above earlier ones. A canvas
// nested in another is part of its parent's tree.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace Platform
{
class Camera;
class SceneObject;
} // namespace Platform

namespace Platform::UI
{

class RectTransform;

enum class RenderMode
{
    ScreenSpaceOverlay,
    ScreenSpaceCamera,
    WorldSpace,
};

struct CanvasValues
{
    static constexpr float DEFAULT_PLANE_DISTANCE = 100.0f;
    static constexpr float DEFAULT_REFERENCE_PIXELS_PER_UNIT = 100.0f;
    RenderMode m_renderMode{RenderMode::ScreenSpaceOverlay};
    int m_sortingOrder{0};
    Handle<Camera> m_worldCamera;
    float m_planeDistance{DEFAULT_PLANE_DISTANCE};
    float m_scaleFactor{1.0f};
    float m_referencePixelsPerUnit{DEFAULT_REFERENCE_PIXELS_PER_UNIT};
    int m_enableOrder{0};

    friend bool operator==(const CanvasValues&, const CanvasValues&) = default;
};

class Canvas final : public Behaviour, private CanvasValues
{
public:
    using CanvasValues::DEFAULT_PLANE_DISTANCE;
    using CanvasValues::DEFAULT_REFERENCE_PIXELS_PER_UNIT;
    Canvas() = default;
    Canvas(const Canvas& other) : Behaviour(other), CanvasValues(other) {}

    RenderMode GetRenderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode);
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    // The camera of a screen-space camera canvas (without one it behaves as an overlay), or the
    // event camera of a world-space canvas (the main camera when unset).
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    // Distance in front of the camera of a screen-space camera canvas.
    float PlaneDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float distance);

    // Pixels per canvas unit: the scaler's when there is one, else the value set (1).
    float ScaleFactor() const;
    void SetScaleFactor(float factor);
    float ReferencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { m_referencePixelsPerUnit = value; }

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // The camera pointers are cast through: nullptr for overlay canvases.
    const Camera* EventCamera() const;
    // The event camera of the root canvas above an object (nullptr: overlay, or no canvas).
    static const Camera* EventCameraOf(const SceneObject& object);
    // Lower numbers are drawn first; equal orders in the order the canvases were enabled.
    int EnableOrder() const { return m_enableOrder; }

    // Sizes and places the root rect from the screen now (the runtime does it every frame).
    void UpdateLayout();
    static void ForceUpdateCanvases();
    // Enabled root canvases, bottom first (the order the front end draws them in).
    static void RootCanvases(std::vector<Canvas*>& out);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend struct Platform::DesignerAccess;
};

} // namespace Platform::UI

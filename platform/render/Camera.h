#pragma once
// A camera component. It looks along its object's +z with +y up; scale on its object is ignored.
// Screen points are pixels from the bottom-left of the screen with z the distance in front of the
// camera (world units along its forward); viewport points are the same over the camera's own
// rectangle normalised to 0..1.
//
// Orthographic: size is half the view height in world units. Perspective: field of view is the
// full vertical angle in degrees. The aspect follows the camera's pixel rectangle unless set.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/math/Math.h"

namespace Platform
{

enum class CameraClearFlags
{
    Skybox,
    SolidColor,
    Depth,
    Nothing,
};

struct CameraValues
{
    static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 5.0f;
    static constexpr float DEFAULT_FIELD_OF_VIEW = 60.0f;
    static constexpr float DEFAULT_NEAR = 0.3f;
    static constexpr float DEFAULT_FAR = 1000.0f;
    bool m_orthographic{false};
    float m_orthographicSize{DEFAULT_ORTHOGRAPHIC_SIZE};
    float m_fieldOfView{DEFAULT_FIELD_OF_VIEW};
    float m_near{DEFAULT_NEAR};
    float m_far{DEFAULT_FAR};
    float m_depth{0.0f};
    CameraClearFlags m_clearFlags{CameraClearFlags::SolidColor};
    Color m_backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    int m_cullingMask{-1};
    Rect m_viewport{0.0f, 0.0f, 1.0f, 1.0f};
    float m_aspect{0.0f};

    friend bool operator==(const CameraValues&, const CameraValues&) = default;
};

class Camera final : public Behaviour, private CameraValues
{
public:
    using CameraValues::DEFAULT_FAR;
    using CameraValues::DEFAULT_FIELD_OF_VIEW;
    using CameraValues::DEFAULT_NEAR;
    using CameraValues::DEFAULT_ORTHOGRAPHIC_SIZE;
    Camera() = default;
    Camera(const Camera& other) : Behaviour(other), CameraValues(other) {}
    static constexpr std::string_view MAIN_CAMERA_TAG = "MainCamera";

    bool Orthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    float FieldOfView() const { return m_fieldOfView; }
    // Kept within (0, 179] degrees.
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return m_near; }
    void SetNearClipPlane(float distance) { m_near = distance; }
    float FarClipPlane() const { return m_far; }
    void SetFarClipPlane(float distance) { m_far = distance; }

    // Cameras draw in increasing depth: a higher depth is drawn later, on top.
    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    CameraClearFlags ClearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    Color BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color color) { m_backgroundColor = color; }
    // One bit per layer (0..31); all layers by default.
    int CullingMask() const { return m_cullingMask; }
    void SetCullingMask(int mask) { m_cullingMask = mask; }
    bool SeesLayer(int layer) const;

    // The part of the screen drawn to, normalised; read back clipped to 0..1.
    Rect ViewportRect() const;
    void SetViewportRect(Rect rect) { m_viewport = rect; }
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    // Width over height of the pixel rectangle, or the value set.
    float Aspect() const;
    void SetAspect(float aspect) { m_aspect = aspect; }
    void ResetAspect() { m_aspect = 0.0f; }

    // OpenGL-style clip space; the camera space of WorldToCameraMatrix looks down -z.
    Matrix4x4 ProjectionMatrix() const;
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point: away from the camera's position (perspective) or
    // along its forward (orthographic).
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // The first enabled camera (in the order they were enabled) on an object tagged "MainCamera".
    static Camera* Main();
    // Enabled cameras by depth (equal depths in the order they were enabled).
    static std::vector<Camera*> AllCameras();
    static void AllCameras(std::vector<Camera*>& out);
    static int AllCamerasCount();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Camera-space point (x right, y up, z forward) for a viewport point.
    Vector3 ViewportToCameraSpace(Vector3 viewport) const;

    friend struct Platform::DesignerAccess;
};

} // namespace Platform

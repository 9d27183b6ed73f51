#pragma once
// Circles a target: dragging (mouse button 0 or one finger) turns the camera round it, the wheel
// or a two-finger pinch moves it nearer or further. Runs after the frame hooks; the camera eases
// towards its goal and always looks at the target. Angles in degrees.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform
{
class Transform;
}

struct CameraOrbitValues
{
    // Designer values.
    float rotationSmooth{4.0f};
    float horizontalSpeed{1.0f};
    float verticalSpeed{12.0f};
    float verticalRotationMin{50.0f};
    float verticalRotationMax{100.0f};
    float minZoom{15.0f};
    float maxZoom{50.0f};
    float zoomSpeed{12.0f};
    float multitouchZoomSpeed{0.1f};
    Platform::Handle<Platform::Transform> target;
    // Kept for scene data; not read.
    int CamOcclusion{0};
    Platform::Vector3 followMask{};

    friend bool operator==(const CameraOrbitValues&, const CameraOrbitValues&) = default;
};

class CameraOrbit : public Platform::Behaviour, public CameraOrbitValues
{
public:
    CameraOrbit() = default;
    CameraOrbit(const CameraOrbit& other) : Platform::Behaviour(other), CameraOrbitValues(other) {}
    static constexpr float YAW_OFFSET_DEGREES = 45.0f;
    static constexpr float DRAG_SCALE = 3.6f;

    // 0 when v > 360, v + 360 when v < 0, else v.
    static float ClampAngle(float v);

    float Zoom() const { return _zoom; }
    float Yaw() const { return _horizontalRotationY; }
    float Pitch() const { return _verticalRotationX; }
    void SetYaw(float degrees) { _horizontalRotationY = degrees; }
    // The last goal of the camera.
    Platform::Vector3 CamMask() const { return camMask; }
    float HorizontalAxis() const { return m_horizontalAxis; }
    float VerticalAxis() const { return m_verticalAxis; }

    void OnStarted() override;
    void OnLateFrame() override;

    void PerformCameraMovement();
    void CalculateRotation();
    void CalculateZoom();

private:
    // This frame's drag as (yaw, pitch) change; false when the drag did not turn the camera.
    bool RotationDelta(Platform::Vector2& delta);
    // Shrinking distance between exactly two fingers, in pixels; 0 otherwise.
    static float PinchDelta();

    float _zoom{0.0f};
    float _horizontalRotationY{70.0f};
    float _verticalRotationX{55.0f};
    Platform::Vector3 camMask{};
    bool _wasMultitouch{false};
    Platform::Vector3 _mouseLastPos{};
    float m_horizontalAxis{0.0f};
    float m_verticalAxis{0.0f};
};

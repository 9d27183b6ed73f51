/*
 * Keeps a yaw, a pitch and a zoom, and derives the camera's goal from them each late frame.
 * Movement runs first, so it uses the angles and zoom worked out in the frame before; input read
 * in this frame shows in the next. Dragging feeds the angles, the wheel or a pinch feeds the zoom,
 * and a missing target stops only the movement.
 */
#include "helpers/CameraOrbit.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

using Platform::Input;
using Platform::Mathf;
using Platform::Time;
using Platform::Vector2;
using Platform::Vector3;

namespace
{
constexpr std::string_view SCROLL_AXIS = "Mouse ScrollWheel";
constexpr float FULL_TURN = 360.0f;
constexpr float TARGET_LIFT = 2.0f;
} // namespace

// Handles a single step past either end: -10 becomes 350, 365 becomes 0, and 360 itself stays.
float CameraOrbit::ClampAngle(float v)
{
    if (v > FULL_TURN)
    {
        return 0.0f;
    }
    if (v < 0.0f)
    {
        return v + FULL_TURN;
    }
    return v;
}

void CameraOrbit::OnStarted()
{
    if (const Platform::Transform* t = target.Get())
    {
        const Vector3 angles = t->EulerAngles();
        // The unturned offset used for movement, (1, 1, 1), already points 45 degrees round, so
        // that much is taken off the target's yaw.
        _horizontalRotationY = angles.y - YAW_OFFSET_DEGREES;
        _verticalRotationX = angles.x;
    }
}

void CameraOrbit::OnLateFrame()
{
    PerformCameraMovement();
    CalculateRotation();
    CalculateZoom();
}

void CameraOrbit::PerformCameraMovement()
{
    const Platform::Transform* t = target.Get();
    if (!t)
    {
        return;
    }
    // This vector is about 1.73 long, not 1, so the distance to the target is greater than the
    // zoom figure.
    const Vector3 d =
        Platform::Quaternion::Euler(_verticalRotationX, _horizontalRotationY, 0.0f) * Vector3::One();
    const Vector3 targetPosition = t->Position();
    camMask = targetPosition + Vector3(0.0f, TARGET_LIFT, 0.0f) - TARGET_LIFT * Vector3::Up() - d * _zoom;
    Platform::Transform& own = GetTransform();
    // Covers a share of the remaining way: at smoothing 4 and a 0.02 s frame, 8 percent. LookAt
    // follows so that it aims from the new position.
    own.SetPosition(Vector3::Lerp(own.Position(), camMask, Time::DeltaTime() * rotationSmooth));
    own.LookAt(targetPosition);
}

bool CameraOrbit::RotationDelta(Vector2& delta)
{
    const Vector3 pointer = Input::MousePosition();
    if (Input::GetMouseButtonDown(0))
    {
        // A press restarts the measurement, so the jump from the pointer's old place does not
        // count as a drag.
        _mouseLastPos = pointer;
    }
    bool changed = false;
    if (Input::TouchCount() <= 1 && Input::GetMouseButton(0))
    {
        if (!_wasMultitouch)
        {
            const Vector3 moved = pointer - _mouseLastPos;
            _mouseLastPos = pointer;
            // Sideways drag also grows with the zoom. At speed 1, zoom 20 and a 0.02 s frame, 10
            // pixels give 10 * 20 * 0.02 * 3.6 = 14.4 degrees.
            delta = Vector2(moved.x * horizontalSpeed * _zoom, moved.y * verticalSpeed) * Time::DeltaTime() *
                    DRAG_SCALE;
            changed = true;
        }
        else
        {
            // The first frame after a pinch: the finger left behind must not jerk the camera.
            _wasMultitouch = false;
        }
    }
    else
    {
        // Reached with no button held too, so a drag that follows an idle frame spends its first
        // frame clearing this flag.
        _wasMultitouch = true;
    }
    if (!changed)
    {
        // Keeps the last position current while nothing turns, so the next drag step starts from
        // here.
        _mouseLastPos = pointer;
        delta = Vector2::Zero();
    }
    return changed;
}

void CameraOrbit::CalculateRotation()
{
    m_horizontalAxis = 0.0f;
    m_verticalAxis = 0.0f;
    Vector2 delta;
    if (RotationDelta(delta))
    {
        m_horizontalAxis = delta.x;
        m_verticalAxis = delta.y;
    }
    _horizontalRotationY = ClampAngle(_horizontalRotationY + m_horizontalAxis);
    // The drag is subtracted, so a positive vertical drag lowers the pitch, within the designer's
    // limits.
    _verticalRotationX =
        Mathf::Clamp(_verticalRotationX - m_verticalAxis, verticalRotationMin, verticalRotationMax);
}

float CameraOrbit::PinchDelta()
{
    if (Input::TouchCount() != 2)
    {
        return 0.0f;
    }
    const Platform::Touch a = Input::GetTouch(0);
    const Platform::Touch b = Input::GetTouch(1);
    // Subtracting each finger's movement gives its earlier position. Fingers going from 100 to 80
    // pixels apart return 20, which moves the camera away.
    const float before = Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    const float now = Vector2::Distance(a.position, b.position);
    return before - now;
}

void CameraOrbit::CalculateZoom()
{
    float z = Input::GetAxis(SCROLL_AXIS) * zoomSpeed;
    // The pinch is read only when the wheel gives practically nothing, so the two never add up.
    if (Mathf::Abs(z) < Mathf::EPSILON)
    {
        z = PinchDelta() * multitouchZoomSpeed;
    }
    // The zoom starts at 0; the clamp brings it into range at the end of the first late frame.
    _zoom = Mathf::Clamp(_zoom + z, minZoom, maxZoom);
}

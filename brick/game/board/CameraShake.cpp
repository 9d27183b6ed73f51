/*
 * Adds a random, shrinking offset to the main camera's orthographic size. ShakeCamera loads the
 * strength and length and starts ShakeSequence, which takes one step a frame until the remaining
 * length is spent. Both work on the same fields, so a new call steers the routine already running.
 * OnStarted has to record the camera and its resting size first, because the routine's end and
 * OnDisabled both restore that size.
 */
#include "brick/game/board/CameraShake.h"

#include "platform/core/Random.h"
#include "platform/core/ResetHook.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace Talvor
{

void CameraShake::OnCreated()
{
    static const Platform::ResetHook s_reset{[] { s_instance.Reset(); }};
    s_instance = this;
}

void CameraShake::OnDestroyed()
{
    // A later instance may have taken the handle over in OnCreated, and it must stay registered.
    if (s_instance.Get() == this)
    {
        s_instance.Reset();
    }
}

void CameraShake::OnDisabled()
{
    if (!isRunning)
    {
        return;
    }
    StopAllRoutines();
    // The stopped routine can no longer clear this flag, and left set it would keep ShakeCamera
    // from starting another.
    isRunning = false;
    if (Platform::Camera* camera = m_camera.Get())
    {
        camera->SetOrthographicSize(m_defValue);
    }
}

void CameraShake::OnStarted()
{
    m_camera = Platform::Camera::Main();
    if (Platform::Camera* camera = m_camera.Get())
    {
        m_defValue = camera->OrthographicSize();
    }
    if (debugMode)
    {
        ShakeCamera();
    }
}

void CameraShake::ShakeCamera(float amount, float duration)
{
    shakeAmount = amount;
    startAmount = amount;
    shakeDuration = duration;
    startDuration = duration;
    if (!isRunning)
    {
        StartRoutine(ShakeSequence());
    }
}

void CameraShake::ShakeCamera()
{
    ShakeCamera(shakeAmount, shakeDuration);
}

void CameraShake::Shake(float amount, float duration)
{
    if (CameraShake* shake = Instance())
    {
        shake->ShakeCamera(amount, duration);
    }
}

Platform::Routine CameraShake::ShakeSequence()
{
    isRunning = true;
    while (true)
    {
        Platform::Camera* camera = m_camera.Get();
        if (shakeDuration <= END_DURATION)
        {
            if (camera)
            {
                camera->SetOrthographicSize(m_defValue);
            }
            isRunning = false;
            co_return;
        }
        const float jitter = Platform::Random::Range(0.0f, shakeAmount);
        shakePercentage = shakeDuration / startDuration;
        shakeAmount = shakePercentage * startAmount;
        // Takes off a share of what remains, not seconds: at 60 frames a second 0.015 loses a
        // sixtieth per frame and passes 0.01 after 25 frames, about 0.4 s.
        shakeDuration = Platform::Mathf::Lerp(shakeDuration, 0.0f, Platform::Time::DeltaTime());
        if (camera)
        {
            camera->SetOrthographicSize(m_defValue + jitter);
        }
        co_await Platform::NextFrame{};
    }
}

} // namespace Talvor

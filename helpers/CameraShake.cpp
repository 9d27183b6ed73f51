/*
 * Moves the target transform a little each frame towards a random point near its rest position.
 * The presets and OrderShake end in StartShake, which sets the power and the two times that
 * OnFrame then uses up. OnStarted has to record the rest position first, since OnFrame steers
 * towards it whether or not a shake runs.
 */
#include "helpers/CameraShake.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

using Platform::Vector3;

namespace
{
constexpr std::string_view DRAGON_BIG_INVOKE = "PlayDragonShakeBig";

// Uniform inside the unit ball, by rejection from the enclosing cube.
Vector3 RandomInsideUnitSphere()
{
    // The ball fills about 52% of the cube, so a point is found after about two draws on average.
    for (;;)
    {
        const Vector3 p(Platform::Random::Range(-1.0f, 1.0f), Platform::Random::Range(-1.0f, 1.0f),
                        Platform::Random::Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1.0f)
        {
            return p;
        }
    }
}
} // namespace

Platform::Transform& CameraShake::Target()
{
    Platform::Transform* t = camTransform.Get();
    return t ? *t : GetTransform();
}

void CameraShake::OnStarted()
{
    if (!camTransform)
    {
        camTransform = &GetTransform();
    }
    // A local position, so the shake stays relative to the parent.
    originalPos = Target().LocalPosition();
}

void CameraShake::OnPhysicsStep()
{
    _instance = this;
}

void CameraShake::OnFrame()
{
    const float dt = Platform::Time::DeltaTime();
    Platform::Transform& t = Target();
    // The test on _targetTime also keeps zero out of the division below.
    if (shakeTime <= 0.0f || _targetTime <= 0.0f)
    {
        shakeTime = 0.0f;
        isDoingBigShake = false;
        // Eases back instead of jumping: at 60 frames a second each frame covers 20/60, a third of
        // the remaining distance.
        t.SetLocalPosition(Vector3::Lerp(t.LocalPosition(), originalPos, dt * FOLLOW_RATE));
        return;
    }
    // The reach shrinks faster than the time left. With power 0.7 and 4 seconds it is 0.7 * 2 * 4
    // / 4 = 1.4 at the start, and 0.7 * 1 * 1 / 4 = 0.175 with one second left.
    const Vector3 offset =
        RandomInsideUnitSphere() * shakePower * Platform::Mathf::Sqrt(shakeTime) * shakeTime / _targetTime;
    t.SetLocalPosition(Vector3::Lerp(t.LocalPosition(), originalPos + offset, dt * FOLLOW_RATE));
    shakeTime -= dt * decreaseFactor;
}

void CameraShake::StartShake(float power, float time)
{
    shakePower = power;
    shakeTime = time;
    // Stays fixed while shakeTime counts down, so OnFrame can work out the share left.
    _targetTime = time;
}

void CameraShake::StartSmallShake(float power, float time)
{
    if (!isDoingBigShake)
    {
        StartShake(power, time);
    }
}

void CameraShake::StartBigShake(float power, float time)
{
    // Holds off StartSmallShake until OnFrame finds the time used up and clears it.
    isDoingBigShake = true;
    StartShake(power, time);
}

void CameraShake::OrderShake(float power, float time)
{
    // Leaves isDoingBigShake as it is, so this replaces even a big shake and the small presets
    // stay blocked if they were.
    StartShake(power, time);
}

void CameraShake::PlaySmallShake()
{
    StartSmallShake(smallShakePower, smallShakeDuration);
}

void CameraShake::PlayFeverShake()
{
    StartSmallShake(feverShakePower, feverShakeDuration);
}

void CameraShake::PlayPerfectShake()
{
    StartSmallShake(PERFECT_SHAKE_POWER, PERFECT_SHAKE_DURATION);
}

void CameraShake::PlayFailShake()
{
    StartBigShake(failShakePower, failShakeDuration);
}

void CameraShake::PlayDragonShakeSmall()
{
    StartBigShake(DRAGON_SMALL_POWER, DRAGON_SHAKE_DURATION);
}

void CameraShake::PlayDragonShakeMedium()
{
    StartBigShake(DRAGON_MEDIUM_POWER, DRAGON_SHAKE_DURATION);
}

void CameraShake::PlayDragonShakeBig()
{
    StartBigShake(DRAGON_BIG_POWER, DRAGON_BIG_DURATION);
}

void CameraShake::PlayDragonShake()
{
    PlayDragonShakeMedium();
    // The big shake overwrites the medium one, which has run 0.8 of its 4 seconds; at
    // decreaseFactor 1 the whole lasts about 2.8 seconds.
    Invoke(DRAGON_BIG_INVOKE, DRAGON_BIG_DELAY, [this] { PlayDragonShakeBig(); });
}

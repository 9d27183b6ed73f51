#pragma once
// Shakes the camera about its rest position with named presets. A shake fades as its time runs
// out (game time); "big" shakes (fail, dragon) cannot be interrupted by the small presets until
// they end. The instance that ran the latest physics step is the one GetInstance gives.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

namespace Platform
{
class Transform;
}

struct CameraShakeValues
{
    // Designer values. The camera moved: this object's own transform when empty.
    Platform::Handle<Platform::Transform> camTransform;
    float shakePower{0.7f};
    float decreaseFactor{1.0f};
    float smallShakePower{0.2f};
    float smallShakeDuration{0.1f};
    float feverShakePower{0.4f};
    float feverShakeDuration{0.4f};
    float failShakePower{0.5f};
    float failShakeDuration{0.5f};

    friend bool operator==(const CameraShakeValues&, const CameraShakeValues&) = default;
};

class CameraShake : public Platform::Behaviour, public CameraShakeValues
{
public:
    CameraShake() = default;
    CameraShake(const CameraShake& other) : Platform::Behaviour(other), CameraShakeValues(other) {}
    static constexpr float FOLLOW_RATE = 20.0f;
    static constexpr float PERFECT_SHAKE_POWER = 2.0f;
    static constexpr float PERFECT_SHAKE_DURATION = 0.73f;
    static constexpr float DRAGON_SMALL_POWER = 0.2f;
    static constexpr float DRAGON_MEDIUM_POWER = 0.7f;
    static constexpr float DRAGON_BIG_POWER = 1.0f;
    static constexpr float DRAGON_SHAKE_DURATION = 4.0f;
    static constexpr float DRAGON_BIG_DURATION = 2.0f;
    static constexpr float DRAGON_BIG_DELAY = 0.8f;

    // Empty before the first physics step.
    static CameraShake* GetInstance() { return _instance.Get(); }

    // `power` world units at the start, for `time` seconds.
    void OrderShake(float power, float time);
    void PlaySmallShake();
    void PlayFeverShake();
    void PlayPerfectShake();
    void PlayFailShake();
    void PlayDragonShakeSmall();
    void PlayDragonShakeMedium();
    void PlayDragonShakeBig();
    // Medium at once, big 0.8 s (game time) later.
    void PlayDragonShake();

    float ShakeTime() const { return shakeTime; }
    float TargetTime() const { return _targetTime; }
    bool IsDoingBigShake() const { return isDoingBigShake; }
    Platform::Vector3 OriginalPos() const { return originalPos; }

    void OnStarted() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void StartShake(float power, float time);
    // The small presets give way to a running big shake.
    void StartSmallShake(float power, float time);
    void StartBigShake(float power, float time);
    Platform::Transform& Target();

    static inline Platform::Handle<CameraShake> _instance;

    float shakeTime{0.0f};
    Platform::Vector3 originalPos{};
    float _targetTime{0.0f};
    bool isDoingBigShake{false};
};

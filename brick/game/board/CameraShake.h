#pragma once
// Makes the play view tremble when a row is blasted or a bomb cell explodes: the main camera's
// orthographic size jitters upwards (a zoom tremor) and dies down with the remaining duration.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/render/Camera.h"

namespace Talvor
{

struct CameraShakeValues
{
    // Shake once at start with the values below.
    bool debugMode{false};
    float shakeAmount{0.0f};
    float shakeDuration{0.0f};

    friend bool operator==(const CameraShakeValues&, const CameraShakeValues&) = default;
};

class CameraShake : public Platform::Behaviour, public CameraShakeValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.CameraShake";
    // The shake ends once the remaining measure falls to this.
    static constexpr float END_DURATION = 0.01f;
    // What every caller in the game asks for.
    static constexpr float ROW_BLAST_AMOUNT = 0.2f;
    static constexpr float ROW_BLAST_DURATION = 0.015f;

    // The live instance: set when created, cleared when destroyed.
    static CameraShake* Instance() { return s_instance.Get(); }

    CameraShake() = default;
    CameraShake(const CameraShake& other) : Behaviour(other), CameraShakeValues(other) {}

    // A call during a running shake restarts its strength and length in place.
    void ShakeCamera(float amount, float duration);
    void ShakeCamera();
    // Shakes the live instance, if there is one.
    static void Shake(float amount = ROW_BLAST_AMOUNT, float duration = ROW_BLAST_DURATION);

    bool IsRunning() const { return isRunning; }
    float DefaultSize() const { return m_defValue; }
    float ShakePercentage() const { return shakePercentage; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    // A routine stops with its object: the size goes back so nothing stays zoomed out.
    void OnDisabled() override;

private:
    Platform::Routine ShakeSequence();

    static inline Platform::Handle<CameraShake> s_instance;

    float shakePercentage{0.0f};
    float startAmount{0.0f};
    float startDuration{0.0f};
    bool isRunning{false};
    float m_defValue{0.0f};
    Platform::Handle<Platform::Camera> m_camera;
};

} // namespace Talvor

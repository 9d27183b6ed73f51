#pragma once
// A controller that plays one animator state forwards to open and backwards to close. It reports
// its activation end once the state's time reaches 1 and its deactivation end while the time sits
// at 0 (checked after every frame's updates), then switches the animator (and object) off.

#include <string>

#include "platform/render/Animator.h"
#include "uni/activation/ActivationControllerBase.h"

namespace UniActivation
{

struct ActivationController_Animator_PlayAndReverseValues
{
    static constexpr const char* DEFAULT_SPEED_PARAMETER = "speed";

    // Designer values.
    bool controlSceneObjectActivation{true};
    Platform::Handle<Platform::Animator> animator;
    // Plays the state the other way round: closed at its end, open at its start.
    bool reverse{false};
    float speed{1.0f};
    std::string speedParameterName{DEFAULT_SPEED_PARAMETER};
    // Empty: the animator's current state.
    std::string stateName;
    // Normalised time the state shows when the component is enabled.
    float enableTime{0.0f};
    bool firstPlay{true};

    friend bool operator==(const ActivationController_Animator_PlayAndReverseValues&,
                           const ActivationController_Animator_PlayAndReverseValues&) = default;
};

class ActivationController_Animator_PlayAndReverse : public ActivationControllerBase,
                                                     public ActivationController_Animator_PlayAndReverseValues
{
public:
    ActivationController_Animator_PlayAndReverse() = default;
    ActivationController_Animator_PlayAndReverse(const ActivationController_Animator_PlayAndReverse& other)
        : ActivationControllerBase(other), ActivationController_Animator_PlayAndReverseValues(other)
    {
    }

    // Both do nothing while the animator is not initialised.
    void Play() { PlayDirection(1.0f); }
    void PlayReverse() { PlayDirection(-1.0f); }
    // How far open, 0 to 1.
    float CurrentNormalizedTime() const;

    void OnEnabled() override;
    void OnLateFrame() override;

protected:
    void OnActiveChange() override;
    void OnDeactivationEnd() override;

private:
    // The current state's time on layer 0, clamped to 0..1; 0 without an initialised animator.
    float RawNormalizedTime() const;
    void PlayDirection(float direction);
    void ApplyActiveToAnimatorAndObject();
};

} // namespace UniActivation

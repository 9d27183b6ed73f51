/*
 * Moves one animator state both ways through the sign of a speed parameter, which the state's
 * playback is expected to follow. OnActiveChange starts the movement, OnLateFrame compares the
 * time with the two ends and reports them, and OnDeactivationEnd switches things off. `reverse` is
 * applied both to the direction played and to the time read, so the end checks can treat 0 as
 * closed and 1 as open.
 */
#include "uni/activation/ActivationController_Animator_PlayAndReverse.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace UniActivation
{

namespace
{
constexpr int BASE_LAYER = 0;

bool Ready(const Platform::Animator* animator)
{
    return animator && animator->IsInitialized();
}
} // namespace

float ActivationController_Animator_PlayAndReverse::RawNormalizedTime() const
{
    const Platform::Animator* playing = animator.Get();
    if (!Ready(playing))
    {
        return 0.0f;
    }
    // The state's time can run past its ends, so it is clamped to serve both as a restart point
    // and in the end checks.
    return std::clamp(playing->GetCurrentStateInfo(BASE_LAYER).normalizedTime, 0.0f, 1.0f);
}

float ActivationController_Animator_PlayAndReverse::CurrentNormalizedTime() const
{
    const float raw = RawNormalizedTime();
    // A reversed state at raw time 0.25 counts as 0.75 open.
    return reverse ? 1.0f - raw : raw;
}

void ActivationController_Animator_PlayAndReverse::PlayDirection(float direction)
{
    if (!Ready(animator.Get()))
    {
        return;
    }
    if (reverse)
    {
        direction = -direction;
    }
    // Later plays go on from the time reached, so a change of direction halfway does not jump.
    float start = RawNormalizedTime();
    if (firstPlay)
    {
        // The direction is already flipped here: opening a reversed controller gives -1 and starts
        // at 1, its closed end.
        start = direction > 0.0f ? 0.0f : 1.0f;
        firstPlay = false;
    }
    Platform::Animator& playing = *animator;
    if (stateName.empty())
    {
        playing.Play(playing.GetCurrentStateInfo(BASE_LAYER).fullPathHash, BASE_LAYER, start);
    }
    else
    {
        playing.Play(stateName, BASE_LAYER, start);
    }
    playing.SetFloat(speedParameterName, direction * speed);
}

void ActivationController_Animator_PlayAndReverse::ApplyActiveToAnimatorAndObject()
{
    if (Platform::Animator* playing = animator.Get())
    {
        playing->SetEnabled(Active());
    }
    if (Active() && controlSceneObjectActivation)
    {
        GetSceneObject().SetActive(true);
    }
}

void ActivationController_Animator_PlayAndReverse::OnActiveChange()
{
    if (Active())
    {
        // Must come before Play, which gives up on an uninitialised animator; activating the
        // object can also run OnEnabled, which sets firstPlay again.
        ApplyActiveToAnimatorAndObject();
        Play();
    }
    else
    {
        PlayReverse();
    }
}

void ActivationController_Animator_PlayAndReverse::OnEnabled()
{
    if (Platform::Animator* playing = animator.Get(); Ready(playing))
    {
        playing->Play(playing->GetCurrentStateInfo(BASE_LAYER).fullPathHash, BASE_LAYER, enableTime);
        playing->SetFloat(speedParameterName, 0.0f);
        // The zero-length update shows the pose at enableTime without advancing it.
        playing->Update(0.0f);
    }
    firstPlay = true;
    ApplyActiveToAnimatorAndObject();
}

void ActivationController_Animator_PlayAndReverse::OnLateFrame()
{
    // Reported again on every such frame; a hub counts only the first.
    if (!Active() && CurrentNormalizedTime() <= 0.0f)
    {
        NotifyRuntimeDeactivationEnd();
    }
    if (ActivationInProgress() && CurrentNormalizedTime() >= 1.0f)
    {
        NotifyRuntimeActivationEnd();
    }
}

void ActivationController_Animator_PlayAndReverse::OnDeactivationEnd()
{
    if (Platform::Animator* playing = animator.Get())
    {
        playing->SetEnabled(false);
    }
    if (controlSceneObjectActivation)
    {
        GetSceneObject().SetActive(false);
    }
}

} // namespace UniActivation

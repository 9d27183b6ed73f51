/*
 * Runs the on/off state shared by the controllers. SetActive either applies a request at once or
 * parks it in m_pending behind a delayed call; both ways end in TakeEffect, which stores the
 * state, calls the derived hook and then raises the event. The end of a transition comes back
 * through one of the two Notify methods, which also run the hook before the event.
 */
#include "uni/activation/ActivationControllerBase.h"

#include <string_view>

#include "uni/activation/ActivationControllerHub.h"

namespace UniActivation
{

namespace
{
// The delayed call's name; one change at a time is ever pending.
constexpr std::string_view DELAYED_CHANGE = "ActivationControllerBase.DelayedChange";
} // namespace

ActivationControllerHub* ActivationControllerBase::GetActivationControllerHub() const
{
    return activationControllerHub.Get();
}

void ActivationControllerBase::SetActivationControllerHub(ActivationControllerHub* hub)
{
    activationControllerHub = hub;
}

void ActivationControllerBase::OnCreated()
{
    OnAwake();
    // Passing the stored state back in still takes effect, because firstActive lets the first
    // request through even when nothing differs.
    SetActive(active);
}

void ActivationControllerBase::SetActive(bool value)
{
    // With active false and true pending, a request for false is no repeat: it must get through to
    // cancel the delayed change.
    const bool overturnsPending = m_pending && *m_pending != value;
    if (!firstActive && value == active && !overturnsPending)
    {
        return;
    }
    firstActive = false;
    CancelPending();
    if (value == active && overturnsPending)
    {
        // The state already is what was asked last: the earlier request is simply dropped.
        return;
    }
    const float delay = value ? activeDelay : deactiveDelay;
    if (delay <= 0.0f)
    {
        TakeEffect(value);
        return;
    }
    // Asking again for the pending state also ends up here, so its delay starts over.
    m_pending = value;
    Invoke(DELAYED_CHANGE, delay,
           [this, value]
           {
               // Cleared before the change, so a SetActive call made from a hook or listener does
               // not take this one for still pending.
               m_pending.reset();
               TakeEffect(value);
           });
}

void ActivationControllerBase::CancelPending()
{
    if (m_pending)
    {
        m_pending.reset();
        CancelInvoke(DELAYED_CHANGE);
    }
}

void ActivationControllerBase::TakeEffect(bool value)
{
    if (value)
    {
        // Set before the hook runs, so a kind that finishes opening inside it can clear the flag
        // again.
        activationInProgress = true;
    }
    active = value;
    OnActiveChange();
    onActiveChange.Invoke(*this);
}

void ActivationControllerBase::NotifyRuntimeActivationEnd()
{
    activationInProgress = false;
    OnActivationEnd();
    onActivationEnd.Invoke(*this);
}

void ActivationControllerBase::NotifyRuntimeDeactivationEnd()
{
    if (ActivationControllerHub* hub = activationControllerHub.Get())
    {
        hub->NotifyChildDeactivationEnd(*this);
    }
    OnDeactivationEnd();
    onDeactivationEnd.Invoke(*this);
}

} // namespace UniActivation

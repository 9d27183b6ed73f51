#pragma once
// Something that switches on and off through a transition: an optional delay (scaled game time),
// then the derived kind's change, whose end it reports. A controller may belong to a hub that
// waits for the deactivation ends of all its children.

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace UniActivation
{

class ActivationControllerHub;

struct ActivationControllerBaseValues
{
    // Designer values: the initial state, and the seconds before an activation or deactivation
    // takes effect (at most 0: at once).
    bool active{false};
    float activeDelay{0.0f};
    float deactiveDelay{0.0f};

    friend bool operator==(const ActivationControllerBaseValues&,
                           const ActivationControllerBaseValues&) = default;
};

class ActivationControllerBase : public Platform::Behaviour, public ActivationControllerBaseValues
{
public:
    Platform::Event<ActivationControllerBase&> onActiveChange;
    Platform::Event<ActivationControllerBase&> onDeactivationEnd;
    Platform::Event<ActivationControllerBase&> onActivationEnd;

    ActivationControllerBase() = default;
    // A copy keeps the settings; it starts over (first request always runs, no hub, no listeners).
    ActivationControllerBase(const ActivationControllerBase& other)
        : Platform::Behaviour(other), ActivationControllerBaseValues(other)
    {
    }

    bool Active() const { return active; }
    // Starts an activation or deactivation. The same state again is ignored (except the very first
    // request). The latest request wins: it cancels a pending delayed change of either direction.
    void SetActive(bool value);
    // Set when an activation takes effect, cleared when its end is reported.
    bool ActivationInProgress() const { return activationInProgress; }
    // Whether a delayed change is waiting, and its direction.
    std::optional<bool> PendingChange() const { return m_pending; }

    ActivationControllerHub* GetActivationControllerHub() const;
    void SetActivationControllerHub(ActivationControllerHub* hub);

    void NotifyRuntimeActivationEnd();
    // Tells the hub first (so completion climbs through nested hubs), then this controller.
    void NotifyRuntimeDeactivationEnd();

    void OnCreated() override;

protected:
    // Called when a change takes effect; `active` already holds the new state.
    virtual void OnActiveChange() = 0;
    virtual void OnActivationEnd() {}
    virtual void OnDeactivationEnd() {}
    // The creation step of derived kinds, before the initial state is applied.
    virtual void OnAwake() {}

    bool activationInProgress{false};
    bool firstActive{true};
    Platform::Handle<ActivationControllerHub> activationControllerHub;

private:
    void CancelPending();
    void TakeEffect(bool value);

    std::optional<bool> m_pending;
};

} // namespace UniActivation

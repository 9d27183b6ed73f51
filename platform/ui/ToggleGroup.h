#pragma once
// Keeps at most one of its toggles on (exactly one unless switching off is allowed).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/core/Object.h"

namespace Platform::UI
{

class Toggle;

struct ToggleGroupValues
{
    bool m_allowSwitchOff{false};

    friend bool operator==(const ToggleGroupValues&, const ToggleGroupValues&) = default;
};

class ToggleGroup final : public Behaviour, private ToggleGroupValues
{
public:
    ToggleGroup() = default;
    // Settings only: the copy's toggles register themselves.
    ToggleGroup(const ToggleGroup& other) : Behaviour(other), ToggleGroupValues(other) {}

    bool AllowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* FirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    // None on while that is not allowed: the first toggle goes on; more than one on: only the
    // first stays on.
    void EnsureValidState();

    // Toggles register while they are enabled in the group.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns the group's other toggles off.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);

    void OnStarted() override;

private:
    void Prune();

    std::vector<Handle<Toggle>> m_toggles;

    friend struct Platform::DesignerAccess;
};

} // namespace Platform::UI

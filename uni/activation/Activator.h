#pragma once
// Switches parts of a scene as a whole: selecting an index switches that group on and every other
// group off, keeping on what the selected group shares. Setting the index already selected does
// not re-apply it, so the scene must be authored in the state of its initial index.

#include <vector>

#include "platform/core/Component.h"
#include "uni/activation/ActivationGroup.h"

namespace UniActivation
{

struct ActivatorValues
{
    // Designer values. While animateIndex is set, the selection follows the floor of animatedIndex
    // (which an animation drives).
    int selectedIndex{0};
    bool animateIndex{false};
    float animatedIndex{0.0f};
    std::vector<ActivationGroup> activationGroups;

    friend bool operator==(const ActivatorValues&, const ActivatorValues&) = default;
};

class Activator : public Platform::Behaviour, public ActivatorValues
{
public:
    Activator() = default;
    Activator(const Activator& other) : Platform::Behaviour(other), ActivatorValues(other) {}

    int SelectedIndex() const { return selectedIndex; }
    // Clamped to the group list; applied only when it differs from the stored index.
    void SetSelectedIndex(int index);
    // Applies the stored index.
    void UpdateActivation();
    // Switches the group at that index on and touches no other; outside the list: ignored.
    void ForceActive(int index);
    // Switches every group off, then applies the stored index.
    void ForceReset();
    // Follows the animated index now.
    void ForceUpdate() { UpdateAnimatedActivation(); }

    void OnCreated() override;
    void OnStarted() override;
    void OnLateFrame() override;

private:
    void UpdateActivation(int index);
    void UpdateAnimatedActivation();
    int ClampToGroups(int index) const;
};

} // namespace UniActivation

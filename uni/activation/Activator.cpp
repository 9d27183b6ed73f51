/*
 * Keeps one of several groups selected by index. SetSelectedIndex clamps the index and drops a
 * repeat; UpdateActivation then turns the chosen group on before the others go off, and hands it
 * to them so that shared members stay on. An animated index is pushed through the same path on
 * creation, on start and in each late frame.
 */
#include "uni/activation/Activator.h"

#include <algorithm>
#include <cmath>

namespace UniActivation
{

int Activator::ClampToGroups(int index) const
{
    const int last = static_cast<int>(activationGroups.size()) - 1;
    // With no groups last is -1, and the outer max lifts the result to 0.
    return std::max(0, std::min(index, last));
}

void Activator::SetSelectedIndex(int index)
{
    const int clamped = ClampToGroups(index);
    if (clamped == selectedIndex)
    {
        return;
    }
    selectedIndex = clamped;
    UpdateActivation(selectedIndex);
}

void Activator::UpdateActivation()
{
    UpdateActivation(selectedIndex);
}

void Activator::UpdateActivation(int index)
{
    const int count = static_cast<int>(activationGroups.size());
    const ActivationGroup* selected = nullptr;
    // The clamped index 0 of an empty list fails this test, so no group is read.
    if (index >= 0 && index < count)
    {
        selected = &activationGroups[static_cast<std::size_t>(index)];
        selected->Activate(true, nullptr);
    }
    for (int i = 0; i < count; ++i)
    {
        if (i != selectedIndex)
        {
            activationGroups[static_cast<std::size_t>(i)].Activate(false, selected);
        }
    }
}

void Activator::ForceActive(int index)
{
    if (index >= 0 && index < static_cast<int>(activationGroups.size()))
    {
        activationGroups[static_cast<std::size_t>(index)].Activate(true, nullptr);
    }
}

void Activator::ForceReset()
{
    for (const ActivationGroup& group : activationGroups)
    {
        // With no selected group passed, shared members go off too, and the selected ones are then
        // switched on afresh.
        group.Activate(false, nullptr);
    }
    UpdateActivation(selectedIndex);
}

void Activator::UpdateAnimatedActivation()
{
    if (animateIndex)
    {
        // Values from 1.0 up to just below 2.0 all select group 1.
        SetSelectedIndex(static_cast<int>(std::floor(animatedIndex)));
    }
}

void Activator::OnCreated()
{
    // Corrects the stored index without switching a group; that follows here only if the animated
    // index differs from it.
    selectedIndex = ClampToGroups(selectedIndex);
    UpdateAnimatedActivation();
}

void Activator::OnStarted()
{
    UpdateAnimatedActivation();
}

void Activator::OnLateFrame()
{
    UpdateAnimatedActivation();
}

} // namespace UniActivation

/*
 * Keeps a list of controller handles that registration appends to and marks as unsorted. The next
 * frame drops dead handles, sorts if the mark is set, then updates the controllers from a copy.
 * The static entry points work on the instance claimed at creation, so registering before that
 * returns false.
 */
#include "uni/touch/TouchControllerScheduler.h"

#include <algorithm>

#include "uni/SingletonClaim.h"
#include "uni/touch/TouchButtonController.h"

namespace UniButton
{

void TouchControllerScheduler::OnCreated()
{
    Uni::ClaimSingleton(ms_oInstance, *this);
}

bool TouchControllerScheduler::TryToRegister(TouchButtonController* controller)
{
    if (!ms_oInstance || controller == nullptr)
    {
        return false;
    }
    // Each call adds an entry without looking for an earlier one, while TryToUnregister removes a
    // single entry, so calls should come in pairs.
    ms_oInstance->touchControllersSortedByPriorities.emplace_back(controller);
    ms_oInstance->isSortingDirty = true;
    return true;
}

bool TouchControllerScheduler::TryToUnregister(TouchButtonController* controller)
{
    if (!ms_oInstance || controller == nullptr)
    {
        return false;
    }
    auto& list = ms_oInstance->touchControllersSortedByPriorities;
    const auto found = std::find_if(list.begin(), list.end(),
                                    [controller](const auto& entry) { return entry.Get() == controller; });
    // Erasing keeps the remaining order, so no new sort is needed. A controller that was not
    // listed still gives true.
    if (found != list.end())
    {
        list.erase(found);
    }
    return true;
}

void TouchControllerScheduler::OnUpdateSorting(TouchButtonController* controller)
{
    if (ms_oInstance && controller != nullptr)
    {
        ms_oInstance->isSortingDirty = true;
    }
}

int TouchControllerScheduler::CompareTouchController(const TouchButtonController& a,
                                                     const TouchButtonController& b)
{
    // The layer decides and the order only breaks ties: layer 2, order 0 gives -1 against layer 1,
    // order 9.
    if (a.TouchSortingLayerID() != b.TouchSortingLayerID())
    {
        return a.TouchSortingLayerID() > b.TouchSortingLayerID() ? -1 : 1;
    }
    if (a.TouchSortingOrder() != b.TouchSortingOrder())
    {
        return a.TouchSortingOrder() > b.TouchSortingOrder() ? -1 : 1;
    }
    return 0;
}

bool TouchControllerScheduler::IsRegistered(const TouchButtonController& controller) const
{
    return std::any_of(touchControllersSortedByPriorities.begin(), touchControllersSortedByPriorities.end(),
                       [&controller](const auto& entry) { return entry.Get() == &controller; });
}

void TouchControllerScheduler::OnFrame()
{
    auto& list = touchControllersSortedByPriorities;
    // Controllers destroyed without unregistering (an immediate destroy of a whole tree) are dropped.
    std::erase_if(list, [](const auto& entry) { return !entry; });
    // Must follow the removal of dead handles, since the comparison dereferences both entries.
    if (isSortingDirty)
    {
        std::sort(list.begin(), list.end(),
                  [](const auto& a, const auto& b) { return CompareTouchController(*a, *b) < 0; });
        isSortingDirty = false;
    }
    // Walked from a local list: an update may destroy this scheduler at once.
    std::vector<Platform::Handle<TouchButtonController>> pass;
    // Borrows the member's storage so its capacity is reused from frame to frame.
    pass.swap(m_pass);
    pass.assign(list.begin(), list.end());
    const Platform::Handle<TouchControllerScheduler> self(this);
    for (const Platform::Handle<TouchButtonController>& controller : pass)
    {
        if (!self)
        {
            return;
        }
        // The live list is searched again because an earlier update in this pass may have
        // unregistered this controller.
        if (controller && controller->IsActiveAndEnabled() && IsRegistered(*controller))
        {
            controller->UpdateController();
        }
    }
    // The last update may also have destroyed the scheduler, so members are touched only after
    // this check.
    if (self)
    {
        pass.clear();
        m_pass.swap(pass);
    }
}

} // namespace UniButton

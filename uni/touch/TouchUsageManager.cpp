/*
 * Records the controllers on each finger in two tables: every use goes into the first, and
 * exclusive uses into the second as well. Stopping clears the controller from both, so callers
 * need not remember how the use began. Cancelling walks the first table, so it reaches shared and
 * exclusive users alike.
 */
#include "uni/touch/TouchUsageManager.h"

#include "uni/SingletonClaim.h"
#include "uni/touch/TouchButtonController.h"

namespace UniButton
{

void TouchUsageManager::OnCreated()
{
    Uni::ClaimSingleton(ms_oInstance, *this);
}

bool TouchUsageManager::IsTouchUsedExclusively(int finger)
{
    return ms_oInstance && ms_oInstance->usedExclusivelyTouches.GetValues(finger) != nullptr;
}

void TouchUsageManager::StartUseTouch(int finger, TouchButtonController& controller, bool exclusive)
{
    if (!ms_oInstance)
    {
        return;
    }
    ms_oInstance->usedTouches.Add(finger, &controller);
    if (exclusive)
    {
        ms_oInstance->usedExclusivelyTouches.Add(finger, &controller);
    }
}

void TouchUsageManager::StopUseTouch(int finger, TouchButtonController& controller)
{
    if (!ms_oInstance)
    {
        return;
    }
    ms_oInstance->usedTouches.Remove(finger, &controller);
    ms_oInstance->usedExclusivelyTouches.Remove(finger, &controller);
}

void TouchUsageManager::CancelOtherUsedTouches(int finger, const TouchButtonController& caller,
                                               bool greaterOrderOnly)
{
    if (!ms_oInstance)
    {
        return;
    }
    const TouchUsers::ValueSet* users = ms_oInstance->usedTouches.GetValues(finger);
    if (users == nullptr)
    {
        return;
    }
    // A cancellation can reach this registry again (through a button's listeners), so the list
    // being walked is a local one.
    std::vector<Platform::Handle<TouchButtonController>> cancelling;
    // Takes over the member's storage to reuse its capacity; a nested call finds the member empty
    // and fills its own list.
    cancelling.swap(ms_oInstance->m_cancelling);
    cancelling.assign(users->begin(), users->end());
    for (const Platform::Handle<TouchButtonController>& user : cancelling)
    {
        // An earlier cancellation in this loop may have destroyed this user, so the handle is
        // tested before use.
        if (!user || user.Get() == &caller)
        {
            continue;
        }
        if (!greaterOrderOnly || user->TouchSortingOrder() > caller.TouchSortingOrder())
        {
            user->CancelTouch();
        }
    }
    cancelling.clear();
    // Listeners may have destroyed the registry, so the storage is handed back only if it still
    // lives.
    if (ms_oInstance)
    {
        ms_oInstance->m_cancelling.swap(cancelling);
    }
}

} // namespace UniButton

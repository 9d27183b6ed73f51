#pragma once
// Which controllers use which finger, and which of them hold it exclusively. Finger ids and mouse
// button indices share one index space (finger 0 and mouse button 0 are the same entry). Every
// entry point does nothing (or answers false) while no registry lives.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "uni/touch/MultiValueDictionary.h"

namespace UniButton
{

class TouchButtonController;

// Two handles are the same user when they name the same object, alive or not.
struct SameController
{
    bool operator()(const Platform::Handle<TouchButtonController>& a,
                    const Platform::Handle<TouchButtonController>& b) const
    {
        return a.Id() == b.Id();
    }
};

using TouchUsers = MultiValueDictionary<int, Platform::Handle<TouchButtonController>,
                                        std::hash<Platform::Handle<TouchButtonController>>, SameController>;

class TouchUsageManager : public Platform::Component
{
public:
    TouchUsers usedTouches;
    TouchUsers usedExclusivelyTouches;

    static inline Platform::Handle<TouchUsageManager> ms_oInstance;

    static bool IsTouchUsedExclusively(int finger);
    static void StartUseTouch(int finger, TouchButtonController& controller, bool exclusive);
    static void StopUseTouch(int finger, TouchButtonController& controller);
    // Cancels the finger's other users; with greaterOrderOnly only those whose sorting order is
    // strictly above the caller's (layers are not compared).
    static void CancelOtherUsedTouches(int finger, const TouchButtonController& caller,
                                       bool greaterOrderOnly);

    TouchUsageManager() = default;
    // A copy starts with no finger in use.
    TouchUsageManager(const TouchUsageManager& other) : Component(other) {}

    void OnCreated() override;

private:
    // The users being cancelled: each cancellation changes the live set.
    std::vector<Platform::Handle<TouchButtonController>> m_cancelling;
};

} // namespace UniButton

#pragma once
// Updates the registered touch controllers once a frame in priority order (higher touch layer
// first, then higher sorting order), so the controller on top gets the first chance at a touch
// that begins this frame.
//
// A pass walks a copy of the list: a controller registered during a pass waits for the next one,
// and one unregistered (or destroyed) during a pass is not updated after that point. Controllers
// that are disabled or on inactive objects are skipped.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace UniButton
{

class TouchButtonController;

class TouchControllerScheduler : public Platform::Behaviour
{
public:
    std::vector<Platform::Handle<TouchButtonController>> touchControllersSortedByPriorities;
    bool isSortingDirty{false};

    static inline Platform::Handle<TouchControllerScheduler> ms_oInstance;

    // False (and nothing registered) while no scheduler lives.
    static bool TryToRegister(TouchButtonController* controller);
    static bool TryToUnregister(TouchButtonController* controller);
    // A controller's priority changed.
    static void OnUpdateSorting(TouchButtonController* controller);
    // Negative when a goes before b.
    static int CompareTouchController(const TouchButtonController& a, const TouchButtonController& b);

    TouchControllerScheduler() = default;
    // A copy starts with no controller registered.
    TouchControllerScheduler(const TouchControllerScheduler& other) : Behaviour(other) {}

    void OnCreated() override;
    void OnFrame() override;

private:
    bool IsRegistered(const TouchButtonController& controller) const;

    std::vector<Platform::Handle<TouchButtonController>> m_pass;
};

} // namespace UniButton

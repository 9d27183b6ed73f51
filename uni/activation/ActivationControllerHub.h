#pragma once
// A controller that switches its children with it and, when going off, waits for every child's
// deactivation end before it reports its own (and switches its object off).

#include <vector>

#include "uni/activation/ActivationControllerBase.h"

namespace UniActivation
{

struct ActivationControllerHubValues
{
    // Designer values.
    bool controlSceneObjectActivation{true};
    std::vector<Platform::Handle<ActivationControllerBase>> controllers;

    friend bool operator==(const ActivationControllerHubValues&,
                           const ActivationControllerHubValues&) = default;
};

class ActivationControllerHub : public ActivationControllerBase, public ActivationControllerHubValues
{
public:
    // Children switched by the last change; while going off, those whose end has not come yet.
    int activatedChildrenCount{0};

    ActivationControllerHub() = default;
    ActivationControllerHub(const ActivationControllerHub& other)
        : ActivationControllerBase(other), ActivationControllerHubValues(other)
    {
    }

    // A child's deactivation end. Only the first end of each child switched off by this hub's
    // current deactivation counts; the hub completes once, when the last of them has come.
    void NotifyChildDeactivationEnd(ActivationControllerBase& child);

protected:
    void OnAwake() override;
    void OnActiveChange() override;
    void OnDeactivationEnd() override;

private:
    // Children whose deactivation end this hub still waits for.
    std::vector<Platform::Handle<ActivationControllerBase>> m_awaiting;
    bool m_waiting{false};
};

} // namespace UniActivation

#pragma once
// Follows a master controller: shown at once when activated; when deactivated while the master is
// still opening, it stays until the master's activation end and then takes its own state.

#include "platform/core/Event.h"
#include "uni/activation/ActivationControllerBase.h"

namespace UniActivation
{

struct ActivationController_Animator_SlaveValues
{
    Platform::Handle<ActivationControllerBase> master;

    friend bool operator==(const ActivationController_Animator_SlaveValues&,
                           const ActivationController_Animator_SlaveValues&) = default;
};

class ActivationController_Animator_Slave : public ActivationControllerBase,
                                            public ActivationController_Animator_SlaveValues
{
public:
    ActivationController_Animator_Slave() = default;
    ActivationController_Animator_Slave(const ActivationController_Animator_Slave& other)
        : ActivationControllerBase(other), ActivationController_Animator_SlaveValues(other)
    {
    }

    // Listens to the master; the initial state is not applied.
    void OnCreated() override;
    void OnDestroyed() override;

protected:
    void OnActiveChange() override;

private:
    void OnMasterActivationEnd();

    Platform::ListenerId m_masterListener{0};
};

} // namespace UniActivation

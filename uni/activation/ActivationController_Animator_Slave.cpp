/*
 * Shows its object at once but puts off hiding it while the master reports an activation in
 * progress. The listener added on creation then settles the object by the state held at that
 * moment, so a slave activated again in the meantime stays visible. The listener's id is kept for
 * its removal on destruction.
 */
#include "uni/activation/ActivationController_Animator_Slave.h"

#include "platform/core/SceneObject.h"

namespace UniActivation
{

void ActivationController_Animator_Slave::OnCreated()
{
    if (ActivationControllerBase* followed = master.Get())
    {
        m_masterListener = followed->onActivationEnd.Add(this, [this](ActivationControllerBase&)
                                                         { OnMasterActivationEnd(); });
    }
}

void ActivationController_Animator_Slave::OnDestroyed()
{
    if (ActivationControllerBase* followed = master.Get())
    {
        followed->onActivationEnd.Remove(m_masterListener);
    }
}

void ActivationController_Animator_Slave::OnActiveChange()
{
    if (Active())
    {
        GetSceneObject().SetActive(true);
        return;
    }
    if (const ActivationControllerBase* followed = master.Get(); followed && followed->ActivationInProgress())
    {
        return;
    }
    // Without a master, or with one that is not opening, there is nothing to wait for.
    GetSceneObject().SetActive(false);
}

void ActivationController_Animator_Slave::OnMasterActivationEnd()
{
    GetSceneObject().SetActive(Active());
}

} // namespace UniActivation

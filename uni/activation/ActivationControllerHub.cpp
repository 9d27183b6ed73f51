#include "uni/activation/ActivationControllerHub.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace UniActivation
{

void ActivationControllerHub::OnAwake()
{
    for (const auto& child : controllers)
    {
        if (child)
        {
            child->SetActivationControllerHub(this);
        }
    }
}

void ActivationControllerHub::OnActiveChange()
{
    const bool on = Active();
    if (on && controlSceneObjectActivation)
    {
        GetSceneObject().SetActive(true);
    }
    // The whole list is known before any child switches, so a child that ends at once cannot
    // complete the hub while its siblings have not even started.
    m_awaiting.clear();
    activatedChildrenCount = 0;
    for (const auto& child : controllers)
    {
        if (child)
        {
            ++activatedChildrenCount;
            if (!on)
            {
                m_awaiting.push_back(child);
            }
        }
    }
    m_waiting = !on;
    for (const auto& child : controllers)
    {
        if (ActivationControllerBase* controller = child.Get())
        {
            controller->SetActive(on);
        }
    }
    if (m_waiting && m_awaiting.empty())
    {
        // Nothing to wait for: the deactivation is over at once.
        m_waiting = false;
        NotifyRuntimeDeactivationEnd();
    }
}

void ActivationControllerHub::NotifyChildDeactivationEnd(ActivationControllerBase& child)
{
    if (!m_waiting)
    {
        return;
    }
    const auto found = std::find(m_awaiting.begin(), m_awaiting.end(), &child);
    if (found == m_awaiting.end())
    {
        return;
    }
    m_awaiting.erase(found);
    --activatedChildrenCount;
    if (activatedChildrenCount <= 0)
    {
        m_waiting = false;
        NotifyRuntimeDeactivationEnd();
    }
}

void ActivationControllerHub::OnDeactivationEnd()
{
    if (controlSceneObjectActivation)
    {
        GetSceneObject().SetActive(false);
    }
}

} // namespace UniActivation

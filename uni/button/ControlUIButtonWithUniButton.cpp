/*
 * Replays the events of a Button as pointer events on a UI button's object. The three listeners
 * added in OnCreated each send their pointer events with the same lazily made event data. uiButton
 * is looked up at every event, so it may be missing or replaced at any time, whereas the followed
 * button is fixed at creation.
 */
#include "uni/button/ControlUIButtonWithUniButton.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "uni/button/Button.h"

namespace UniButton
{

namespace Events = Platform::UI::Events;
using Platform::UI::IPointerClickHandler;
using Platform::UI::IPointerDownHandler;
using Platform::UI::IPointerEnterHandler;
using Platform::UI::IPointerUpHandler;

void ControlUIButtonWithUniButton::OnCreated()
{
    if (!button)
    {
        return;
    }
    // Remembered apart from the designer value, so OnDestroyed unsubscribes from this same button
    // even if the button field has been changed.
    m_subscribed = button;
    m_downListener = button->onDown.Add([this] { OnDown(); });
    m_upListener = button->onUp.Add([this] { OnUp(); });
    m_clickListener = button->onClick.Add([this] { OnClick(); });
}

void ControlUIButtonWithUniButton::OnDestroyed()
{
    if (m_subscribed)
    {
        m_subscribed->onDown.Remove(m_downListener);
        m_subscribed->onUp.Remove(m_upListener);
        m_subscribed->onClick.Remove(m_clickListener);
    }
    m_subscribed = nullptr;
}

Platform::UI::PointerEventData& ControlUIButtonWithUniButton::PointerData()
{
    if (!m_pointerData)
    {
        // The event system is started before the first pointer data is built.
        Platform::UI::EventSystem::EnsureRunning();
        m_pointerData.emplace();
    }
    return *m_pointerData;
}

void ControlUIButtonWithUniButton::OnDown()
{
    if (!uiButton)
    {
        return;
    }
    Platform::SceneObject* target = &uiButton->GetSceneObject();
    // Enter goes before down, the order in which a real pointer would reach the UI button.
    Events::Execute<IPointerEnterHandler>(target, &IPointerEnterHandler::OnPointerEnter, PointerData());
    Events::Execute<IPointerDownHandler>(target, &IPointerDownHandler::OnPointerDown, PointerData());
}

void ControlUIButtonWithUniButton::OnUp()
{
    if (uiButton)
    {
        Events::Execute<IPointerUpHandler>(&uiButton->GetSceneObject(), &IPointerUpHandler::OnPointerUp,
                                           PointerData());
    }
}

// Button raises onClick before onUp, so the UI button gets its click ahead of the pointer up; a
// cancelled press sends only the up.
void ControlUIButtonWithUniButton::OnClick()
{
    if (uiButton)
    {
        Events::Execute<IPointerClickHandler>(&uiButton->GetSceneObject(),
                                              &IPointerClickHandler::OnPointerClick, PointerData());
    }
}

} // namespace UniButton

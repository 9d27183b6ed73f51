#pragma once
// Connects one event of a Button to a scene-set event: subscribed when created, unsubscribed when
// destroyed. One component per button event.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/UIEvent.h"
#include "uni/button/Button.h"

namespace UniButton
{

struct ButtonActionTriggerValues
{
    Platform::Handle<Button> button;
    Platform::UI::UIEvent<> onEvent;

    friend bool operator==(const ButtonActionTriggerValues&, const ButtonActionTriggerValues&) = default;
};

template <Platform::Event<> Button::*WhichEvent>
class ButtonActionTrigger : public Platform::Component, public ButtonActionTriggerValues
{
public:
    ButtonActionTrigger() = default;
    // A copy keeps the button and the scene-set calls; it subscribes when created.
    ButtonActionTrigger(const ButtonActionTrigger& other) : Component(other), ButtonActionTriggerValues(other)
    {
    }

    void OnCreated() override
    {
        if (button)
        {
            m_subscribed = button;
            m_listener = ((*button).*WhichEvent).Add([this] { onEvent.Invoke(); });
        }
    }
    void OnDestroyed() override
    {
        if (m_subscribed)
        {
            ((*m_subscribed).*WhichEvent).Remove(m_listener);
        }
        m_subscribed = nullptr;
    }

private:
    Platform::Handle<Button> m_subscribed;
    Platform::ListenerId m_listener{0};
};

using ButtonActionTrigger_OnClick = ButtonActionTrigger<&Button::onClick>;
using ButtonActionTrigger_OnDown = ButtonActionTrigger<&Button::onDown>;
using ButtonActionTrigger_OnHold = ButtonActionTrigger<&Button::onHold>;
using ButtonActionTrigger_OnUp = ButtonActionTrigger<&Button::onUp>;

} // namespace UniButton

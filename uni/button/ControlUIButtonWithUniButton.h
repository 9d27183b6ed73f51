#pragma once
// Makes a UI button follow a Button: its down sends the UI button a pointer enter and a pointer
// down, its up a pointer up, its click a pointer click (which runs the UI button's own click).

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEventData.h"

namespace Platform::UI
{
class Button;
}

namespace UniButton
{

class Button;

struct ControlUIButtonWithUniButtonValues
{
    // Designer values.
    Platform::Handle<Button> button;
    Platform::Handle<Platform::UI::Button> uiButton;

    friend bool operator==(const ControlUIButtonWithUniButtonValues&,
                           const ControlUIButtonWithUniButtonValues&) = default;
};

class ControlUIButtonWithUniButton : public Platform::Component, public ControlUIButtonWithUniButtonValues
{
public:
    ControlUIButtonWithUniButton() = default;
    // A copy keeps the two buttons; it subscribes when created.
    ControlUIButtonWithUniButton(const ControlUIButtonWithUniButton& other)
        : Platform::Component(other), ControlUIButtonWithUniButtonValues(other)
    {
    }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    // Made on first use and reused for every event after.
    Platform::UI::PointerEventData& PointerData();
    void OnDown();
    void OnUp();
    void OnClick();

    std::optional<Platform::UI::PointerEventData> m_pointerData;
    Platform::Handle<Button> m_subscribed;
    Platform::ListenerId m_downListener{0};
    Platform::ListenerId m_upListener{0};
    Platform::ListenerId m_clickListener{0};
};

} // namespace UniButton

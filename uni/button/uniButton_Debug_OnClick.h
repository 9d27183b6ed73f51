#pragma once
// Logs every click of the Button on its own object, for checking scenes by hand.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace UniButton
{

class Button;

class uniButton_Debug_OnClick : public Platform::Component
{
public:
    // Followed by the component's name.
    static constexpr std::string_view CLICK_LINE = "On Click : ";

    Platform::Handle<Button> button;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    Platform::ListenerId m_listener{0};
};

} // namespace UniButton

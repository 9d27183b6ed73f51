#pragma once
// Logs every click of the Button on its own object, for checking scenes by hand.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace UniButton
{

class Button;

struct uniButton_Debug_OnClickValues
{
    Platform::Handle<Button> button;

    friend bool operator==(const uniButton_Debug_OnClickValues&,
                           const uniButton_Debug_OnClickValues&) = default;
};

class uniButton_Debug_OnClick : public Platform::Component, public uniButton_Debug_OnClickValues
{
public:
    uniButton_Debug_OnClick() = default;
    uniButton_Debug_OnClick(const uniButton_Debug_OnClick& other)
        : Platform::Component(other), uniButton_Debug_OnClickValues(other)
    {
    }
    // Followed by the component's name.
    static constexpr std::string_view CLICK_LINE = "On Click : ";

    void OnCreated() override;
    void OnDestroyed() override;

private:
    Platform::ListenerId m_listener{0};
};

} // namespace UniButton

#pragma once
// The framework's message box, opened as the screen "Message" by the UI manager's MessageBox
// family. Arguments: caption, message, then one or two (action, button text) pairs: 4 elements
// show the left button alone, 6 show both. A missing action makes its button only close the box.

#include <string_view>

#include "brick/framework/ui/UILayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Qel::UI
{

struct UIMessageValues
{
    // Designer values; the caption is optional.
    Platform::Handle<Platform::UI::Text> m_captionText;
    Platform::Handle<Platform::UI::Text> m_messageText;
    Platform::Handle<Platform::UI::Button> m_leftButton;
    Platform::Handle<Platform::UI::Text> m_leftButtonText;
    Platform::Handle<Platform::UI::Button> m_rightButton;
    Platform::Handle<Platform::UI::Text> m_rightButtonText;

    friend bool operator==(const UIMessageValues&, const UIMessageValues&) = default;
};

class UIMessage : public UILayer, public UIMessageValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.UIMessage";
    static constexpr std::string_view TYPE_NAME = "UIMessage";
    static constexpr std::size_t ONE_BUTTON_ARGUMENTS = 4;
    static constexpr std::size_t TWO_BUTTON_ARGUMENTS = 6;

    UIMessage() = default;
    // A copy takes the designer values, not the actions.
    UIMessage(const UIMessage& other) : UILayer(other), UIMessageValues(other) {}

    // Bound to the buttons' clicks by the template: close the box, then run that side's action.
    void OnLeftButton();
    void OnRightButton();

    const Action& LeftAction() const { return m_leftAction; }
    const Action& RightAction() const { return m_rightAction; }

    void OnOpen() override;

private:
    // The box's own Close when the element is empty, else the element as an action (none when it
    // is not one).
    Action ActionAt(std::size_t index);

    Action m_leftAction;
    Action m_rightAction;
};

} // namespace Qel::UI

/*
 * Fills a message box from its opening arguments and runs the action of the button pressed. OnOpen
 * reads the arguments by position, and their number selects the one-button or two-button layout;
 * ActionAt resolves each action at that point and stores it for the button handlers. Each handler
 * closes the box first and runs its stored action afterwards.
 */
#include "brick/framework/ui/UIMessage.h"

#include <string>

#include "platform/core/SceneObject.h"

namespace Qel::UI
{

namespace
{
void ShowText(const Platform::Handle<Platform::UI::Text>& label, const Arguments& args, std::size_t index)
{
    if (Platform::UI::Text* text = label.Get())
    {
        text->SetText(ArgumentText(args, index));
    }
}

void ShowButton(const Platform::Handle<Platform::UI::Button>& button, bool visible)
{
    if (Platform::UI::Button* control = button.Get())
    {
        control->GetSceneObject().SetActive(visible);
    }
}
// By copy: the action may open another box or change this one.
void RunAction(Action action)
{
    if (action)
    {
        action();
    }
}
} // namespace

// An empty slot becomes an action that closes this box. It captures a handle, not the bare
// pointer, because the box may already be gone when the action runs.
Action UIMessage::ActionAt(std::size_t index)
{
    const Arguments& args = GetArguments();
    if (IsArgumentEmpty(args, index))
    {
        return [self = Platform::Handle<UIMessage>(this)]
        {
            if (self)
            {
                self->Close();
            }
        };
    }
    return ArgumentAction(args, index);
}

// Caption and message are set for any number of arguments; with a count that matches neither
// layout, buttons and actions stay as they were.
void UIMessage::OnOpen()
{
    UILayer::OnOpen();
    const Arguments& args = GetArguments();
    ShowText(m_captionText, args, 0);
    ShowText(m_messageText, args, 1);
    if (args.size() == TWO_BUTTON_ARGUMENTS)
    {
        ShowButton(m_leftButton, true);
        ShowButton(m_rightButton, true);
        m_leftAction = ActionAt(2);
        ShowText(m_leftButtonText, args, 3);
        m_rightAction = ActionAt(4);
        ShowText(m_rightButtonText, args, 5);
    }
    else if (args.size() == ONE_BUTTON_ARGUMENTS)
    {
        // A single button uses the left one's slot, and the right one is hidden explicitly since
        // the template may show it.
        ShowButton(m_leftButton, true);
        ShowButton(m_rightButton, false);
        m_leftAction = ActionAt(2);
        ShowText(m_leftButtonText, args, 3);
    }
}

void UIMessage::OnLeftButton()
{
    // Closing comes first so that the action can open another message: UIManager::Open would hand
    // back a box of the same name that is not yet closing and ignore the new arguments.
    Close();
    RunAction(m_leftAction);
}

void UIMessage::OnRightButton()
{
    Close();
    RunAction(m_rightAction);
}

} // namespace Qel::UI

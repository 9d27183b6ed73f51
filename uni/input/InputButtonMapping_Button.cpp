/*
 * Forwards both queries to the platform's input by button name and keeps no state; repeats come
 * from the base class.
 */
#include "uni/input/InputButtonMapping_Button.h"

#include "platform/input/Input.h"

namespace UniButton
{

bool InputButtonMapping_Button::GetButton() const
{
    return Platform::Input::GetButton(buttonName);
}

bool InputButtonMapping_Button::_GetButtonDown() const
{
    return Platform::Input::GetButtonDown(buttonName);
}

} // namespace UniButton

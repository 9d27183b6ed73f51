/*
 * Answers the held and went-down queries straight from the platform's key state, leaving repeats
 * to the base class.
 */
#include "uni/input/InputButtonMapping_KeyCode.h"

#include "platform/input/Input.h"

namespace UniButton
{

bool InputButtonMapping_KeyCode::GetButton() const
{
    return Platform::Input::GetKey(keyCode);
}

bool InputButtonMapping_KeyCode::_GetButtonDown() const
{
    return Platform::Input::GetKeyDown(keyCode);
}

} // namespace UniButton

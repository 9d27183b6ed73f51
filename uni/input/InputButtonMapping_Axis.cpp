/*
 * Turns an analog axis into a button: GetButton tests the axis live, while OnFrame compares that
 * with the previous frame to find the press.
 */
#include "uni/input/InputButtonMapping_Axis.h"

#include <cmath>

#include "platform/input/Input.h"

namespace UniButton
{

bool InputButtonMapping_Axis::CompetingAxisWins(float value) const
{
    for (const ConcurentialAxis& other : concurentialAxes)
    {
        // With a threshold of 0.1, 0.5 against 0.7 gives -0.2 and loses, while 0.65 against 0.7
        // gives -0.05 and stands.
        if (std::fabs(value) - std::fabs(Platform::Input::GetAxis(other.name)) < -concurentialAxisTreshold)
        {
            return true;
        }
    }
    return false;
}

bool InputButtonMapping_Axis::GetButton() const
{
    const float value = Platform::Input::GetAxis(axisName);
    const bool passes = axisDirection == EAxisDirection::Positive ? value > deadZone : value < -deadZone;
    return passes && !CompetingAxisWins(value);
}

float InputButtonMapping_Axis::GetAxisValue() const
{
    const float value = Platform::Input::GetAxis(axisName);
    return CompetingAxisWins(value) ? 0.0f : value;
}

void InputButtonMapping_Axis::OnFrame()
{
    // This override replaces the base OnFrame, so the repeat has to be driven from here.
    UpdateRepeat();
    const bool held = GetButton();
    buttonDown = held && !buttonWasPressed;
    buttonWasPressed = held;
}

} // namespace UniButton

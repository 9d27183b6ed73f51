/*
 * Turns touch positions into steering, either as a length in centimetres or as one of four
 * directions. The stick works out its drag afresh from the touch controller at each call, while
 * the swipe keeps its last direction until another swipe replaces it. Both hook a listener when
 * created and take it off when destroyed, and the stick passes its button's press on through a
 * static event.
 */
#include "snake/movement/GameStick.h"

#include "platform/core/ResetHook.h"
#include "platform/input/Screen.h"
#include "platform/math/Mathf.h"
#include "uni/button/Button.h"

using namespace Platform;

namespace Quillet
{

float GameStick::Horizontal() const
{
    const UniButton::TouchButtonController* controller = touchButtonController.Get();
    if (!controller)
    {
        return 0.0f;
    }
    // Dividing by the dots per inch makes the same finger travel count alike on different screens:
    // 163 pixels at 326 dots per inch are half an inch, or 1.27 cm.
    const float pixels = controller->CurrentTouchPosition().x - controller->StartTouchPosition().x;
    const float dpi = DotsPerInch(Screen::Dpi());
    debug_dpi = dpi;
    debug_distanceInCentimeters = pixels / dpi * inchToCentimeters;
    debug_horizontal = debug_distanceInCentimeters;
    return debug_distanceInCentimeters;
}

bool GameStick::IsPressed() const
{
    const UniButton::TouchButtonController* controller = touchButtonController.Get();
    const UniButton::Button* button = controller ? controller->controlledButton.Get() : nullptr;
    return button && button->Pressed();
}

void GameStick::OnCreated()
{
    static const Platform::ResetHook s_reset{&GameStick::ResetStatics};
    SingletonBehaviour::OnCreated();
    const UniButton::TouchButtonController* controller = touchButtonController.Get();
    if (UniButton::Button* button = controller ? controller->controlledButton.Get() : nullptr)
    {
        m_button = button;
        m_listener = button->onDown.Add(this, [] { onDown.Invoke(); });
    }
}

void GameStick::OnDestroyed()
{
    // The button kept from creation is the one that holds the listener, whatever the controller
    // points to by now.
    if (UniButton::Button* button = m_button.Get())
    {
        button->onDown.Remove(m_listener);
    }
    SingletonBehaviour::OnDestroyed();
}

void GameStick::ResetStatics()
{
    onDown.Clear();
}

void GameSwipe::OnCreated()
{
    SingletonBehaviour::OnCreated();
    direction = Vector3::Up();
    if (UniButton::TouchButtonController* controller = touchButtonController.Get())
    {
        m_listener = controller->onSwipe.Add(this, [this](bool swiping) { OnSwipe(swiping); });
    }
}

void GameSwipe::OnDestroyed()
{
    if (UniButton::TouchButtonController* controller = touchButtonController.Get())
    {
        controller->onSwipe.Remove(m_listener);
    }
    SingletonBehaviour::OnDestroyed();
}

void GameSwipe::OnSwipe(bool swiping)
{
    const UniButton::TouchButtonController* controller = touchButtonController.Get();
    if (!swiping || !controller)
    {
        return;
    }
    const Vector2 delta = controller->CurrentTouchPosition() - controller->StartTouchPosition();
    // The larger axis wins: a drag of (-30, 10) gives left, and a tie such as (20, 20) goes to the
    // vertical, here up.
    if (Mathf::Abs(delta.x) > Mathf::Abs(delta.y))
    {
        direction = Vector3::Right() * Mathf::Sign(delta.x);
    }
    else
    {
        direction = Vector3::Up() * Mathf::Sign(delta.y);
    }
}

} // namespace Quillet

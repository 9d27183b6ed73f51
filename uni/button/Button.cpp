/*
 * A press state machine driven from outside, with hold and repeat timers that advance once per
 * frame while it is pressed. Changes of state go through Down or Up, which set the fields first
 * and then raise their events; the caller raises onStateChange afterwards. ReleaseStep puts a
 * click in front of Up for click-type buttons, while Cancel goes up without one.
 */
#include "uni/button/Button.h"

#include "platform/core/Time.h"

namespace UniButton
{

void Button::Press()
{
    if (!pressed)
    {
        Down();
        StateChange(false);
    }
    else if (buttonType == EButtonType::ToggleButton)
    {
        ReleaseStep();
    }
}

void Button::Release()
{
    if (pressed && buttonType == EButtonType::ClickButton)
    {
        ReleaseStep();
    }
}

void Button::Cancel()
{
    if (pressed)
    {
        Up();
        StateChange(true);
    }
}

void Button::Toggle(bool pressedState)
{
    if (pressedState == pressed)
    {
        return;
    }
    if (pressedState)
    {
        Down();
        StateChange(false);
    }
    else
    {
        // On a click-type button this raises onClick too, unlike Cancel.
        ReleaseStep();
    }
}

void Button::Down()
{
    pressed = true;
    pressedTime = 0.0f;
    hold.holdDuration = 0.0f;
    // OnFrame sets repeating before it calls Down, so a repeat is followed by the short period:
    // with 0.25 and 0.05, the first repeat is due after 0.25 s and the next 0.05 s later.
    repeat.pressedTimeRemainingBeforeNextRepeat =
        repeat.repeating ? repeat.repeatButtonPeriod : repeat.firstRepeatButtonDelay;
    onDown.Invoke();
    if (buttonType == EButtonType::ToggleButton)
    {
        onToggle.Invoke(true);
    }
}

void Button::Up()
{
    pressed = false;
    hold.holdDuration = 0.0f;
    hold.held = false;
    onUp.Invoke();
    if (buttonType == EButtonType::ToggleButton)
    {
        onToggle.Invoke(false);
    }
}

void Button::ReleaseStep()
{
    if (buttonType == EButtonType::ClickButton)
    {
        // The click comes before Up, so its listeners still see the button pressed.
        onClick.Invoke();
    }
    Up();
    StateChange(false);
}

void Button::OnEnabled()
{
    onEnable.Invoke();
}

void Button::OnDisabled()
{
    if (cancel.onDisable)
    {
        Cancel();
    }
}

void Button::OnFrame()
{
    if (!pressed)
    {
        return;
    }
    const float dt = Platform::Time::DeltaTime();
    pressedTime += dt;

    hold.holdDuration += dt;
    if (!hold.held && hold.holdDuration >= hold.holdDelay)
    {
        hold.held = true;
        if (cancel.onHold)
        {
            Up();
            StateChange(true);
        }
        onHold.Invoke();
        // The cancel above or a listener may have ended the press; going on could let the repeat
        // click and press the button again.
        if (!pressed)
        {
            return;
        }
    }

    repeat.repeating = false;
    if (repeat.repeatButton)
    {
        repeat.pressedTimeRemainingBeforeNextRepeat -= dt;
        if (repeat.pressedTimeRemainingBeforeNextRepeat <= 0.0f)
        {
            repeat.repeating = true;
            ReleaseStep();
            Down();
            StateChange(false);
        }
    }
}

} // namespace UniButton

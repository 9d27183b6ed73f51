#pragma once
// The framework's own button, independent of any input: drivers press, release and cancel it
// (touch controllers, named inputs, hubs, drag handles) and listeners follow its events. It keeps
// hold and auto-repeat timers on scaled game time, so they stand still while the time scale is 0.
//
// Event order: a press is onDown (then onToggle(true) for a toggle), onStateChange(false); a
// click is onClick, onUp, onStateChange(false); a cancel is onUp (then onToggle(false) for a
// toggle), onStateChange(true).

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/core/Event.h"

namespace UniButton
{

enum class EButtonType
{
    ClickButton = 0,
    ToggleButton = 1,
};

struct ButtonValues
{
    struct HoldParameters
    {
        // Seconds pressed before the hold fires.
        float holdDelay{0.5f};
        // Seconds pressed since the last down.
        float holdDuration{0.0f};
        // The hold fired for this press.
        bool held{false};

        friend bool operator==(const HoldParameters&, const HoldParameters&) = default;
    };
    struct RepeatParameters
    {
        bool repeatButton{false};
        // Seconds from the down to the first repeat, then between repeats.
        float firstRepeatButtonDelay{0.25f};
        float repeatButtonPeriod{0.05f};
        float pressedTimeRemainingBeforeNextRepeat{0.0f};
        // A repeat fired this frame.
        bool repeating{false};

        friend bool operator==(const RepeatParameters&, const RepeatParameters&) = default;
    };
    struct CancelParameters
    {
        // The hold cancels the press.
        bool onHold{false};
        // Disabling the component cancels the press.
        bool onDisable{false};

        friend bool operator==(const CancelParameters&, const CancelParameters&) = default;
    };

    EButtonType buttonType{EButtonType::ClickButton};
    HoldParameters hold;
    RepeatParameters repeat;
    CancelParameters cancel;

    friend bool operator==(const ButtonValues&, const ButtonValues&) = default;
};

class Button : public Platform::Behaviour, public ButtonValues
{
public:
    // The button and whether the change was a cancel.
    Platform::Event<Button&, bool> onStateChange;
    Platform::Event<> onEnable;
    // The new pressed state of a toggle-type button.
    Platform::Event<bool> onToggle;
    Platform::Event<> onDown;
    Platform::Event<> onUp;
    Platform::Event<> onClick;
    Platform::Event<> onHold;

    Button() = default;
    // A copy keeps the designer values (the parameter structs whole); it starts up, with no listeners.
    Button(const Button& other) : Behaviour(other), ButtonValues(other) {}

    bool Pressed() const { return pressed; }
    float PressedTime() const { return pressedTime; }
    bool IsHeld() const { return hold.held; }

    // Click-type: goes down when up. Toggle-type: goes down when up, releases when down.
    void Press();
    // Click-type only: a pressed button clicks and goes up.
    void Release();
    // A pressed button goes up without a click.
    void Cancel();
    void Toggle() { Toggle(!pressed); }
    // Puts the button in the given state; nothing happens when it already is in it.
    void Toggle(bool pressedState);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void Down();
    void Up();
    void ReleaseStep();
    void StateChange(bool canceled) { onStateChange.Invoke(*this, canceled); }

    bool pressed{false};
    float pressedTime{0.0f};
};

} // namespace UniButton

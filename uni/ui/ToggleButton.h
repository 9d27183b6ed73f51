#pragma once
// Base of toggle buttons: OnValueChange(bool) follows the UI toggle on its object, and OnAwake()
// is the derived kinds' creation step, run once the toggle is followed.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Toggle.h"
#include "uni/utilities/EventListener.h"

namespace UniUI
{

struct ToggleButtonValues
{
    // Taken from its own object when created.
    Platform::Handle<Platform::UI::Toggle> button;

    friend bool operator==(const ToggleButtonValues&, const ToggleButtonValues&) = default;
};

class ToggleButton : public Platform::Behaviour, public ToggleButtonValues
{
public:
    ToggleButton() = default;
    ToggleButton(const ToggleButton& other) : Platform::Behaviour(other), ToggleButtonValues(other) {}

    Platform::UI::Toggle* Button() const { return button.Get(); }

    virtual void OnValueChange(bool /*value*/) {}
    virtual void OnAwake() {}

    void OnCreated() override;
    void OnDestroyed() override;

private:
    Uni::EventListener m_valueChange;
};

} // namespace UniUI

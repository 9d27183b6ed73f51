#pragma once
// A button that flips between two sprites on each click and reports the new state. Setting the
// state always reports it, even when it does not change.

#include <memory>

#include "helpers/TemplateEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

struct UToggleButtonValues
{
    // Designer values.
    Platform::Handle<Platform::UI::Button> button;
    Platform::Handle<Platform::UI::Image> targetImage;
    std::shared_ptr<const Platform::Sprite> onSprite;
    std::shared_ptr<const Platform::Sprite> offSprite;
    TemplateEvent<bool> onValueChangedEvent;

    friend bool operator==(const UToggleButtonValues&, const UToggleButtonValues&) = default;
};

class UToggleButton : public Platform::Behaviour, public UToggleButtonValues
{
public:
    UToggleButton() = default;
    UToggleButton(const UToggleButton& other) : Platform::Behaviour(other), UToggleButtonValues(other) {}

    bool IsOn() const { return _isOn; }
    // Stores the state, shows its sprite and raises onValueChangedEvent with it.
    void SetIsOn(bool value);
    void ToggleValue() { SetIsOn(!IsOn()); }

    // Wires the click and shows the current state's sprite.
    void OnStarted() override;

private:
    void ShowSprite();

    bool _isOn{false};
};

#pragma once
// Keeps a UI button's animator in the disabled state while the button is not interactable (and
// back in the normal state once it is), checked after all updates of each frame.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Platform::UI
{
class Button;
}

namespace UniButton
{

struct EnforceDeactivateStateWhenButtonNotInteractableValues
{
    // Designer value. Without it, or without an animator on its object, nothing is done.
    Platform::Handle<Platform::UI::Button> uiButton;

    friend bool operator==(const EnforceDeactivateStateWhenButtonNotInteractableValues&,
                           const EnforceDeactivateStateWhenButtonNotInteractableValues&) = default;
};

class EnforceDeactivateStateWhenButtonNotInteractable
    : public Platform::Behaviour,
      public EnforceDeactivateStateWhenButtonNotInteractableValues
{
public:
    EnforceDeactivateStateWhenButtonNotInteractable() = default;
    EnforceDeactivateStateWhenButtonNotInteractable(
        const EnforceDeactivateStateWhenButtonNotInteractable& other)
        : Platform::Behaviour(other), EnforceDeactivateStateWhenButtonNotInteractableValues(other)
    {
    }

    void OnLateFrame() override;
};

} // namespace UniButton

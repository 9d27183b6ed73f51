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

class EnforceDeactivateStateWhenButtonNotInteractable : public Platform::Behaviour
{
public:
    // Designer value. Without it, or without an animator on its object, nothing is done.
    Platform::Handle<Platform::UI::Button> uiButton;

    void OnLateFrame() override;
};

} // namespace UniButton

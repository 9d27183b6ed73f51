#pragma once
// The template's button bases: a menu button bound to the UI button on its object (click, then its
// own creation and destruction steps) and a toggle button bound to the UI toggle on its object.

#include "uni/ui/MenuButton.h"
#include "uni/ui/ToggleButton.h"

namespace GameFramework::SimpleGame
{

class MenuButton : public UniUI::MenuButton
{
public:
    bool awaken{false};

    virtual void OnAwake() {}
    virtual void OnAwakeEnd() {}

    void OnCreated() override;
    void OnDestroyed() override;

protected:
    MenuButton() = default;
    MenuButton(const MenuButton& other) : UniUI::MenuButton(other) {}
};

// Binds its toggle's value change to OnValueChange, then runs OnAwake.
using ToggleButton = UniUI::ToggleButton;

} // namespace GameFramework::SimpleGame

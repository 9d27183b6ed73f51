#pragma once
// Base of menu buttons: OnClick() runs on each click of the UI button on its object.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "uni/utilities/EventListener.h"

namespace UniUI
{

struct MenuButtonValues
{
    // Taken from its own object when created.
    Platform::Handle<Platform::UI::Button> button;

    friend bool operator==(const MenuButtonValues&, const MenuButtonValues&) = default;
};

class MenuButton : public Platform::Behaviour, public MenuButtonValues
{
public:
    MenuButton() = default;
    MenuButton(const MenuButton& other) : Platform::Behaviour(other), MenuButtonValues(other) {}

    virtual void OnClick() {}

    void OnCreated() override;
    void OnDestroyed() override;

private:
    Uni::EventListener m_click;
};

} // namespace UniUI

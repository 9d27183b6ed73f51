#pragma once
// A control that raises onClick when clicked while interactable.

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI
{

struct ButtonValues
{
    UIEvent<> onClick;

    friend bool operator==(const ButtonValues&, const ButtonValues&) = default;
};

class Button : public Selectable, public IPointerClickHandler, public ButtonValues
{
public:
    Button() = default;
    Button(const Button& other) : Selectable(other), ButtonValues(other) {}

    // A click from code: raised only while active, enabled and interactable.
    void Press();

    void OnPointerClick(PointerEventData& data) override;
};

} // namespace Platform::UI

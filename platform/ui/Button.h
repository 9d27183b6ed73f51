#pragma once
// A control that raises onClick when clicked while interactable.

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI
{

class Button : public Selectable, public IPointerClickHandler
{
public:
    UIEvent<> onClick;

    // A click from code: raised only while active, enabled and interactable.
    void Press();

    void OnPointerClick(PointerEventData& data) override;
};

} // namespace Platform::UI

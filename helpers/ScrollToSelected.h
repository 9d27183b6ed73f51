#pragma once
// Scrolls its scroll view so that an item sits at a chosen distance from the top of the view.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

struct ScrollToSelectedValues
{
    // Kept for scene data; the move is immediate.
    float scrollSpeed{10.0f};

    friend bool operator==(const ScrollToSelectedValues&, const ScrollToSelectedValues&) = default;
};

class ScrollToSelected : public Platform::Behaviour, public ScrollToSelectedValues
{
public:
    ScrollToSelected() = default;
    ScrollToSelected(const ScrollToSelected& other)
        : Platform::Behaviour(other), ScrollToSelectedValues(other)
    {
    }

    // Moves the item under the content when it is elsewhere, then sets the vertical position so
    // that the item lies yOffset below the top of the view. Nothing for a missing item, and
    // nothing to scroll while the content is no taller than the view.
    void CenterOnItem(Platform::UI::RectTransform* selected, float yOffset);

    Platform::UI::RectTransform* Selected() const { return m_SelectedRectTransform.Get(); }

    // Finds the scroll view on this object, its rect and its content.
    void OnCreated() override;

private:
    Platform::Handle<Platform::UI::ScrollRect> m_ScrollRect;
    Platform::Handle<Platform::UI::RectTransform> m_RectTransform;
    Platform::Handle<Platform::UI::RectTransform> m_ContentRectTransform;
    Platform::Handle<Platform::UI::RectTransform> m_SelectedRectTransform;
};

/*
 * Four separate components that share no state: one scrolls to an item, one toggles between two
 * sprites, one sizes a progress bar and one stops an object's graphics from taking raycasts. They
 * reach their targets through handles and test these before use, so a missing target is passed
 * over.
 */
#include "helpers/GraphicIgnoreRaycast.h"
#include "helpers/ScrollToSelected.h"
#include "helpers/USlicedImageProgress.h"
#include "helpers/UToggleButton.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Graphic.h"

using Platform::UI::RectTransform;

void ScrollToSelected::OnCreated()
{
    m_ScrollRect = GetSceneObject().GetComponent<Platform::UI::ScrollRect>();
    m_RectTransform = GetSceneObject().GetComponent<RectTransform>();
    if (m_ScrollRect)
    {
        // Read once, so content given to the scroll view later is not picked up here.
        m_ContentRectTransform = m_ScrollRect->Content();
    }
}

void ScrollToSelected::CenterOnItem(RectTransform* selected, float yOffset)
{
    RectTransform* content = m_ContentRectTransform.Get();
    RectTransform* own = m_RectTransform.Get();
    if (!selected || !content || !own || !m_ScrollRect)
    {
        return;
    }
    // A local position is relative to the parent, so the item has to be under the content before
    // its y is read below.
    if (selected->GetTransform().Parent() != &content->GetTransform())
    {
        selected->GetTransform().SetParent(&content->GetTransform());
    }
    m_SelectedRectTransform = selected;
    const float deltaY = own->GetTransform().LocalPosition().y - selected->GetTransform().LocalPosition().y;
    const float contentHeight = content->GetRect().height;
    const float viewHeight = own->GetRect().height;
    // This also keeps the divisor below above zero.
    if (contentHeight <= viewHeight)
    {
        return;
    }
    // Content 1000, view 400, offset 100: a deltaY of 300 gives 600 / 600 = 1, the top, and a
    // deltaY of 600 gives 300 / 600 = 0.5. Items near either end can give values outside 0 to 1,
    // hence the clamp.
    const float position =
        Platform::Mathf::Clamp01((contentHeight - deltaY - yOffset) / (contentHeight - viewHeight));
    m_ScrollRect->SetNormalizedPosition({0.0f, position});
}

void UToggleButton::OnStarted()
{
    if (Platform::UI::Button* b = button.Get())
    {
        b->onClick.Add(this, [this] { ToggleValue(); });
    }
    ShowSprite();
}

void UToggleButton::SetIsOn(bool value)
{
    _isOn = value;
    // The sprite changes before the event, so listeners find the image and IsOn in agreement.
    ShowSprite();
    onValueChangedEvent.Invoke(value);
}

void UToggleButton::ShowSprite()
{
    if (Platform::UI::Image* image = targetImage.Get())
    {
        image->SetSprite(_isOn ? onSprite : offSprite);
    }
}

float USlicedImageProgress::FillAmount() const
{
    const RectTransform* bar = progressTransform.Get();
    // A fullWidth of 0 would make the share below a division by zero.
    if (!bar || fullWidth == 0.0f)
    {
        return 0.0f;
    }
    return bar->GetRect().width / fullWidth;
}

void USlicedImageProgress::SetFillAmount(float value)
{
    if (RectTransform* bar = progressTransform.Get())
    {
        bar->SetSizeDelta({fullWidth * value, bar->SizeDelta().y});
    }
}

void GraphicIgnoreRaycast::OnEnabled()
{
    // A copy made while enabled brings the values its graphics had before (their handles aim at
    // the copy's graphics); those are kept rather than the turned-off flags copied with them.
    for (Platform::UI::Graphic* graphic : GetSceneObject().GetComponents<Platform::UI::Graphic>())
    {
        const bool known = std::any_of(m_restore.begin(), m_restore.end(),
                                       [graphic](const Restore& r) { return r.graphic.Get() == graphic; });
        if (!known)
        {
            // Stored before the flag is cleared. A graphic that took no raycasts is stored as
            // false and so stays that way after OnDisabled.
            m_restore.push_back({graphic, graphic->RaycastTarget()});
        }
        graphic->SetRaycastTarget(false);
    }
}

void GraphicIgnoreRaycast::OnDisabled()
{
    for (const Restore& r : m_restore)
    {
        if (Platform::UI::Graphic* graphic = r.graphic.Get())
        {
            graphic->SetRaycastTarget(r.raycastTarget);
        }
    }
    // Emptied so that the next enable records the flags afresh, with any changes made while this
    // was disabled.
    m_restore.clear();
}

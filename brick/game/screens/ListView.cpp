/*
 * Shows a long list through a small pool of views that move between rows. Refresh, ScrollTo and
 * the late frame step lead to Layout, which works out the range of rows to show, frees the views
 * outside it and gives free ones to the rows that came in. A slot's row number is the state they
 * share: -1 marks the view as free. A view is made when no free one is left and then stays in the
 * pool.
 */
#include "brick/game/screens/ListView.h"

#include <algorithm>
#include <cmath>

namespace Talvor
{

float ListView::WindowHeight() const
{
    if (const Platform::UI::RectTransform* viewport = m_viewport.Get())
    {
        return viewport->GetRect().height;
    }
    return 0.0f;
}

float ListView::ScrollOffset() const
{
    const Platform::UI::RectTransform* content = m_content.Get();
    return content ? content->AnchoredPosition().y : 0.0f;
}

int ListView::RowOfView(int view) const
{
    return view >= 0 && view < ViewCount() ? m_views[view].row : -1;
}

Platform::SceneObject* ListView::View(int view) const
{
    return view >= 0 && view < ViewCount() ? m_views[view].view.Get() : nullptr;
}

Platform::SceneObject* ListView::ViewOfRow(int index) const
{
    for (const Slot& slot : m_views)
    {
        // Free slots hold -1, so without the second test a request for row -1 would return one of
        // them.
        if (slot.row == index && index >= 0)
        {
            return slot.view.Get();
        }
    }
    return nullptr;
}

void ListView::Refresh()
{
    if (Platform::UI::RectTransform* content = m_content.Get())
    {
        content->SetSizeWithCurrentAnchors(Platform::UI::RectAxis::Vertical,
                                           static_cast<float>(ItemCount()) * m_itemHeight);
    }
    // Forced, because changed data can leave the range of rows as it was.
    Layout(true);
}

void ListView::ScrollTo(int index, float viewportOffset, float itemPivot)
{
    Platform::UI::RectTransform* content = m_content.Get();
    if (!content || m_itemHeight <= 0.0f)
    {
        return;
    }
    const float window = WindowHeight();
    const float maxOffset = std::max(0.0f, static_cast<float>(ItemCount()) * m_itemHeight - window);
    // Example: 20 rows of 200 in a window of 1000 allow offsets from 0 to 3000. Centring row 10
    // (both values 0.5) gives 10.5 * 200 - 500 = 1600; centring row 0 gives -400, which is clamped
    // to 0.
    const float target = (static_cast<float>(index) + itemPivot) * m_itemHeight - viewportOffset * window;
    if (Platform::UI::ScrollRect* scroll = m_scrollRect.Get())
    {
        // Leftover scroll speed would otherwise carry the content away from the target.
        scroll->StopMovement();
    }
    Platform::Vector2 position = content->AnchoredPosition();
    position.y = std::clamp(target, 0.0f, maxOffset);
    content->SetAnchoredPosition(position);
    Layout(false);
}

void ListView::OnLateFrame()
{
    Layout(false);
}

Platform::SceneObject* ListView::MakeView()
{
    Platform::SceneObject* source = m_itemTemplate.Get();
    Platform::UI::RectTransform* content = m_content.Get();
    if (!source || !content)
    {
        return nullptr;
    }
    Platform::SceneObject* view = Platform::SceneObject::Instantiate(*source, &content->GetTransform());
    Platform::UI::RectTransform& rect = Platform::UI::RectOf(*view);
    // Anchored along the content's top edge with a top pivot: the view takes the content's width,
    // and its y is the distance of its own top edge from the content's top.
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, m_itemHeight});
    view->SetActive(true);
    m_views.push_back({view, -1});
    OnCreateItem(*view);
    return view;
}

void ListView::Layout(bool rebindAll)
{
    const int count = ItemCount();
    int first = 0;
    int last = -1;
    if (count > 0 && m_itemHeight > 0.0f)
    {
        const float offset = ScrollOffset();
        const float window = WindowHeight();
        // Example: offset 500, window 1000, rows of 200 and one extra row give floor(2.5) - 1 = 1
        // to floor(7.5) + 1 = 8.
        first = std::max(0, static_cast<int>(std::floor(offset / m_itemHeight)) - m_extraItems);
        last = std::min(count - 1,
                        static_cast<int>(std::floor((offset + window) / m_itemHeight)) + m_extraItems);
    }
    // Scrolling within the same range needs no work, as the views move along with the content.
    if (!rebindAll && first == m_firstRow && last == m_lastRow)
    {
        return;
    }
    m_firstRow = first;
    m_lastRow = last;

    // Views whose row left the window are free; rows that kept their view keep it.
    for (Slot& slot : m_views)
    {
        // An empty list has the range 0 to -1, which frees every view.
        if (slot.row < first || slot.row > last)
        {
            slot.row = -1;
        }
    }
    for (int row = first; row <= last; ++row)
    {
        Slot* slot = nullptr;
        for (Slot& candidate : m_views)
        {
            if (candidate.row == row)
            {
                slot = &candidate;
                break;
            }
        }
        const bool fresh = !slot;
        if (fresh)
        {
            for (Slot& candidate : m_views)
            {
                if (candidate.row < 0 && candidate.view)
                {
                    slot = &candidate;
                    break;
                }
            }
        }
        if (!slot)
        {
            if (!MakeView())
            {
                return;
            }
            // Taken after MakeView, whose push_back may move the slots and leave older pointers
            // dangling.
            slot = &m_views.back();
        }
        Platform::SceneObject* view = slot->view.Get();
        if (!view)
        {
            continue;
        }
        slot->row = row;
        view->SetActive(true);
        Platform::UI::RectOf(*view).SetAnchoredPosition({0.0f, -static_cast<float>(row) * m_itemHeight});
        // A row that kept its view is already bound, so plain scrolling binds just the rows that
        // came in.
        if (fresh || rebindAll)
        {
            BindItem(row, *view);
        }
    }
    // Hidden last, so a view freed above and reused for another row is not switched off in
    // between.
    for (Slot& slot : m_views)
    {
        if (slot.row < 0)
        {
            if (Platform::SceneObject* view = slot.view.Get())
            {
                view->SetActive(false);
            }
        }
    }
}

} // namespace Talvor

#pragma once
// A vertical list of equal rows that keeps only the rows in view alive: a few views are copied from
// one row template and rebound to whichever rows the scroll position shows. Subclasses give the
// row count and bind a row to a view; a view is set up once when it is made.
//
// Row i lies at i row heights below the top of the content; the content's anchored y is how far
// the list has scrolled down.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Talvor
{

struct ListViewValues
{
    Platform::Handle<Platform::UI::ScrollRect> m_scrollRect;
    // The scrolled rect (top-anchored) and the visible window.
    Platform::Handle<Platform::UI::RectTransform> m_content;
    Platform::Handle<Platform::UI::RectTransform> m_viewport;
    // Copied for each view; kept inactive.
    Platform::Handle<Platform::SceneObject> m_itemTemplate;
    // Canvas units.
    float m_itemHeight{200.0f};
    // Views kept bound beyond each edge of the window.
    int m_extraItems{1};

    friend bool operator==(const ListViewValues&, const ListViewValues&) = default;
};

class ListView : public Platform::Behaviour, public ListViewValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.ListView";

    ListView() = default;
    ListView(const ListView& other) : Behaviour(other), ListViewValues(other) {}

    // The row count or the rows' data changed: the content is resized and every view rebound.
    void Refresh();
    // Scrolls so that the point `itemPivot` (0 top, 1 bottom) of row `index` lies at the point
    // `viewportOffset` (0 top, 1 bottom) of the window, as far as the content allows.
    void ScrollTo(int index, float viewportOffset, float itemPivot);
    // How far the content is scrolled down, in canvas units.
    float ScrollOffset() const;
    // The row a view shows; -1 for a view not in use.
    int RowOfView(int view) const;
    int ViewCount() const { return static_cast<int>(m_views.size()); }
    Platform::SceneObject* View(int view) const;
    // The view showing row `index`, none when the row is out of view.
    Platform::SceneObject* ViewOfRow(int index) const;

protected:
    virtual int ItemCount() const = 0;
    // A new view, before any bind; `view` is its number.
    virtual void OnCreateItem(Platform::SceneObject& /*view*/) {}
    virtual void BindItem(int index, Platform::SceneObject& view) = 0;

    void OnLateFrame() override;

private:
    struct Slot
    {
        Platform::Handle<Platform::SceneObject> view;
        int row{-1};
    };

    float WindowHeight() const;
    void Layout(bool rebindAll);
    Platform::SceneObject* MakeView();

    std::vector<Slot> m_views;
    int m_firstRow{-1};
    int m_lastRow{-1};
};

} // namespace Talvor

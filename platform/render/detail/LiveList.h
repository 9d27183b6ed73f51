#pragma once
// Components a render module steps every frame, kept as handles so destroyed ones simply drop
// out. Safe against adds and removals while it is being walked.

#include <algorithm>
#include <vector>

#include "platform/core/Object.h"

namespace Platform::RenderDetail
{

template <class T> class LiveList
{
public:
    void Add(T& item) { m_items.emplace_back(item); }
    void Clear() { m_items.clear(); }

    template <class F> void ForEach(F&& visit)
    {
        ++m_depth;
        // By index and with the size taken each time round: a visit may add items.
        for (std::size_t i = 0; i < m_items.size(); ++i)
        {
            if (T* item = m_items[i].Get())
            {
                visit(*item);
            }
            else
            {
                m_dirty = true;
            }
        }
        --m_depth;
        if (m_depth == 0 && m_dirty)
        {
            std::erase_if(m_items, [](const Handle<T>& h) { return !h; });
            m_dirty = false;
        }
    }

private:
    std::vector<Handle<T>> m_items;
    int m_depth{0};
    bool m_dirty{false};
};

} // namespace Platform::RenderDetail

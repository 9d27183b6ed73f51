#pragma once
// A list of callbacks raised in subscription order. Listeners may be added or removed while the
// event is being raised: a removed listener is not called again, an added one waits for the next
// raise. A listener tied to an owner object is dropped once that object is destroyed.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace Platform
{

using ListenerId = std::uint32_t;

template <class... Args> class Event
{
public:
    using Callback = std::function<void(Args...)>;

    ListenerId Add(Callback callback) { return AddEntry(std::move(callback), ObjectId{}, false); }
    // Called only while `owner` lives.
    ListenerId Add(const Object* owner, Callback callback)
    {
        return AddEntry(std::move(callback), owner ? owner->GetId() : ObjectId{}, owner != nullptr);
    }
    void Remove(ListenerId id)
    {
        for (Entry& e : m_entries)
        {
            if (e.id == id)
            {
                e.removed = true;
            }
        }
        Compact();
    }
    void RemoveOwner(const Object* owner)
    {
        if (!owner)
        {
            return;
        }
        for (Entry& e : m_entries)
        {
            if (e.owned && e.owner == owner->GetId())
            {
                e.removed = true;
            }
        }
        Compact();
    }
    void Clear()
    {
        for (Entry& e : m_entries)
        {
            e.removed = true;
        }
        Compact();
    }
    bool Contains(ListenerId id) const
    {
        for (const Entry& e : m_entries)
        {
            if (e.id == id && !e.removed)
            {
                return true;
            }
        }
        return false;
    }
    int Count() const
    {
        int n = 0;
        for (const Entry& e : m_entries)
        {
            n += (!e.removed && OwnerAlive(e)) ? 1 : 0;
        }
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args)
    {
        ++m_raising;
        const std::size_t count = m_entries.size();
        for (std::size_t i = 0; i < count; ++i)
        {
            if (m_entries[i].removed)
            {
                continue;
            }
            if (!OwnerAlive(m_entries[i]))
            {
                m_entries[i].removed = true;
                continue;
            }
            // Keep the callback alive: it may remove itself, or add listeners that move the entries.
            std::shared_ptr<const Callback> callback = m_entries[i].callback;
            (*callback)(args...);
        }
        --m_raising;
        Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry
    {
        ListenerId id;
        std::shared_ptr<const Callback> callback;
        ObjectId owner;
        bool owned;
        bool removed;
    };
    static bool OwnerAlive(const Entry& e) { return !e.owned || Detail::ResolveObject(e.owner) != nullptr; }
    ListenerId AddEntry(Callback callback, ObjectId owner, bool owned)
    {
        const ListenerId id = ++m_nextId;
        m_entries.push_back(
            Entry{id, std::make_shared<const Callback>(std::move(callback)), owner, owned, false});
        return id;
    }
    void Compact()
    {
        if (m_raising > 0)
        {
            return;
        }
        std::erase_if(m_entries, [](const Entry& e) { return e.removed; });
    }

    std::vector<Entry> m_entries;
    ListenerId m_nextId{0};
    int m_raising{0};
};

} // namespace Platform

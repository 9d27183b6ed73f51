#pragma once
// A growable list that counts its capacity and its appends the way the stored records carry them:
// the capacity is 0 until the first append, then 4, doubled whenever an append finds it full; the
// version rises by one with every append. A list read back keeps the capacity and version stored.

#include <cstddef>
#include <utility>
#include <vector>

namespace Talvor
{

template <class T> class RecordList
{
public:
    static constexpr int FIRST_CAPACITY = 4;

    T& Append(T entry)
    {
        if (Count() == m_capacity)
        {
            m_capacity = m_capacity == 0 ? FIRST_CAPACITY : m_capacity * 2;
        }
        ++m_version;
        m_items.push_back(std::move(entry));
        return m_items.back();
    }

    int Count() const { return static_cast<int>(m_items.size()); }
    int Capacity() const { return m_capacity; }
    int Version() const { return m_version; }
    bool Empty() const { return m_items.empty(); }

    T& operator[](int index) { return m_items[static_cast<std::size_t>(index)]; }
    const T& operator[](int index) const { return m_items[static_cast<std::size_t>(index)]; }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // As read back from a stored record; a capacity below the count is raised to it.
    void Restore(std::vector<T> items, int capacity, int version)
    {
        m_items = std::move(items);
        m_capacity = capacity < Count() ? Count() : capacity;
        m_version = version;
    }

private:
    std::vector<T> m_items;
    int m_capacity{0};
    int m_version{0};
};

} // namespace Talvor

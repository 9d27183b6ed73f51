#pragma once
// A map from a key to a set of distinct values. A key is present only while its set holds at least
// one value: the removing operations drop a key as soon as its set empties, so "has the key a set"
// answers "is anything stored under it". Sets are handed out read-only, so no caller can leave an
// empty set behind.
//
// ValueHash and ValueEqual decide when two values are the same (object identity for handles).

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace UniButton
{

template <class K, class V, class ValueHash = std::hash<V>, class ValueEqual = std::equal_to<V>>
class MultiValueDictionary
{
public:
    using ValueSet = std::unordered_set<V, ValueHash, ValueEqual>;
    using Map = std::unordered_map<K, ValueSet>;
    using const_iterator = typename Map::const_iterator;

    MultiValueDictionary() = default;

    void Add(const K& key, const V& value) { m_map[key].insert(value); }

    bool ContainsValue(const K& key, const V& value) const
    {
        const ValueSet* values = GetValues(key);
        return values != nullptr && values->contains(value);
    }

    void Remove(const K& key, const V& value)
    {
        const auto found = m_map.find(key);
        if (found == m_map.end())
        {
            return;
        }
        found->second.erase(value);
        DropIfEmpty(found);
    }

    template <class Predicate> void RemoveWhere(const K& key, Predicate predicate)
    {
        const auto found = m_map.find(key);
        if (found == m_map.end())
        {
            return;
        }
        std::erase_if(found->second, predicate);
        DropIfEmpty(found);
    }

    // Adds every value of every key of the other container; merging with itself changes nothing.
    void Merge(const MultiValueDictionary* other)
    {
        if (other == nullptr || other == this)
        {
            return;
        }
        for (const auto& [key, values] : other->m_map)
        {
            for (const V& value : values)
            {
                Add(key, value);
            }
        }
    }

    // The key's set, or null when the key is absent.
    const ValueSet* GetValues(const K& key) const
    {
        const auto found = m_map.find(key);
        return found == m_map.end() ? nullptr : &found->second;
    }
    // With returnEmptySet an absent key gives a shared empty set instead of null.
    const ValueSet* GetValues(const K& key, bool returnEmptySet) const
    {
        static const ValueSet s_empty;
        const ValueSet* values = GetValues(key);
        return values == nullptr && returnEmptySet ? &s_empty : values;
    }

    // The map's own operations, read-only apart from whole-key removal and clearing.
    bool ContainsKey(const K& key) const { return m_map.contains(key); }
    bool RemoveKey(const K& key) { return m_map.erase(key) > 0; }
    void Clear() { m_map.clear(); }
    std::size_t Count() const { return m_map.size(); }
    bool Empty() const { return m_map.empty(); }
    const_iterator begin() const { return m_map.begin(); }
    const_iterator end() const { return m_map.end(); }

private:
    void DropIfEmpty(typename Map::iterator entry)
    {
        if (entry->second.empty())
        {
            m_map.erase(entry);
        }
    }

    Map m_map;
};

} // namespace UniButton

namespace UniEditor
{
template <class K, class V, class ValueHash = std::hash<V>, class ValueEqual = std::equal_to<V>>
using MultiValueDictionary = UniButton::MultiValueDictionary<K, V, ValueHash, ValueEqual>;
}

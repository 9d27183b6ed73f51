#pragma once
// A reference to a pooled entity that reads as gone once the entity has gone back to the pool,
// even when the pool has handed the same object out again since: the handle and the entity's
// generation must both still match.

#include <cstdint>

#include "platform/core/Object.h"

namespace Talvor
{

template <class T> class EntityRef
{
public:
    EntityRef() = default;
    EntityRef(T* entity) : m_handle(entity), m_generation(entity ? entity->Generation() : 0) {}

    T* Get() const
    {
        T* entity = m_handle.Get();
        return entity && entity->Generation() == m_generation ? entity : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    void Reset() { m_handle.Reset(); }

private:
    Platform::Handle<T> m_handle;
    std::uint32_t m_generation{0};
};

} // namespace Talvor

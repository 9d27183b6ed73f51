#pragma once
// Added by the pool to every instance it creates: records the cache the instance belongs to and
// where the instance stands in that cache's lists.

#include <memory>
#include <string_view>

#include "platform/core/Component.h"

namespace Qel::Internal
{

class ObjectCache;

class ObjectCacheHelper final : public Platform::Component
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Internal.ObjectCacheHelper";
    static constexpr std::string_view TYPE_NAME = "ObjectCacheHelper";

    ObjectCacheHelper() = default;
    // A copy of a pooled instance belongs to no cache: the pool treats it as a stranger.
    ObjectCacheHelper(const ObjectCacheHelper& other) : Component(other) {}

    // Empty once the cache is gone (its pool manager was destroyed).
    std::shared_ptr<ObjectCache> Cache() const { return m_cache.lock(); }

private:
    friend class ObjectCache;

    std::weak_ptr<ObjectCache> m_cache;
    // Position in the cache's used list; NOT_IN_USE while idle.
    int m_usedIndex{NOT_IN_USE};

    static constexpr int NOT_IN_USE = -1;
};

} // namespace Qel::Internal

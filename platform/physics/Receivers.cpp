/*
 * Collects the ids of an object's behaviours into pooled buffers used as a stack, so nested lists
 * get separate buffers and later ones reuse the storage.
 */
#include "platform/physics/detail/Receivers.h"

#include <memory>

namespace Platform::Detail
{

namespace
{
struct Pool
{
    // Held by pointer so a list's m_ids stays valid when a nested list makes this vector grow.
    std::vector<std::unique_ptr<std::vector<ObjectId>>> buffers;
    std::size_t depth{0};
};

Pool& P()
{
    static auto* s_pool = new Pool();
    return *s_pool;
}
} // namespace

ReceiverList::ReceiverList(const SceneObject& object)
{
    Pool& pool = P();
    if (pool.depth == pool.buffers.size())
    {
        pool.buffers.push_back(std::make_unique<std::vector<ObjectId>>());
    }
    m_ids = pool.buffers[pool.depth++].get();
    m_ids->clear();
    for (const auto& component : object.Components())
    {
        if (component->IsBehaviour())
        {
            m_ids->push_back(component->GetId());
        }
    }
}

ReceiverList::~ReceiverList()
{
    // Lists must end in reverse order of creation, as just the depth drops.
    --P().depth;
}

} // namespace Platform::Detail

#include "bench/CoreReference.h"

#include <cstdint>
#include <new>

#include "platform/core/Component.h"

namespace Bench
{

namespace
{
// A behaviour's first own field follows the runtime's state of a component.
struct Probe final : Platform::Behaviour
{
    float field;
};
constexpr std::size_t RUNTIME_STATE = sizeof(Probe) - sizeof(float) - sizeof(ReferenceObject);

// The same work as the benchmark's spinning behaviour, on a field at the same place.
class Spinning final : public ReferenceObject
{
public:
    void Step() override { m_angle += 0.5f; }
    void Frame() override { m_angle *= 0.999f; }
    std::size_t FieldOffset() const override
    {
        return static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&m_angle) -
                                        reinterpret_cast<const unsigned char*>(this));
    }

private:
    [[maybe_unused]] unsigned char m_runtimeState[RUNTIME_STATE]{};
    float m_angle{0.0f};
};
} // namespace

ReferenceObjects::ReferenceObjects(int count, std::size_t objectSize,
                                   std::initializer_list<std::size_t> ownerSizes)
{
    const std::size_t size = objectSize > sizeof(Spinning) ? objectSize : sizeof(Spinning);
    for (int i = 0; i < count; ++i)
    {
        for (const std::size_t owner : ownerSizes)
        {
            m_blocks.push_back(std::make_unique<unsigned char[]>(owner));
        }
        m_blocks.push_back(std::make_unique<unsigned char[]>(size));
        m_objects.push_back(new (m_blocks.back().get()) Spinning());
    }
}

ReferenceObjects::~ReferenceObjects()
{
    for (ReferenceObject* object : m_objects)
    {
        object->~ReferenceObject();
    }
}

} // namespace Bench

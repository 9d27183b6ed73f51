#pragma once
// The core benchmark's reference: what a hand-written loop over the same objects costs. The objects
// are made in a translation unit of their own, so the loop that calls them sees only this base and
// its calls stay real indirect calls (nothing for the compiler to devirtualise).

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Bench
{

class ReferenceObject
{
public:
    virtual ~ReferenceObject() = default;
    virtual void Step() = 0;
    virtual void Frame() = 0;
    // Where the object keeps the float it works on: where a behaviour keeps its first own field.
    virtual std::size_t FieldOffset() const = 0;
};

// `count` objects of `objectSize` bytes each (at least the object's own size). Before each one the
// blocks of `ownerSizes` are allocated and kept, as the runtime allocates an object, its transform
// and its component list before the behaviour, so the objects lie as far apart as the runtime's.
class ReferenceObjects
{
public:
    ReferenceObjects(int count, std::size_t objectSize, std::initializer_list<std::size_t> ownerSizes);
    ~ReferenceObjects();
    ReferenceObjects(const ReferenceObjects&) = delete;
    ReferenceObjects& operator=(const ReferenceObjects&) = delete;

    const std::vector<ReferenceObject*>& Objects() const { return m_objects; }

private:
    std::vector<ReferenceObject*> m_objects;
    std::vector<std::unique_ptr<unsigned char[]>> m_blocks;
};

} // namespace Bench

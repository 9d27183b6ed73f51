/*
 * Replaces the program's global heap operators so that a test can read how many allocations have
 * been made. The operator new forms go through two helpers that bump one shared counter and then
 * call the C allocator. The forms that may throw add OrThrow, while the nothrow forms hand a null
 * back. AllocationCount reads the counter, which is never reset, so a caller takes it before and
 * after the measured code and compares the two.
 */
#include "platform/testing/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Every form of operator new is replaced (plain and array; throwing and non-throwing; with and
// without an alignment), so each allocation is counted once and freed by its own counterpart (the
// sanitizers check that pairing).

namespace
{
std::atomic<long> g_allocations{0};

// Counts the attempt before it is made, so a failed allocation is counted too. Relaxed order is
// enough because no other data depends on the counter.
void* Allocate(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which OrThrow would turn into bad_alloc, so an empty request
    // takes one byte.
    return std::malloc(size ? size : 1);
}

// Rounds up to whole alignment units: 20 bytes at alignment 16 give 35 / 16 * 16 = 32, and a size
// of 0 gives one full unit.
void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size ? size + align - 1 : align) / align * align;
    return std::aligned_alloc(align, rounded);
}

void* OrThrow(void* p)
{
    if (!p)
    {
        throw std::bad_alloc();
    }
    return p;
}
} // namespace

void* operator new(std::size_t size)
{
    return OrThrow(Allocate(size));
}
void* operator new[](std::size_t size)
{
    return OrThrow(Allocate(size));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t a)
{
    return OrThrow(AllocateAligned(size, a));
}
void* operator new[](std::size_t size, std::align_val_t a)
{
    return OrThrow(AllocateAligned(size, a));
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return AllocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return AllocateAligned(size, a);
}

// Memory from malloc and from aligned_alloc both goes back through free, which accepts null, so
// the forms below can ignore size and alignment.
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(p);
}

namespace Platform::Testing
{

long AllocationCount()
{
    return g_allocations.load(std::memory_order_relaxed);
}

} // namespace Platform::Testing

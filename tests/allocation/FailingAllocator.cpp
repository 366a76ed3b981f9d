/*
 * Replaces the global operator new and delete so that a test can make one chosen allocation throw.
 * The throwing forms go through allocateOrThrow, which counts while counting is on; the nothrow
 * forms go straight to allocate. failAllocation arms the counter, stopFailingAllocations disarms
 * it, and the two queries read what the shared atomics hold. Memory comes from malloc or
 * aligned_alloc, so a plain free serves each form of delete.
 */
#include "allocation/FailingAllocator.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Operator new serves the whole binary and may be called from several threads at once, hence the
// atomics.
std::atomic<long> counted{0};
std::atomic<long> failAt{0};
std::atomic<bool> failed{false};
std::atomic<bool> counting{false};

void* allocate(std::size_t size, std::size_t alignment)
{
    // malloc(0) may return null, which allocateOrThrow would take for exhausted memory.
    if (size == 0)
        size = 1;
    // The forms without an alignment pass 0 and are served here.
    if (alignment <= alignof(std::max_align_t))
        return std::malloc(size);
    // aligned_alloc wants a multiple of the alignment: 100 bytes at 64 become (100 + 63) / 64 * 64
    // = 128.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

// The allocation chosen fails with std::bad_alloc. A nothrow allocation is neither
// counted nor failed: its caller does without (a stable sort sorts in
// place), which is no failure to report.
void* allocateOrThrow(std::size_t size, std::size_t alignment)
{
    // The flag is tested first, so nothing is counted while it is off. The first count is 1, so a
    // failAt of 0 never matches. With 3, the third allocation fails and the fourth succeeds again.
    if (counting && ++counted == failAt.load()) {
        failed = true;
        throw std::bad_alloc();
    }
    void* p = allocate(size, alignment);
    if (!p)
        throw std::bad_alloc();
    return p;
}

}  // namespace

namespace zyl::test {

void failAllocation(long n)
{
    failed = false;
    counted = 0;
    failAt = n;
    // Set last, so that counting starts with the counter and the chosen number already in place.
    counting = true;
}

void stopFailingAllocations()
{
    // counted and failed keep their values, so they can still be asked for after the stop.
    counting = false;
    failAt = 0;
}

long allocationsCounted() { return counted.load(); }

bool allocationFailed() { return failed.load(); }

}  // namespace zyl::test

void* operator new(std::size_t size) { return allocateOrThrow(size, 0); }
void* operator new[](std::size_t size) { return allocateOrThrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return allocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a)
{
    return allocateOrThrow(size, static_cast<std::size_t>(a));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return allocate(size, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

#include "platform/posix/LargePageHeap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace zyl {

#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)

namespace {

constexpr std::uintptr_t largePage = std::uintptr_t{2} << 20;
// Enough for a batch plot to PNG or PDF with its document.
constexpr std::size_t reserved = 3 * largePage;

std::uintptr_t largePageAbove(std::uintptr_t address) { return (address + largePage - 1) & ~(largePage - 1); }

}  // namespace

void preferLargePagesForHeap()
{
    // Large blocks stay in the heap instead of a mapping of their own, and
    // the heap keeps what is freed: all of it then lies in the pages asked
    // for below.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    // A large page is only given to a span of its size and alignment that
    // nothing has touched yet: the heap's free top is moved up to one by a
    // block kept for the whole run, never touched past its first page.
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t top = end - mallinfo2().keepcost;
    const std::uintptr_t start = largePageAbove(top + 64);
    static void* const below = std::malloc(start - top - 32);
    if (!below)
        return;
    void* heap = std::malloc(reserved);
    if (!heap)
        return;
    std::free(heap);
    madvise(reinterpret_cast<void*>(start), reserved, MADV_HUGEPAGE);
}

#else

// Other C libraries, the browser's among them, keep their heaps their own
// way: there is nothing to ask for.
void preferLargePagesForHeap() {}

#endif

}  // namespace zyl

#include "platform/LargePageHeap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <mutex>

namespace korvi {
namespace {

constexpr int kHeapArrays = 32 << 20;  // the largest mapping threshold the allocator accepts
constexpr std::size_t kPiece = 16 << 20;  // below it: the room is made of pieces from the heap
constexpr std::size_t kMostPieces = 64;
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

}  // namespace

void ReserveLargePageHeap(std::size_t bytes) {
    static std::once_flag keep;
    std::call_once(keep, [] {
        mallopt(M_MMAP_THRESHOLD, kHeapArrays);
        mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    });
    // Grow the heap by the room asked for, in pieces the heap serves itself, mark what lies
    // beyond the first piece's first huge-page boundary, and give the pieces back: they join
    // the heap's free top, which later arrays are cut from.
    std::array<void*, kMostPieces> pieces{};
    std::size_t count = 0;
    for (std::size_t made = 0; made < bytes && count < kMostPieces; made += kPiece) {
        pieces[count] = std::malloc(kPiece);
        if (pieces[count] == nullptr) break;
        ++count;
    }
    if (count > 0) {
        const auto begin = reinterpret_cast<std::uintptr_t>(pieces[0]);
        const auto top = reinterpret_cast<std::uintptr_t>(sbrk(0));
        const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
        // Only pieces of the main heap, below its break, lie in the heap's own mapping.
        if (begin < top && first < top) madvise(reinterpret_cast<void*>(first), top - first, MADV_HUGEPAGE);
    }
    for (std::size_t k = 0; k < count; ++k) std::free(pieces[k]);
}

}  // namespace korvi

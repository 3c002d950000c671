#pragma once

#include <cstddef>
#include <cstdint>

namespace korvi {

/// Memory of its own mapping for blocks of 2 MiB and more, aligned to 2 MiB and asked for on
/// transparent huge pages where the system offers them, so that filling a picture of 4K
/// pixels faults a few dozen times instead of thousands; smaller blocks come from the heap.
/// The system hands the mapping over zeroed. Throws std::bad_alloc when there is no memory.
void* AllocateLargePages(std::size_t bytes);
/// Gives back a block of AllocateLargePages with the size it was asked for.
void FreeLargePages(void* block, std::size_t bytes) noexcept;

/// A standard allocator over AllocateLargePages, for the vectors of large pictures.
template <typename T>
struct LargePageAllocator {
    using value_type = T;

    LargePageAllocator() = default;
    template <typename U>
    LargePageAllocator(const LargePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(AllocateLargePages(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { FreeLargePages(p, n * sizeof(T)); }

    template <typename U>
    bool operator==(const LargePageAllocator<U>&) const noexcept { return true; }
};

/// An uninitialised block of AllocateLargePages that gives itself back: a buffer that is
/// written once, whose untouched end costs nothing.
class LargeBlock {
public:
    explicit LargeBlock(std::size_t bytes) : bytes_(bytes), data_(static_cast<std::uint8_t*>(AllocateLargePages(bytes))) {}
    ~LargeBlock() { FreeLargePages(data_, bytes_); }
    LargeBlock(const LargeBlock&) = delete;
    LargeBlock& operator=(const LargeBlock&) = delete;

    std::uint8_t* Data() const { return data_; }
    std::size_t Size() const { return bytes_; }

private:
    std::size_t bytes_;
    std::uint8_t* data_;
};

}  // namespace korvi

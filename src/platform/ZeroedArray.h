#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

namespace korvi {

/// An array of N values of T, like std::array<T, N> all zero at the start, held on the heap in
/// memory the system hands out already zeroed: a page is faulted in only when it is first
/// touched, so a workspace that uses a small part of a large capacity costs only that part.
/// T must be trivially copyable with all-zero bytes as its zero value.
template <class T, std::size_t N>
class ZeroedArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    ZeroedArray() : data_(Allocate()) {}
    ZeroedArray(const ZeroedArray& other) : data_(Allocate()) { std::memcpy(data_, other.data_, N * sizeof(T)); }
    ZeroedArray& operator=(const ZeroedArray& other) {
        if (this != &other) std::memcpy(data_, other.data_, N * sizeof(T));
        return *this;
    }
    ~ZeroedArray() { std::free(data_); }

    static constexpr std::size_t size() { return N; }
    T* data() { return data_; }
    const T* data() const { return data_; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    T* begin() { return data_; }
    T* end() { return data_ + N; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + N; }

private:
    static T* Allocate() {
        void* p = std::calloc(N, sizeof(T));
        if (p == nullptr) throw std::bad_alloc();
        return static_cast<T*>(p);
    }

    T* data_;
};

}  // namespace korvi

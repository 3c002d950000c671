#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace korvi {

// The two directions of a raw byte stream. Both offer Value(v), which moves the object
// representation of v (little-endian on every machine this builds for), so that one
// description of a file's field order can be run with either of them.

/// Appends the bytes of values to a growing buffer.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    template <class T>
    void Value(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&v, sizeof v);
    }

    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        out_.insert(out_.end(), p, p + size);
    }

private:
    std::vector<std::uint8_t>& out_;
};

/// Reads values from a buffer front to back. The caller has checked the buffer's length
/// beforehand; reading past its end is a programming error.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> in) : in_(in) {}

    template <class T>
    void Value(T& v) {
        static_assert(std::is_trivially_copyable_v<T> && !std::is_const_v<T>);
        Bytes(&v, sizeof v);
    }

    void Bytes(void* data, std::size_t size) {
        assert(size <= in_.size() - pos_);
        std::memcpy(data, in_.data() + pos_, size);
        pos_ += size;
    }

    std::size_t Position() const { return pos_; }

private:
    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
};

}  // namespace korvi

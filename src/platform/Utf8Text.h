#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace korvi {

/// The number of characters (code points) in UTF-8 text: every byte that does not continue a
/// sequence starts one.
inline std::size_t Utf8CharacterCount(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace korvi

#pragma once

// How the fuzz target turns any input into a project file image of the right length, and
// the compact form of an image that it turns back into that image.
//
// The fixed part is 512552 bytes, nearly all of them arrays that are only copied. An image is
// cut into head (count, entries and the 28 bytes of Computed, COLUMS, ROWS, XMin..YMax),
// middle (the arrays) and tail (SavedScale, ScaleHigh, ScaleLow and the catalogue). An input
// keeps the same head and tail and any prefix of the middle, so a few hundred bytes reach
// every check, and a whole file is its own reshaping.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "document/ProjectFile.h"

namespace korvi::fuzz {

/// n of a reshaped image is the first byte modulo this.
constexpr std::size_t kReshapedCounts = 4;
constexpr std::size_t kHeadScalarBytes = 3 * 4 + 4 * 4;
constexpr std::size_t kTailBytes = 3 * 4 + 392;
constexpr std::size_t kMiddleBytes = kProjectFixedBytes - kHeadScalarBytes - kTailBytes;

inline std::size_t HeadBytes(std::size_t n) { return kProjectHeaderBytes + n * kProjectEntryBytes + kHeadScalarBytes; }

/// The image of n = input[0] mod kReshapedCounts rectangles that the input describes; bytes
/// the input does not have are zero.
inline std::vector<std::uint8_t> Reshape(std::span<const std::uint8_t> input) {
    const std::size_t n = input.empty() ? 0 : input[0] % kReshapedCounts;
    std::vector<std::uint8_t> image(ProjectFileSize(n), 0);
    const std::size_t head = std::min(HeadBytes(n), input.size());
    std::copy(input.begin() + std::min(head, kProjectHeaderBytes), input.begin() + head,
              image.begin() + kProjectHeaderBytes);
    image[0] = static_cast<std::uint8_t>(n);
    image[1] = 0;
    const auto rest = input.subspan(head);
    const auto tail = rest.last(std::min(kTailBytes, rest.size()));
    std::copy(tail.begin(), tail.end(), image.end() - static_cast<std::ptrdiff_t>(tail.size()));
    const auto middle = rest.first(std::min(kMiddleBytes, rest.size() - tail.size()));
    std::copy(middle.begin(), middle.end(), image.begin() + static_cast<std::ptrdiff_t>(HeadBytes(n)));
    return image;
}

/// An image of fewer than kReshapedCounts rectangles with its middle cut to keptMiddle bytes:
/// Reshape gives the image back when the cut bytes were zero.
inline std::vector<std::uint8_t> Compact(std::span<const std::uint8_t> image, std::size_t keptMiddle) {
    const std::size_t n = image[0];
    std::vector<std::uint8_t> out(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(HeadBytes(n) + keptMiddle));
    out.insert(out.end(), image.end() - kTailBytes, image.end());
    return out;
}

}  // namespace korvi::fuzz

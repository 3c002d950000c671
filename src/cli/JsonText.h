#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "cli/JsonFloat.h"

namespace korvi {

/// The largest JSON description read: a section of 500 rectangles is well under 2 MB even
/// with every text escaped.
constexpr std::size_t kLargestJsonBytes = 16u << 20;

/// Containers nested deeper than this are refused (a section's description nests four deep).
constexpr int kMaxJsonDepth = 8;

/// Parses JSON text into value. Refused besides malformed text: a number beyond double range,
/// a key given twice in one object, nesting deeper than kMaxJsonDepth. Returns
/// "bad JSON at line L, column C: REASON" (the reason printable and cut to a few hundred
/// bytes), or an empty string on success.
std::string ParseJsonText(std::span<const std::uint8_t> text, Json& value);

}  // namespace korvi

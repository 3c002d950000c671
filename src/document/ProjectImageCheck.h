#pragma once

#include <span>
#include <string>

#include "solver/TempField.h"

namespace korvi {

// The checks a project file image passes before it replaces the open section. Each returns
// the reason for refusing it, in the words shown to the user, or an empty string.

/// The length against the rectangle count in the first two bytes, and the count against
/// the table's capacity. Run on the raw bytes, before anything is decoded.
std::string CheckProjectLength(std::span<const std::uint8_t> bytes);

/// The decoded contents: the values that size arrays and loops or divide by, so that a
/// loaded section cannot overrun the workspace's fixed capacities.
std::string CheckProjectContents(const TempField& decoded);

}  // namespace korvi

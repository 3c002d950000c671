/*
 * Formats a float with std::to_chars, taking the length from its end pointer.
 */
#include "cli/FloatText.h"

#include <charconv>

namespace korvi {

std::string FloatText(float v) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

}  // namespace korvi

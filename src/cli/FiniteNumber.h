#pragma once

#include <charconv>
#include <cmath>
#include <string>

namespace korvi {

/// Reads the whole of an option's text as a finite number (float or double). False for
/// anything else: other characters after it, a value the type cannot hold, "inf" or "nan".
template <class T>
bool ParseFiniteNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

}  // namespace korvi

#pragma once

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace korvi {

/// How reading the whole of an option's text as a number went.
enum class OptionNumber {
    Read,
    NotANumber,  // no number, or other characters after it
    OutOfRange,  // a number the type cannot hold
};

/// Reads the whole of an option's text as a number of type T (never "inf", "nan", a sign "+"
/// or hexadecimal); value is left alone unless it was read.
template <class T>
OptionNumber ReadWholeNumber(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range)) return OptionNumber::NotANumber;
    return ec == std::errc::result_out_of_range ? OptionNumber::OutOfRange : OptionNumber::Read;
}

/// Reads the whole of an option's text as a finite number (float or double). False for
/// anything else: other characters after it, a value the type cannot hold, "inf" or "nan".
template <class T>
bool ParseFiniteNumber(std::string_view text, T& value) {
    return ReadWholeNumber(text, value) == OptionNumber::Read && std::isfinite(value);
}

}  // namespace korvi

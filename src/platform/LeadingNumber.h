#pragma once

#include <cstddef>
#include <string_view>

namespace korvi {

/// What reading the number at the start of a typed text found.
enum class NumberStatus {
    Found,       // value holds the number
    Missing,     // the text does not start with a number (value 0, as the dialogs then take it)
    OutOfRange,  // a number too large or too small for a double (value 0; never taken)
};

struct LeadingNumber {
    NumberStatus status = NumberStatus::Missing;
    double value = 0;
    std::size_t length = 0;  // characters the number took, leading blanks and sign included (0: Missing)
};

/// The decimal number at the start of a text as a user types it: optional blanks and sign,
/// digits with an optional fraction (at least one digit in all), an optional exponent. Whatever
/// follows is ignored. Never reads "inf", "nan" or hexadecimal, and reads the same in every
/// locale.
LeadingNumber ParseLeadingNumber(std::string_view text);

/// The whole number at the start of a text: optional blanks and sign, then digits. A number that
/// does not fit in an int is out of range.
LeadingNumber ParseLeadingInteger(std::string_view text);

}  // namespace korvi

#include "platform/LeadingNumber.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace korvi {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

/// The length of the run of digits at pos.
std::size_t DigitsAt(std::string_view text, std::size_t pos) {
    std::size_t end = pos;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end - pos;
}

/// Skips the blanks and a sign; returns where the digits start and whether the sign was minus.
std::size_t SkipBlanksAndSign(std::string_view text, bool& negative) {
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    return pos;
}

/// Converts the unsigned decimal token [begin, end) that the scan has already validated.
LeadingNumber Convert(std::string_view text, std::size_t start, std::size_t end, bool negative) {
    double value = 0;
    const char* begin = text.data() + start;
    const auto [stop, error] = std::from_chars(begin, text.data() + end, value, std::chars_format::general);
    if (error != std::errc() || stop != text.data() + end || !std::isfinite(value)) {
        return {NumberStatus::OutOfRange, 0, end};
    }
    return {NumberStatus::Found, negative ? -value : value, end};
}

}  // namespace

LeadingNumber ParseLeadingNumber(std::string_view text) {
    bool negative = false;
    const std::size_t start = SkipBlanksAndSign(text, negative);
    std::size_t pos = start;
    const std::size_t whole = DigitsAt(text, pos);
    pos += whole;
    std::size_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        fraction = DigitsAt(text, pos + 1);
        if (whole + fraction > 0) pos += 1 + fraction;
    }
    if (whole + fraction == 0) return {};
    // An exponent counts only when digits follow it: "2e" and "2e+" read as 2.
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t exponent = pos + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (const std::size_t digits = DigitsAt(text, exponent); digits > 0) pos = exponent + digits;
    }
    return Convert(text, start, pos, negative);
}

LeadingNumber ParseLeadingInteger(std::string_view text) {
    bool negative = false;
    const std::size_t start = SkipBlanksAndSign(text, negative);
    const std::size_t digits = DigitsAt(text, start);
    if (digits == 0) return {};
    long long value = 0;
    const auto [stop, error] = std::from_chars(text.data() + start, text.data() + start + digits, value);
    const std::size_t end = start + digits;
    if (error != std::errc()) return {NumberStatus::OutOfRange, 0, end};
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return {NumberStatus::OutOfRange, 0, end};
    return {NumberStatus::Found, static_cast<double>(value), end};
}

}  // namespace korvi

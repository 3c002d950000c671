#include "cli/JsonFloat.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "cli/FloatText.h"

namespace korvi {
namespace {

constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kMinusInfinity = "-Infinity";

}  // namespace

Json FloatToJson(float v) {
    if (std::isnan(v)) return std::string(kNaN);
    if (std::isinf(v)) return std::string(v > 0 ? kInfinity : kMinusInfinity);
    // The double nearest to the float's shortest text prints as that text. When it does not
    // read back as v (a text on the edge of v's rounding interval), the exact value is kept.
    const std::string text = FloatText(v);
    double shortest = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    if (static_cast<float>(shortest) == v && std::signbit(shortest) == std::signbit(v)) return shortest;
    return static_cast<double>(v);
}

std::optional<float> NonFiniteFromText(std::string_view text) {
    if (text == kNaN) return std::numeric_limits<float>::quiet_NaN();
    if (text == kInfinity) return std::numeric_limits<float>::infinity();
    if (text == kMinusInfinity) return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

}  // namespace korvi

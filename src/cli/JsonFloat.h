#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace korvi {

/// The JSON value type of korvi-cli. Members keep their insertion order, so a section's JSON
/// lists its fields in the order of the record.
using Json = nlohmann::ordered_json;

/// v as a JSON value that reads back as exactly v: a number, written with the fewest digits that
/// still round-trip, or one of the strings "NaN", "Infinity", "-Infinity".
Json FloatToJson(float v);

/// The non-finite float a JSON string names ("NaN", "Infinity", "-Infinity"), if it is one.
std::optional<float> NonFiniteFromText(std::string_view text);

}  // namespace korvi

/*
 * Checks and converts the members of one JSON object for a caller that asks for them by name. The
 * typed readers fetch their value through Member, which also notes the name in asked_, and a value
 * of the wrong type or range goes to Fail, which throws with the member's full path. Once the
 * caller has read what it knows, RejectUnknownMembers compares the object's keys with asked_ to
 * find those nobody asked for.
 */
#include "cli/JsonObjectReader.h"

#include <algorithm>
#include <cmath>

#include "cli/PrintableText.h"

namespace korvi {
namespace {

/// Longest part of an unknown member's name that a message quotes.

}  // namespace

// Only a reference to object is kept, so the JSON value must outlive the reader.
JsonObjectReader::JsonObjectReader(const Json& object, std::string path) : object_(object), path_(std::move(path)) {
    if (!object_.is_object()) {
        throw JsonFieldError((path_.empty() ? std::string("top level") : path_) + ": expected an object");
    }
}

std::string JsonObjectReader::PathOf(const char* name) const {
    return path_.empty() ? std::string(name) : path_ + "." + name;
}

std::string JsonObjectReader::PathOf(const char* name, std::size_t index) const {
    return PathOf(name) + "[" + std::to_string(index) + "]";
}

void JsonObjectReader::Fail(const char* name, const std::string& what) const {
    throw JsonFieldError(PathOf(name) + ": " + what);
}

// The name is noted before the lookup; a reader that bypassed this method would have its member
// reported as unknown.
const Json& JsonObjectReader::Member(const char* name) {
    asked_.emplace_back(name);
    const auto it = object_.find(name);
    if (it == object_.end()) Fail(name, "missing");
    return *it;
}

void JsonObjectReader::Number(const char* name, float& field) {
    const Json& value = Member(name);
    if (value.is_string()) {
        const auto nonFinite = NonFiniteFromText(value.get_ref<const std::string&>());
        if (!nonFinite) Fail(name, "expected a number or \"NaN\", \"Infinity\", \"-Infinity\"");
        field = *nonFinite;
        return;
    }
    if (!value.is_number()) Fail(name, "expected a number");
    const double d = value.get<double>();
    // The range is tested on the double, because converting a value beyond the float range is
    // undefined. So 1e39 is refused, while 1e-50 passes and becomes 0. The field is assigned only
    // after these tests and keeps its old value on failure.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        Fail(name, "number out of float range");
    }
    field = static_cast<float>(d);
}

// Number accepts strings only for the non-finite names, so refusing strings beforehand leaves just
// finite numbers.
void JsonObjectReader::FiniteNumber(const char* name, float& field) {
    if (Member(name).is_string()) Fail(name, "expected a finite number");
    Number(name, field);
}

long long JsonObjectReader::IntegerIn(const char* name, long long lowest, long long highest) {
    const Json& value = Member(name);
    const std::string range = " from " + std::to_string(lowest) + " to " + std::to_string(highest);
    if (!value.is_number_integer()) Fail(name, "expected an integer" + range);
    // Unsigned values are compared as unsigned first: 18446744073709551615 would turn into -1 as a
    // long long and could slip into a range that includes -1.
    const bool tooLarge = value.is_number_unsigned() &&
                          value.get<unsigned long long>() > static_cast<unsigned long long>(highest);
    if (tooLarge) Fail(name, "expected an integer" + range);
    const long long n = value.get<long long>();
    if (n < lowest || n > highest) Fail(name, "expected an integer" + range);
    return n;
}

std::string JsonObjectReader::String(const char* name) {
    const Json& value = Member(name);
    if (!value.is_string()) Fail(name, "expected a string");
    return value.get<std::string>();
}

const Json& JsonObjectReader::ArrayMember(const char* name) {
    const Json& value = Member(name);
    if (!value.is_array()) Fail(name, "expected an array");
    return value;
}

const Json& JsonObjectReader::ArrayOf(const char* name, std::size_t count) {
    const Json& value = ArrayMember(name);
    if (value.size() != count) {
        Fail(name, "expected " + std::to_string(count) + " elements, found " + std::to_string(value.size()));
    }
    return value;
}

const Json& JsonObjectReader::ArrayAtMost(const char* name, std::size_t most) {
    const Json& value = ArrayMember(name);
    if (value.size() > most) {
        Fail(name, "more than " + std::to_string(most) + " elements (" + std::to_string(value.size()) + ")");
    }
    return value;
}

// Call this last, since a member not yet read counts as unknown. It looks at this object's own
// keys only; nested objects need a reader of their own.
void JsonObjectReader::RejectUnknownMembers() const {
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        if (std::find(asked_.begin(), asked_.end(), it.key()) == asked_.end()) {
            throw JsonFieldError(PathOf(PrintableText(it.key(), kMaxQuotedKeyBytes).c_str()) + ": unknown field");
        }
    }
}

}  // namespace korvi

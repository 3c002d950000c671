#pragma once

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/JsonFloat.h"
#include "model/GbkText.h"

namespace korvi {

/// A JSON description that does not fit the record: what is wrong, prefixed with the path of
/// the offending value, e.g. "rectangles[2].sides[1].Alpha: expected a number".
class JsonFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the members of one JSON object into record fields, checking each value's type and range.
/// Every problem throws JsonFieldError naming the member by its path.
class JsonObjectReader {
public:
    /// path names the object in messages ("rectangles[2]"); empty for the top level.
    JsonObjectReader(const Json& object, std::string path);

    /// A float member: a number in float range or "NaN", "Infinity", "-Infinity".
    void Number(const char* name, float& field);

    /// A float member that must be a finite number in float range ("NaN" and the like refused).
    void FiniteNumber(const char* name, float& field);

    /// An integer member within [lowest, highest] (by default the field type's range).
    template <class T>
    void Integer(const char* name, T& field, long long lowest = std::numeric_limits<T>::min(),
                 long long highest = std::numeric_limits<T>::max()) {
        field = static_cast<T>(IntegerIn(name, lowest, highest));
    }

    /// A UTF-8 string member, stored in GBK cut at a character boundary to fit with its NUL.
    template <std::size_t Width>
    void Text(const char* name, char (&field)[Width]) {
        StoreField(field, static_cast<int>(Width), Utf8ToGbk(String(name)));
    }

    /// An array member of exactly `count` elements.
    const Json& ArrayOf(const char* name, std::size_t count);
    /// An array member of at most `most` elements.
    const Json& ArrayAtMost(const char* name, std::size_t most);

    /// Throws for the first member that none of the calls above asked for.
    void RejectUnknownMembers() const;

    /// The path of a member or of an array element of it, as messages show it.
    std::string PathOf(const char* name) const;
    std::string PathOf(const char* name, std::size_t index) const;

    /// Thrown with a message for the member `name`.
    [[noreturn]] void Fail(const char* name, const std::string& what) const;

private:
    const Json& Member(const char* name);
    const Json& ArrayMember(const char* name);
    long long IntegerIn(const char* name, long long lowest, long long highest);
    std::string String(const char* name);

    const Json& object_;
    std::string path_;
    std::vector<std::string> asked_;
};

}  // namespace korvi

/*
 * Turns a JSON file into element descriptions and refuses what does not fit the expected shape.
 * ReadElementsFile loads and parses the text, then hands each entry of "elements" to ReadElement,
 * which relies on small checkers for members, arrays, rectangle numbers and sides. These carry the
 * path of the value along and throw Misfit, which ReadElementsFile catches and returns as text
 * after the file name.
 */
#include "cli/ElementsJson.h"

#include <cstdint>

#include "cli/JsonText.h"
#include "model/BoundaryKind.h"
#include "platform/FileReading.h"
#include "model/Rect.h"

namespace korvi {
namespace {

// 1,048,576 bytes, given to ReadWholeFile as its limit.
constexpr std::size_t kLargestElementsFile = 1u << 20;

/// What is wrong with a value, with its path.
struct Misfit {
    std::string Text;
};

/// The path of a member of the object at path ("" at the top level).
std::string PathOf(const std::string& path, const std::string& name) { return path.empty() ? name : path + "." + name; }

// The returned reference points into object, so it is valid only while that JSON value lives.
const Json& Member(const Json& object, const std::string& path, const char* name) {
    if (!object.is_object()) throw Misfit{(path.empty() ? "the file" : path) + ": expected an object"};
    const auto it = object.find(name);
    if (it == object.end()) throw Misfit{PathOf(path, name) + ": missing"};
    return *it;
}

const Json& Array(const Json& value, const std::string& path) {
    if (!value.is_array()) throw Misfit{path + ": expected an array"};
    return value;
}

int Record(const Json& value, const std::string& path) {
    // The integer test comes first, so 2.0 is refused. An unsigned value too big for long long,
    // such as 18446744073709551615, converts to -1 and fails the lower bound.
    if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() >= Rect::MaxRect)
        throw Misfit{path + ": expected a rectangle number 0.." + std::to_string(Rect::MaxRect - 1)};
    return value.get<int>();
}

void RejectOthers(const Json& object, const std::string& path, std::initializer_list<const char*> known) {
    for (const auto& [key, value] : object.items()) {
        bool found = false;
        for (const char* k : known) found = found || key == k;
        if (!found) throw Misfit{PathOf(path, key) + ": not a field of this object"};
    }
}

int SideNumber(const Json& value, const std::string& path) {
    if (value.is_string())
        for (int side = Left; side <= Top; ++side)
            if (value.get<std::string>() == SideName(side)) return side;
    throw Misfit{path + ": expected \"left\", \"bottom\", \"right\" or \"top\""};
}

ElementDescription ReadElement(const Json& object, const std::string& path) {
    ElementDescription e;
    const Json& records = Array(Member(object, path, "rectangles"), path + ".rectangles");
    for (std::size_t i = 0; i < records.size(); ++i)
        e.Records.push_back(Record(records[i], path + ".rectangles[" + std::to_string(i) + "]"));
    // The const operator[] must not be used with an absent key, so presence is tested first.
    if (object.contains("heat")) {
        const Json& heat = object["heat"];
        if (heat == "across") e.Across = true;
        else if (heat == "upwards") e.Across = false;
        else throw Misfit{path + ".heat: expected \"across\" or \"upwards\""};
    }
    const Json& sides = Array(Member(object, path, "sides"), path + ".sides");
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const std::string at = path + ".sides[" + std::to_string(i) + "]";
        e.Sides.emplace_back(Record(Member(sides[i], at, "rect"), at + ".rect"), SideNumber(Member(sides[i], at, "side"), at + ".side"));
        RejectOthers(sides[i], at, {"rect", "side"});
    }
    // Without this check a misspelt optional "heat" would be ignored silently.
    RejectOthers(object, path, {"rectangles", "heat", "sides"});
    return e;
}

}  // namespace

// Elements are appended as they are read: if elements[2] does not fit, the two before it are
// already in the vector, so its contents are complete only when the returned text is empty.
std::string ReadElementsFile(const std::string& path, std::vector<ElementDescription>& elements) {
    std::vector<std::uint8_t> bytes;
    if (std::string problem = ReadWholeFile(path, bytes, kLargestElementsFile); !problem.empty()) return problem;
    Json json;
    if (std::string problem = ParseJsonText(bytes, json); !problem.empty()) return path + ": " + problem;
    try {
        const Json& list = Array(Member(json, "", "elements"), "elements");
        RejectOthers(json, "", {"elements"});
        for (std::size_t i = 0; i < list.size(); ++i)
            elements.push_back(ReadElement(list[i], "elements[" + std::to_string(i) + "]"));
    } catch (const Misfit& m) {
        return path + ": " + m.Text;
    }
    return {};
}

}  // namespace korvi

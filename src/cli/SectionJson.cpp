/*
 * Converts a section to JSON and back through shared field visits: the same Visit functions run
 * with a JsonObjectWriter or a JsonObjectReader, so both directions use one list of field names.
 * Writing builds each object, then moves it into its parent. Reading fills the workspace and the
 * catalogue in place, and a bad field ends it by a JsonFieldError that SectionFromJson turns into
 * the returned text.
 */
#include "cli/SectionJson.h"

#include <cstddef>

#include "cli/JsonObjectReader.h"
#include "cli/SectionFields.h"
#include "model/GbkText.h"

namespace korvi {
namespace {

constexpr int kSides = 4;

/// Writes the fields a visit hands it into one JSON object.
class JsonObjectWriter {
public:
    explicit JsonObjectWriter(Json& object) : object_(object) {}

    void Number(const char* name, float field) { object_[name] = FloatToJson(field); }
    // No check is made on writing; the name matches the reader's FiniteNumber, so one visit can
    // serve both.
    void FiniteNumber(const char* name, float field) { Number(name, field); }

    // The two unnamed arguments are ignored here. The cast stores a small integer type or a bool
    // as a plain number.
    template <class T>
    void Integer(const char* name, T field, long long = 0, long long = 0) {
        object_[name] = static_cast<long long>(field);
    }

    template <std::size_t Width>
    void Text(const char* name, const char (&field)[Width]) {
        object_[name] = FieldToUtf8(field, static_cast<int>(Width));
    }

private:
    Json& object_;
};

Json RectangleToJson(const RectItem& r) {
    Json object = Json::object();
    JsonObjectWriter writer(object);
    VisitRectangleFields(r, writer);
    Json sides = Json::array();
    for (int s = 0; s < kSides; ++s) {
        Json side = Json::object();
        JsonObjectWriter sideWriter(side);
        VisitSideFields(r, s, sideWriter);
        sides.push_back(std::move(side));
    }
    object["sides"] = std::move(sides);
    return object;
}

void RectangleFromJson(const Json& value, const std::string& path, RectItem& r) {
    JsonObjectReader reader(value, path);
    VisitRectangleFields(r, reader);
    // The fixed indexing below relies on ArrayOf refusing an array of another length.
    const Json& sides = reader.ArrayOf("sides", kSides);
    for (int s = 0; s < kSides; ++s) {
        JsonObjectReader sideReader(sides[static_cast<std::size_t>(s)],
                                    reader.PathOf("sides", static_cast<std::size_t>(s)));
        VisitSideFields(r, s, sideReader);
        sideReader.RejectUnknownMembers();
    }
    // Comes after every read, "sides" included: it is given no list of names, so it can only judge
    // by what was asked for before.
    reader.RejectUnknownMembers();
}

}  // namespace

Json SectionToJson(const TempField& workspace, const MaterialCatalogue& catalogue) {
    Json rectangles = Json::array();
    for (int i = 0; i < workspace.Rects.Count; ++i) {
        // Leaving out deleted slots renumbers the rest: live slots 0, 2 and 3 become entries 0, 1
        // and 2, and reading them back gives slots 0 to 2.
        if (workspace.Rects.IsLive(i)) rectangles.push_back(RectangleToJson(workspace.Rects.Item(i)));
    }
    Json entries = Json::array();
    for (int i = 0; i < kCatalogueEntries; ++i) {
        Json entry = Json::object();
        JsonObjectWriter writer(entry);
        VisitCatalogueEntryFields(catalogue, i, writer);
        entries.push_back(std::move(entry));
    }
    Json description = Json::object();
    description["rectangles"] = std::move(rectangles);
    description["catalogue"] = std::move(entries);
    description["ScaleLow"] = FloatToJson(workspace.ScaleLow);
    description["ScaleHigh"] = FloatToJson(workspace.ScaleHigh);
    return description;
}

std::string SectionFromJson(const Json& description, TempField& workspace, MaterialCatalogue& catalogue) {
    try {
        JsonObjectReader reader(description, "");
        const Json& rectangles = reader.ArrayAtMost("rectangles", Rect::MaxRect);
        for (std::size_t i = 0; i < rectangles.size(); ++i) {
            const int slot = workspace.Rects.AppendSlot();
            // Fail must leave by an exception, since a negative slot would otherwise reach Item.
            if (slot < 0) reader.Fail("rectangles", Rect::kTableFullMessage);
            RectangleFromJson(rectangles[i], reader.PathOf("rectangles", i), workspace.Rects.Item(slot));
        }
        const Json& entries = reader.ArrayOf("catalogue", kCatalogueEntries);
        for (int i = 0; i < kCatalogueEntries; ++i) {
            const auto index = static_cast<std::size_t>(i);
            JsonObjectReader entryReader(entries[index], reader.PathOf("catalogue", index));
            VisitCatalogueEntryFields(catalogue, i, entryReader);
            entryReader.RejectUnknownMembers();
        }
        reader.FiniteNumber("ScaleLow", workspace.ScaleLow);
        reader.FiniteNumber("ScaleHigh", workspace.ScaleHigh);
        reader.RejectUnknownMembers();
    } catch (const JsonFieldError& e) {
        return e.what();
    }
    return {};
}

}  // namespace korvi

/*
 * Exercises the conversion of a section and its material catalogue to a JSON description and back.
 * The fixture fills a source workspace with live and deleted records, and its tests export that,
 * sometimes edit the description, and import it into an empty target. A successful import returns
 * an empty string, a refused one a message that starts with the path of the offending field. The
 * parameterised suite at the end starts from a valid description, breaks one thing in it and
 * compares that message exactly.
 */
#include "cli/SectionJson.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "model/BoundaryKind.h"
#include "model/GbkText.h"

namespace korvi {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

/// A record with every field set to a value of its own; texts include GBK characters.
void FillRecord(RectItem& r, int seed) {
    const auto f = static_cast<float>(seed);
    // Products such as 0.1f * 3 have no exact binary value, so the exported text needs enough
    // digits to give back the same float.
    r.X1 = 0.1f * f;
    r.Y1 = -2.5f - f;
    r.X2 = 1234.567f + f;
    r.Y2 = 1e-7f * (f + 1);
    // Seed 0 puts NX at 1 and NY at 1000, the two ends of the range import accepts.
    r.NX = 1 + seed;
    r.NY = 1000 - seed;
    // The remainder keeps the number within the 1 to 7 that import accepts: seed 4 gives 5, seed 7
    // starts again at 1.
    r.Material = static_cast<std::int8_t>(1 + seed % 7);
    r.PenStyle = static_cast<std::int8_t>(seed);
    r.Conductivity = 0.04f + f;
    r.Density = 2500.0f / (f + 3);
    r.SpecificHeat = 1.38f;
    StoreField(r.Name, kNameBytes, Utf8ToGbk("聚苯板 EPS-" + std::to_string(seed)));
    const char* kinds[4] = {"第三类边界", "第二类边界", "第一类边界", "内  部边界"};
    for (int s = 0; s < 4; ++s) {
        StoreField(r.KindText[s], kKindTextBytes, Utf8ToGbk(kinds[s]));
        StoreField(r.AlphaText[s], kAlphaTextBytes, Utf8ToGbk(s == 0 ? "  8.7" : "?"));
        // Sides 0 to 2 get kinds 3, 2 and 1, and side 3 gets Undefined although its text names an
        // internal boundary. Number and text therefore have to travel separately; deriving one
        // from the other would change the record.
        r.Kind[s] = s == 3 ? Undefined : 3 - s;
        r.Alpha[s] = 8.7f + static_cast<float>(s);
        // With seed 0 and side 0 this is -10 times 0, which is negative zero. The byte comparison
        // after import notices if the sign gets lost in the text.
        r.Temp[s] = -10.0f * static_cast<float>(s + seed);
        r.Flux[s] = 0.5f * static_cast<float>(s);
        r.HeatFlowFlag[s] = s % 2;
        r.LengthFlag[s] = (s + seed) % 2;
    }
    r.ResistanceFlag = seed % 2;
}

// Differs from the default catalogue in entries 6 and 7, so an import that merely filled in the
// defaults would not pass the comparison.
MaterialCatalogue EditedCatalogue() {
    MaterialCatalogue c = MaterialCatalogue::Default();
    StoreField(c.Names[6], kCatalogueNameBytes, Utf8ToGbk("憎水珍珠岩板"));
    c.Conductivity[6] = 0.07f;
    c.Density[7] = 350.5f;
    return c;
}

class SectionJson : public ::testing::Test {
protected:
    /// Slots 0..4, slot 1 and 3 deleted; non-finite values in slot 2.
    void SetUp() override {
        // The seed equals the slot number, so a name ending in EPS-2 identifies the record of slot
        // 2 wherever it lands after export.
        for (int i = 0; i < 5; ++i) FillRecord(source_->Rects.Item(source_->Rects.AppendSlot()), i);
        source_->Rects.MarkDeleted(1);
        source_->Rects.MarkDeleted(3);
        RectItem& odd = source_->Rects.Item(2);
        // JSON numbers cannot express NaN or infinity, so these three fields exercise the string
        // forms. They sit in Alpha, Temp and Flux because import refuses such values in
        // coordinates and in the colour scale.
        odd.Alpha[1] = std::numeric_limits<float>::quiet_NaN();
        odd.Temp[2] = kInf;
        odd.Flux[3] = -kInf;
        source_->ScaleLow = -12.25f;
        source_->ScaleHigh = 1e30f;
    }

    /// The description written out as text and read back, as export and import do.
    std::string Reimport(const Json& description) {
        // Going through text puts the numbers through their decimal form, which handing over the
        // Json object directly would skip. The result is the import's message, empty on success.
        return SectionFromJson(Json::parse(description.dump(2)), *target_, targetCatalogue_);
    }

    std::unique_ptr<TempField> source_ = std::make_unique<TempField>();
    MaterialCatalogue sourceCatalogue_ = EditedCatalogue();
    std::unique_ptr<TempField> target_ = std::make_unique<TempField>();
    // Starts zeroed, so whatever the tests find in it was written by the import.
    MaterialCatalogue targetCatalogue_{};
};

TEST_F(SectionJson, ExportThenImportReproducesEveryFieldOfTheLiveRecords) {
    // ASSERT stops the test here, since the checks below index records that a refused import may
    // not have created.
    ASSERT_EQ(Reimport(SectionToJson(*source_, sourceCatalogue_)), "");

    ASSERT_EQ(target_->Rects.Count, 3);
    // Deleted slots are left out and the rest close up: source slots 0, 2 and 4 become target
    // records 0, 1 and 2.
    const int liveSlots[3] = {0, 2, 4};
    for (int i = 0; i < 3; ++i) {
        // Comparing bytes covers the NaN, which is unequal to itself under ==, and also the bytes
        // behind the end of each text. A field added to RectItem but not to the JSON code shows up
        // here once FillRecord gives it a nonzero value.
        EXPECT_EQ(std::memcmp(&target_->Rects.Item(i), &source_->Rects.Item(liveSlots[i]), sizeof(RectItem)), 0)
            << "record " << i;
        EXPECT_TRUE(target_->Rects.IsLive(i));
    }
    EXPECT_EQ(std::memcmp(&targetCatalogue_, &sourceCatalogue_, sizeof(MaterialCatalogue)), 0);
    EXPECT_EQ(target_->ScaleLow, -12.25f);
    EXPECT_EQ(target_->ScaleHigh, 1e30f);
}

TEST_F(SectionJson, ImportWritesFreshSlotTagsAndNoResult) {
    ASSERT_EQ(Reimport(SectionToJson(*source_, sourceCatalogue_)), "");
    for (int i = 0; i < 3; ++i) {
        // Tags follow the new position, not the source slot: the record from slot 4 lands at index
        // 2, so SlotFlags[7] is 3 and SlotFlags[8] is 2.
        EXPECT_EQ(target_->Rects.SlotFlags[3 * i + 1], i + 1);
        EXPECT_EQ(target_->Rects.SlotFlags[3 * i + 2], i);
    }
    EXPECT_EQ(target_->Computed, 0);
}

TEST_F(SectionJson, ExportListsLiveRectanglesInTableOrderWithUtf8Texts) {
    const Json description = SectionToJson(*source_, sourceCatalogue_);
    const Json& rectangles = description["rectangles"];
    ASSERT_EQ(rectangles.size(), 3u);
    // Index 1 in the array is slot 2, because slot 1 is deleted; the non-finite values set in the
    // fixture are therefore found under rectangles[1].
    EXPECT_EQ(rectangles[1]["Name"], "聚苯板 EPS-2");
    EXPECT_EQ(rectangles[2]["Name"], "聚苯板 EPS-4");
    EXPECT_EQ(rectangles[1]["sides"][0]["KindText"], "第三类边界");
    EXPECT_EQ(rectangles[1]["sides"][0]["AlphaText"], "  8.7");
    EXPECT_EQ(rectangles[1]["sides"][1]["Alpha"], "NaN");
    EXPECT_EQ(rectangles[1]["sides"][2]["Temp"], "Infinity");
    EXPECT_EQ(rectangles[1]["sides"][3]["Flux"], "-Infinity");
    EXPECT_EQ(rectangles[1]["sides"][3]["Kind"], 4);
    EXPECT_EQ(rectangles[0]["Material"], 1);
    EXPECT_EQ(description["catalogue"].size(), 8u);
    EXPECT_EQ(description["catalogue"][0]["Name"], "");
    // The padding spaces belong to the stored name and must not be trimmed on export.
    EXPECT_EQ(description["catalogue"][4]["Name"], "聚苯板        ");
    EXPECT_EQ(description["catalogue"][6]["Name"], "憎水珍珠岩板");
    // Widening 1e30f to double gives about 1.000000015e30, which is not equal to the double 1e30.
    // The check holds only if the number is written from the float's own shortest digits.
    EXPECT_EQ(description["ScaleHigh"], 1e30);  // the shortest text of 1e30f
}

// A loaded file may hold any byte as Material and any kind; export writes them as they are,
// and import refuses them by the ranges its help gives.
TEST_F(SectionJson, ExportWritesAnyStoredKindAndMaterialWhichImportRefuses) {
    source_->Rects.Item(0).Material = -3;
    // Slot 4 is the third live record, so this kind appears under rectangles[2].
    source_->Rects.Item(4).Kind[3] = 7;
    Json description = SectionToJson(*source_, sourceCatalogue_);
    EXPECT_EQ(description["rectangles"][0]["Material"], -3);
    EXPECT_EQ(description["rectangles"][2]["sides"][3]["Kind"], 7);
    EXPECT_EQ(Reimport(description), "rectangles[0].Material: expected an integer from 1 to 7");

    // Import reports one problem at a time, so the bad kind comes to light only after the material
    // is put right.
    description["rectangles"][0]["Material"] = 7;
    auto again = std::make_unique<TempField>();
    EXPECT_EQ(SectionFromJson(description, *again, targetCatalogue_),
              "rectangles[2].sides[3].Kind: expected an integer from 0 to 4");
}

TEST_F(SectionJson, ExportWritesTheRecordFieldsInRecordOrder) {
    const Json description = SectionToJson(*source_, sourceCatalogue_);
    std::vector<std::string> keys;
    // Depends on Json keeping keys in insertion order; an object sorted by key would begin with
    // Conductivity instead of X1.
    for (auto it = description["rectangles"][0].begin(); it != description["rectangles"][0].end(); ++it) {
        keys.push_back(it.key());
    }
    const std::vector<std::string> expected = {"X1", "Y1", "X2", "Y2", "NX", "NY", "Material", "PenStyle",
                                               "Conductivity", "Density", "SpecificHeat", "Name",
                                               "ResistanceFlag", "sides"};
    EXPECT_EQ(keys, expected);
}

TEST_F(SectionJson, ImportCutsTextsToTheirFieldAtACharacterBoundary) {
    Json description = SectionToJson(*source_, sourceCatalogue_);
    std::string longName;
    for (int i = 0; i < 30; ++i) longName += "热";  // 60 GBK bytes for a 50-byte field
    description["rectangles"][0]["Name"] = longName;
    // One character takes two GBK bytes: 2 + 4 spaces + 6 make 12. With one byte kept for the NUL,
    // 10 remain, so the last character is dropped whole.
    description["rectangles"][0]["sides"][1]["KindText"] = "内    部边界";  // 12 bytes for 11
    description["catalogue"][2]["Name"] = "墙" + std::string(45, 'x');        // 47 bytes for 41
    ASSERT_EQ(Reimport(description), "");

    const RectItem& r = target_->Rects.Item(0);
    EXPECT_EQ(FieldBytes(r.Name, kNameBytes).size(), 48u);  // 24 characters, then the NUL
    // Each of these characters takes three bytes in UTF-8, hence 24 * 3 for the 24 that fit.
    EXPECT_EQ(FieldToUtf8(r.Name, kNameBytes), longName.substr(0, 24 * 3));
    EXPECT_EQ(FieldToUtf8(r.KindText[1], kKindTextBytes), "内    部边");
    // The shortened text must still be recognised as an internal boundary.
    EXPECT_EQ(KindFromText(r.KindText[1], kKindTextBytes), Internal);
    // The 41-byte field leaves 40 for text: 2 for the first character and 38 for the x's.
    EXPECT_EQ(FieldToUtf8(targetCatalogue_.Names[2], kCatalogueNameBytes), "墙" + std::string(38, 'x'));
}

TEST_F(SectionJson, ImportAcceptsIntegersForFloatFieldsAndAnEmptySection) {
    Json description = SectionToJson(*source_, sourceCatalogue_);
    description["rectangles"] = Json::array({description["rectangles"][0]});
    description["rectangles"][0]["X2"] = 300;
    description["rectangles"][0]["Y1"] = -40;
    ASSERT_EQ(Reimport(description), "");
    EXPECT_EQ(target_->Rects.Item(0).X2, 300.0f);
    EXPECT_EQ(target_->Rects.Item(0).Y1, -40.0f);

    // An empty array is a valid section, whereas leaving the key out is refused as missing.
    description["rectangles"] = Json::array();
    auto empty = std::make_unique<TempField>();
    EXPECT_EQ(SectionFromJson(description, *empty, targetCatalogue_), "");
    EXPECT_EQ(empty->Rects.Count, 0);
}

/// One broken description: what is changed in a valid one, and the message expected.
struct BrokenCase {
    // Becomes part of the test name, so it must be unique and consist of letters, digits or
    // underscores.
    const char* label;
    std::function<void(Json&)> breakIt;
    // Compared as a whole, so any change of wording in the importer has to be repeated here.
    std::string message;
};

// GoogleTest finds this overload by its argument's namespace and uses it to print the parameter;
// without it the struct would appear as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.label; }

class SectionJsonRefuses : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(SectionJsonRefuses, NamingTheFieldByItsPath) {
    auto source = std::make_unique<TempField>();
    // Seeds 0 to 2 yield records that pass all range checks, so the single change made below is
    // what causes the refusal.
    for (int i = 0; i < 3; ++i) FillRecord(source->Rects.Item(source->Rects.AppendSlot()), i);
    Json description = SectionToJson(*source, MaterialCatalogue::Default());
    GetParam().breakIt(description);

    auto target = std::make_unique<TempField>();
    MaterialCatalogue catalogue{};
    EXPECT_EQ(SectionFromJson(description, *target, catalogue), GetParam().message);
}

// Returns a reference into the description, so assigning or erasing through it alters the case's
// own document. Index 2 is the last of the three records, which shows that the path carries the
// real index and not just 0.
Json& Rect2(Json& d) { return d["rectangles"][2]; }
Json& Side(Json& d, int s) { return d["rectangles"][2]["sides"][s]; }

// Several values sit just past a limit: 501 rectangles, NX 0, NY 1001, Kind 5. Others would turn
// into something plausible if narrowed before the check: 128 becomes -128 in a signed byte, and
// 18446744073709551615 becomes -1 as a signed integer. 1e39 is a valid double but exceeds the
// largest float, about 3.4e38. Unknown keys are echoed in a bounded, printable form: 100000
// letters are cut to 64 plus an ellipsis, and an escape character is spelled out as \x1b.
const BrokenCase kBrokenCases[] = {
    {"RootNotObject", [](Json& d) { d = Json::array(); }, "top level: expected an object"},
    {"NoRectangles", [](Json& d) { d.erase("rectangles"); }, "rectangles: missing"},
    {"RectanglesNotArray", [](Json& d) { d["rectangles"] = 3; }, "rectangles: expected an array"},
    {"TooManyRectangles",
     [](Json& d) {
         while (d["rectangles"].size() <= 500) d["rectangles"].push_back(d["rectangles"][0]);
     },
     "rectangles: more than 500 elements (501)"},
    {"RectangleNotObject", [](Json& d) { Rect2(d) = "box"; }, "rectangles[2]: expected an object"},
    {"MissingX1", [](Json& d) { Rect2(d).erase("X1"); }, "rectangles[2].X1: missing"},
    {"X1Boolean", [](Json& d) { Rect2(d)["X1"] = true; }, "rectangles[2].X1: expected a number"},
    {"X1Null", [](Json& d) { Rect2(d)["X1"] = nullptr; }, "rectangles[2].X1: expected a number"},
    {"X1UnknownString", [](Json& d) { Rect2(d)["X1"] = "inf"; }, "rectangles[2].X1: expected a finite number"},
    {"X1NaN", [](Json& d) { Rect2(d)["X1"] = "NaN"; }, "rectangles[2].X1: expected a finite number"},
    {"Y2MinusInfinity", [](Json& d) { Rect2(d)["Y2"] = "-Infinity"; }, "rectangles[2].Y2: expected a finite number"},
    {"AlphaUnknownString", [](Json& d) { Side(d, 1)["Alpha"] = "nan"; },
     "rectangles[2].sides[1].Alpha: expected a number or \"NaN\", \"Infinity\", \"-Infinity\""},
    {"Y2BeyondFloat", [](Json& d) { Rect2(d)["Y2"] = 1e39; }, "rectangles[2].Y2: number out of float range"},
    {"NXZero", [](Json& d) { Rect2(d)["NX"] = 0; }, "rectangles[2].NX: expected an integer from 1 to 1000"},
    {"NYTooLarge", [](Json& d) { Rect2(d)["NY"] = 1001; }, "rectangles[2].NY: expected an integer from 1 to 1000"},
    {"NYFraction", [](Json& d) { Rect2(d)["NY"] = 2.5; }, "rectangles[2].NY: expected an integer from 1 to 1000"},
    {"MaterialBeyondByte", [](Json& d) { Rect2(d)["Material"] = 128; },
     "rectangles[2].Material: expected an integer from 1 to 7"},
    {"MaterialZero", [](Json& d) { Rect2(d)["Material"] = 0; }, "rectangles[2].Material: expected an integer from 1 to 7"},
    {"MaterialEight", [](Json& d) { Rect2(d)["Material"] = 8; }, "rectangles[2].Material: expected an integer from 1 to 7"},
    {"NameNumber", [](Json& d) { Rect2(d)["Name"] = 5; }, "rectangles[2].Name: expected a string"},
    {"ResistanceFlagHuge", [](Json& d) { Rect2(d)["ResistanceFlag"] = 18446744073709551615ULL; },
     "rectangles[2].ResistanceFlag: expected an integer from -2147483648 to 2147483647"},
    {"UnknownRectangleField", [](Json& d) { Rect2(d)["Colour"] = 1; }, "rectangles[2].Colour: unknown field"},
    {"NoSides", [](Json& d) { Rect2(d).erase("sides"); }, "rectangles[2].sides: missing"},
    {"ThreeSides", [](Json& d) { Rect2(d)["sides"].erase(3); }, "rectangles[2].sides: expected 4 elements, found 3"},
    {"FiveSides", [](Json& d) { Rect2(d)["sides"].push_back(Side(d, 0)); },
     "rectangles[2].sides: expected 4 elements, found 5"},
    {"SideNotObject", [](Json& d) { Side(d, 3) = 0; }, "rectangles[2].sides[3]: expected an object"},
    {"AlphaString", [](Json& d) { Side(d, 1)["Alpha"] = Json::array(); }, "rectangles[2].sides[1].Alpha: expected a number"},
    {"MissingKind", [](Json& d) { Side(d, 2).erase("Kind"); }, "rectangles[2].sides[2].Kind: missing"},
    {"KindBeyondInt32", [](Json& d) { Side(d, 0)["Kind"] = -2147483649LL; },
     "rectangles[2].sides[0].Kind: expected an integer from 0 to 4"},
    {"KindFive", [](Json& d) { Side(d, 0)["Kind"] = 5; }, "rectangles[2].sides[0].Kind: expected an integer from 0 to 4"},
    {"KindMinusOne", [](Json& d) { Side(d, 1)["Kind"] = -1; }, "rectangles[2].sides[1].Kind: expected an integer from 0 to 4"},
    {"KindNine", [](Json& d) { Side(d, 2)["Kind"] = 9; }, "rectangles[2].sides[2].Kind: expected an integer from 0 to 4"},
    {"KindTextNumber", [](Json& d) { Side(d, 0)["KindText"] = 3; }, "rectangles[2].sides[0].KindText: expected a string"},
    {"UnknownSideField", [](Json& d) { Side(d, 0)["Tb"] = 3; }, "rectangles[2].sides[0].Tb: unknown field"},
    {"NoCatalogue", [](Json& d) { d.erase("catalogue"); }, "catalogue: missing"},
    {"SevenEntries", [](Json& d) { d["catalogue"].erase(0); }, "catalogue: expected 8 elements, found 7"},
    {"EntryWithoutDensity", [](Json& d) { d["catalogue"][3].erase("Density"); }, "catalogue[3].Density: missing"},
    {"NoScaleHigh", [](Json& d) { d.erase("ScaleHigh"); }, "ScaleHigh: missing"},
    {"ScaleLowText", [](Json& d) { d["ScaleLow"] = "low"; }, "ScaleLow: expected a finite number"},
    {"ScaleHighInfinity", [](Json& d) { d["ScaleHigh"] = "Infinity"; }, "ScaleHigh: expected a finite number"},
    {"ScaleLowNaN", [](Json& d) { d["ScaleLow"] = "NaN"; }, "ScaleLow: expected a finite number"},
    {"LongUnknownField", [](Json& d) { Rect2(d)[std::string(100000, 'k')] = 1; },
     "rectangles[2]." + std::string(64, 'k') + "…: unknown field"},
    {"ControlCharacterInUnknownField", [](Json& d) { d["\x1b[2J"] = 1; }, "\\x1b[2J: unknown field"},
    {"UnknownTopField", [](Json& d) { d["Computed"] = 1; }, "Computed: unknown field"},
};

// The last argument names each case by its label instead of its index, so adding a row in the
// middle of the table leaves the other test names unchanged.
INSTANTIATE_TEST_SUITE_P(BrokenDescriptions, SectionJsonRefuses, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace korvi

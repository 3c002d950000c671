/*
 * Checks the plain-text report of a section by looking for whole lines in it. One test loads an
 * example file and expects a selection of report lines; the other fills a workspace by hand with
 * four different side kinds and one deleted slot. Both split the report into lines before they
 * search it, so the order of the lines is not part of what they check.
 */
#include "cli/SectionInfo.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CliTestFiles.h"
#include "model/BoundaryKind.h"
#include "model/GbkText.h"

namespace korvi {
namespace {

using testing::LoadExample;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The match is exact, so column padding and trailing spaces count as part of the line.
bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(SectionInfo, DescribesThePlainWallExample) {
    const auto section = LoadExample("plain-wall.kvd");
    const std::string text = SectionInfoText(*section.Workspace, section.Catalogue);
    const auto lines = Lines(text);
    // Slots 0 and 2 are listed here, while slot 1 enters only through the count of 3. Side rows
    // differ by kind: the third kind shows Tf and α, the second shows q, an internal side shows no
    // value.
    const std::vector<std::string> expected = {
        "Rectangles: 3",
        "slot        X1       Y1       X2       Y2    NX    NY         λ  material",
        "0            0        0       20     1000     2    10      0.93  5 水泥砂浆      ",
        "    left    third kind   Tf 20  α 8.7        热流 0  长度 1",
        "    bottom  second kind  q 0                 热流 0  长度 0",
        "    right   internal                         热流 0  长度 0",
        "2          220        0      320     1000    10    10      0.04  4 聚苯板        ",
        "    right   third kind   Tf -10  α 23        热流 1  长度 1",
        "    ResistanceFlag 1",
        "Computed: 0",
        "Mesh: 0 × 0 (COLUMS × ROWS)",
        "Catalogue:",
        "  1  钢筋混凝土      λ 1.74  density 2500",
        "  7  ??              λ 1  density 0",
        "Colour scale: -10 .. 20",
    };
    // EXPECT rather than ASSERT lets one run report all missing lines, each with the full text for
    // comparison.
    for (const std::string& line : expected) EXPECT_TRUE(HasLine(lines, line)) << line << "\n---\n" << text;
}

/// A record of one slot: one side of each kind, so every value rule shows.
TEST(SectionInfo, ShowsOnlyTheValuesOfEachSidesKindAndMarksDeletedSlots) {
    auto workspace = std::make_unique<TempField>();
    for (int i = 0; i < 2; ++i) {
        RectItem& r = workspace->Rects.Item(workspace->Rects.AppendSlot());
        r.X2 = 100;
        r.Y2 = 50;
        r.NX = r.NY = 1;
        r.Material = 2;
        StoreField(r.Name, kNameBytes, Utf8ToGbk("混凝土空心砌块"));
        // By the rows expected below, indexes 0 to 3 are left, bottom, right and top. The 9
        // matches no named kind and has to appear as a bare number.
        const std::int32_t kinds[4] = {FirstKind, SecondKind, Undefined, 9};
        for (int s = 0; s < 4; ++s) {
            r.Kind[s] = kinds[s];
            // All sides get all three values, so a row printing one that its kind does not use
            // fails: left must show 35.5, but neither -12 nor 4.
            r.Temp[s] = 35.5f;
            r.Flux[s] = -12.0f;
            r.Alpha[s] = 4.0f;
        }
    }
    workspace->Rects.MarkDeleted(1);
    workspace->Computed = 1;
    workspace->COLUMS = 4;
    workspace->ROWS = 7;
    const auto lines = Lines(SectionInfoText(*workspace, MaterialCatalogue::Default()));

    EXPECT_TRUE(HasLine(lines, "Rectangles: 1 (2 slots, 1 deleted)"));
    EXPECT_TRUE(HasLine(lines, "    left    first kind   Tb 35.5             热流 0  长度 0"));
    EXPECT_TRUE(HasLine(lines, "    bottom  second kind  q -12               热流 0  长度 0"));
    EXPECT_TRUE(HasLine(lines, "    right   undefined                        热流 0  长度 0"));
    EXPECT_TRUE(HasLine(lines, "    top     kind 9                           热流 0  长度 0"));
    // A deleted slot keeps its row and gets a mark at the end. X1, Y1 and λ are not set above, so
    // their zeros come from the fresh record.
    EXPECT_TRUE(HasLine(lines, "1            0        0      100       50     1     1         0  2 混凝土空心砌块  (deleted)"));
    EXPECT_TRUE(HasLine(lines, "Computed: 1"));
    EXPECT_TRUE(HasLine(lines, "Mesh: 4 × 7 (COLUMS × ROWS)"));
}

}  // namespace
}  // namespace korvi

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "document/ProjectFile.h"
#include "document/ProjectFileTestSection.h"

namespace korvi {
namespace {

using test::MakeCatalogue;
using test::MakeSection;

TEST(ProjectFileEncode, EmptySectionIsTwoBytesOfCountAndTheFixedPart) {
    auto w = std::make_unique<TempField>();
    const std::vector<std::uint8_t> bytes = EncodeProject(*w, MaterialCatalogue::Default());
    ASSERT_EQ(bytes.size(), 512554u);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], 0);
}

TEST(ProjectFileEncode, EachRectangleAdds279Bytes) {
    for (int n : {1, 2, 37, 500}) {
        SCOPED_TRACE(n);
        auto w = MakeSection(n);
        const std::vector<std::uint8_t> bytes = EncodeProject(*w, MakeCatalogue(1));
        EXPECT_EQ(bytes.size(), 2u + 279u * static_cast<unsigned>(n) + 512552u);
        EXPECT_EQ(bytes[0] | (bytes[1] << 8), n);
    }
}

TEST(ProjectFileEncode, LeavesTheDirectSolveSettingOut) {
    auto direct = MakeSection(2);
    auto plain = MakeSection(2);
    plain->DirectSolve = 0;
    EXPECT_EQ(EncodeProject(*direct, MakeCatalogue(1)), EncodeProject(*plain, MakeCatalogue(1)));

    MaterialCatalogue catalogue = MaterialCatalogue::Default();
    ASSERT_EQ(LoadProject(EncodeProject(*direct, MakeCatalogue(1)), *plain, catalogue), "");
    EXPECT_EQ(plain->DirectSolve, 0);  // loading keeps the setting as it was
}

// The layout written out here on its own, item by item with its size, so that an item
// written out of order, twice or not at all is caught.
TEST(ProjectFileEncode, WritesEveryItemAtItsPlace) {
    auto w = MakeSection(3, 7);
    const MaterialCatalogue catalogue = MakeCatalogue(9);
    const std::vector<std::uint8_t> bytes = EncodeProject(*w, catalogue);

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::uint8_t* entry = bytes.data() + 2 + 279 * i;
        EXPECT_EQ(std::memcmp(entry, &w->Rects.SlotFlags[3 * static_cast<std::size_t>(i)], 3), 0);
        EXPECT_EQ(std::memcmp(entry + 3, &w->Rects.Item(i), 276), 0);
    }

    struct Item {
        const char* name;
        std::size_t size;
        const void* source;
    };
    const Item items[] = {
        {"Computed", 4, &w->Computed},
        {"COLUMS", 4, &w->COLUMS},
        {"ROWS", 4, &w->ROWS},
        {"XMin", 4, &w->XMin},
        {"XMax", 4, &w->XMax},
        {"YMin", 4, &w->YMin},
        {"YMax", 4, &w->YMax},
        {"TField1", 400004, w->TField1.data()},
        {"XX", 2004, w->XX.data()},
        {"YY", 2004, w->YY.data()},
        {"BoundaryTemp", 60004, w->BoundaryTemp.data()},
        {"SideFluxDensity", 8016, w->SideFluxDensity.data()},
        {"SideHeatFlow", 8016, w->SideHeatFlow.data()},
        {"SidePercent", 8016, w->SidePercent.data()},
        {"TotalInflow", 4, &w->TotalInflow},
        {"TotalOutflow", 4, &w->TotalOutflow},
        {"SideMeanTemp", 8016, w->SideMeanTemp.data()},
        {"SideMaxTemp", 8016, w->SideMaxTemp.data()},
        {"SideMinTemp", 8016, w->SideMinTemp.data()},
        {"SavedScale", 4, &w->SavedScale},
        {"ScaleHigh", 4, &w->ScaleHigh},
        {"ScaleLow", 4, &w->ScaleLow},
        {"MaterialCatalogue", 392, &catalogue},
    };
    std::size_t offset = 2 + 3 * 279;
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        ASSERT_LE(offset + item.size, bytes.size());
        EXPECT_EQ(std::memcmp(bytes.data() + offset, item.source, item.size), 0);
        offset += item.size;
    }
    EXPECT_EQ(offset, bytes.size());
}

TEST(ProjectFileEncode, DropsDeletedSlotsAndLeavesTheTableAlone) {
    auto w = MakeSection(5);
    w->Rects.MarkDeleted(2);
    const Rect before = w->Rects;

    const std::vector<std::uint8_t> bytes = EncodeProject(*w, MakeCatalogue(1));

    ASSERT_EQ(bytes.size(), 2u + 279u * 4u + 512552u);
    EXPECT_EQ(bytes[0], 4);
    const int stored[] = {0, 1, 3, 4};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const std::uint8_t* entry = bytes.data() + 2 + 279 * k;
        EXPECT_EQ(std::memcmp(entry, &w->Rects.SlotFlags[3 * static_cast<std::size_t>(stored[k])], 3), 0);
        EXPECT_EQ(std::memcmp(entry + 3, &w->Rects.Item(stored[k]), 276), 0);
    }
    EXPECT_EQ(w->Rects.Count, 5);
    EXPECT_TRUE(w->Rects.IsDeleted(2));
    EXPECT_TRUE(test::SameBytes(w->Rects.SlotFlags, before.SlotFlags));
    EXPECT_TRUE(test::SameBytes(w->Rects.Items, before.Items));
}

}  // namespace
}  // namespace korvi

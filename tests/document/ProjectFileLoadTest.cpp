#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <ostream>
#include <vector>

#include "document/ProjectFile.h"
#include "document/ProjectFileTestSection.h"

namespace korvi {
namespace {

using test::MakeCatalogue;
using test::MakeSection;
using test::SameBytes;

TEST(ProjectFileLoad, RoundTripKeepsEveryStoredByte) {
    auto source = MakeSection(4, 3);
    const MaterialCatalogue sourceCatalogue = MakeCatalogue(5);
    const std::vector<std::uint8_t> image = EncodeProject(*source, sourceCatalogue);

    auto target = MakeSection(2, 8);
    MaterialCatalogue catalogue = MakeCatalogue(6);
    ASSERT_EQ(LoadProject(image, *target, catalogue), "");

    EXPECT_EQ(EncodeProject(*target, catalogue), image);
    EXPECT_EQ(target->Rects.Count, 4);
    EXPECT_TRUE(SameBytes(target->Rects.SlotFlags, source->Rects.SlotFlags));
    EXPECT_TRUE(SameBytes(target->Rects.Items, source->Rects.Items));
    EXPECT_TRUE(SameBytes(target->TField1, source->TField1));
    EXPECT_TRUE(SameBytes(target->SideMinTemp, source->SideMinTemp));
    EXPECT_EQ(target->ScaleHigh, source->ScaleHigh);
    EXPECT_EQ(target->ScaleLow, source->ScaleLow);
    EXPECT_TRUE(SameBytes(catalogue, sourceCatalogue));
}

TEST(ProjectFileLoad, LeavesWhatTheFileDoesNotCarry) {
    auto source = MakeSection(2, 3);
    const std::vector<std::uint8_t> image = EncodeProject(*source, MakeCatalogue(5));

    auto target = MakeSection(4, 8);
    const RectItem slot3 = target->Rects.Item(3);
    const std::array<std::uint8_t, 3> slot3Flags = {target->Rects.SlotFlags[9], target->Rects.SlotFlags[10],
                                                    target->Rects.SlotFlags[11]};
    target->ShowMesh = 1;
    target->ShowIsotherms = 1;
    target->ShowBoundaryLabels = 1;
    target->Tolerance = 0.25f;
    target->MaxRepeat = 17;
    target->IsothermCount = 2;
    target->IsothermLevels[1] = 4.5f;
    target->V_LINES = 33;
    MaterialCatalogue catalogue = MakeCatalogue(6);

    ASSERT_EQ(LoadProject(image, *target, catalogue), "");

    EXPECT_EQ(target->Rects.Count, 2);
    EXPECT_TRUE(SameBytes(target->Rects.Item(3), slot3));
    EXPECT_EQ(target->Rects.SlotFlags[9], slot3Flags[0]);
    EXPECT_EQ(target->Rects.SlotFlags[10], slot3Flags[1]);
    EXPECT_EQ(target->Rects.SlotFlags[11], slot3Flags[2]);
    EXPECT_EQ(target->ShowMesh, 1);
    EXPECT_EQ(target->ShowIsotherms, 1);
    EXPECT_EQ(target->ShowBoundaryLabels, 1);
    EXPECT_EQ(target->Tolerance, 0.25f);
    EXPECT_EQ(target->MaxRepeat, 17);
    EXPECT_EQ(target->IsothermCount, 2);
    EXPECT_EQ(target->IsothermLevels[1], 4.5f);
    EXPECT_EQ(target->V_LINES, 33);
}

TEST(ProjectFileLoad, ReopeningASectionWithADeletedSlotCompactsIt) {
    auto source = MakeSection(5);
    source->Rects.MarkDeleted(2);
    const std::vector<std::uint8_t> image = EncodeProject(*source, MakeCatalogue(1));

    auto target = std::make_unique<TempField>();
    MaterialCatalogue catalogue = MakeCatalogue(2);
    ASSERT_EQ(LoadProject(image, *target, catalogue), "");

    ASSERT_EQ(target->Rects.Count, 4);
    const int former[] = {0, 1, 3, 4};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(target->Rects.IsLive(k));
        EXPECT_TRUE(SameBytes(target->Rects.Item(k), source->Rects.Item(former[k])));
        // The tags travel as stored: former slot 3 keeps (4, 3) in its new place 2.
        EXPECT_EQ(target->Rects.SlotFlags[3 * static_cast<std::size_t>(k) + 1], (former[k] + 1) % 256);
        EXPECT_EQ(target->Rects.SlotFlags[3 * static_cast<std::size_t>(k) + 2], former[k] % 256);
    }
}

struct ColourMapCase {
    const char* name;
    std::int32_t computed;
    std::int32_t shownBefore;
    std::int32_t expected;
};

void PrintTo(const ColourMapCase& c, std::ostream* os) { *os << c.name; }

class ProjectFileLoadColourMap : public ::testing::TestWithParam<ColourMapCase> {};

TEST_P(ProjectFileLoadColourMap, FollowsComputed) {
    const ColourMapCase& c = GetParam();
    auto source = MakeSection(1);
    source->Computed = c.computed;
    const std::vector<std::uint8_t> image = EncodeProject(*source, MakeCatalogue(1));

    auto target = std::make_unique<TempField>();
    target->ShowColourMap = c.shownBefore;
    target->ShowColourScale = 1;
    MaterialCatalogue catalogue{};
    ASSERT_EQ(LoadProject(image, *target, catalogue), "");
    EXPECT_EQ(target->ShowColourMap, c.expected);
    EXPECT_EQ(target->Computed, c.computed);
    EXPECT_EQ(target->ShowColourScale, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProjectFileLoadColourMap,
                         ::testing::Values(ColourMapCase{"NotComputedHidesIt", 0, 1, 0},
                                           ColourMapCase{"ComputedShowsIt", 1, 0, 1},
                                           ColourMapCase{"AnyNonZeroShowsIt", -7, 0, 1}),
                         [](const auto& info) { return info.param.name; });

// Values a file may legitimately hold, or that are left for the code using them to guard:
// they load and come back out byte for byte.
struct AcceptedCase {
    const char* name;
    std::function<void(TempField&)> change;
};

void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.name; }

class ProjectFileLoadAccepts : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(ProjectFileLoadAccepts, LoadsAndKeepsTheValue) {
    auto source = MakeSection(2);
    GetParam().change(*source);
    const std::vector<std::uint8_t> image = EncodeProject(*source, MakeCatalogue(1));

    auto target = std::make_unique<TempField>();
    MaterialCatalogue catalogue{};
    ASSERT_EQ(LoadProject(image, *target, catalogue), "");
    EXPECT_EQ(EncodeProject(*target, catalogue), image);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectFileLoadAccepts,
    ::testing::Values(
        AcceptedCase{"MaterialNine", [](TempField& w) { w.Rects.Item(1).Material = 9; }},
        AcceptedCase{"NegativeMaterial", [](TempField& w) { w.Rects.Item(0).Material = -128; }},
        AcceptedCase{"NaNConductivity", [](TempField& w) { w.Rects.Item(0).Conductivity = kNaN; }},
        AcceptedCase{"InfiniteSideTemperature", [](TempField& w) { w.Rects.Item(1).Temp[2] = -kInf; }},
        AcceptedCase{"NaNTemperature", [](TempField& w) { w.TField1[7] = kNaN; }},
        AcceptedCase{"InfiniteHeatFlow", [](TempField& w) { w.SideHeatFlow[3] = kInf; }},
        AcceptedCase{"NaNMeshLine", [](TempField& w) { w.XX[0] = kNaN; }},
        AcceptedCase{"ComputedWithARectangleOutsideTheMesh",
                     [](TempField& w) {
                         w.Computed = 1;
                         w.COLUMS = 2;
                         w.ROWS = 2;
                         w.Rects.Item(1).X1 = 4000.0f;
                         w.Rects.Item(1).X2 = 4500.0f;
                     }},
        AcceptedCase{"EmptyMesh",
                     [](TempField& w) {
                         w.COLUMS = 0;
                         w.ROWS = 0;
                     }},
        AcceptedCase{"LargestMesh",
                     [](TempField& w) {
                         w.COLUMS = 500;
                         w.ROWS = 200;
                     }},
        AcceptedCase{"FinestRectangleMesh",
                     [](TempField& w) {
                         w.Rects.Item(0).NX = 1000;
                         w.Rects.Item(0).NY = 1000;
                     }},
        AcceptedCase{"CoarsestRectangleMesh",
                     [](TempField& w) {
                         w.Rects.Item(1).NX = 1;
                         w.Rects.Item(1).NY = 1;
                     }},
        AcceptedCase{"TinyScale", [](TempField& w) { w.SavedScale = 1e-30f; }},
        AcceptedCase{"ReversedColourScale",
                     [](TempField& w) {
                         w.ScaleLow = 50.0f;
                         w.ScaleHigh = -50.0f;
                     }}),
    [](const auto& info) { return info.param.name; });

TEST(ProjectFileLoad, AnEntryMarkedDeletedLoadsAsADeletedSlot) {
    auto source = MakeSection(3);
    std::vector<std::uint8_t> image = EncodeProject(*source, MakeCatalogue(1));
    image[2 + 279 * 1] = 1;  // the Deleted byte of the second entry

    auto target = std::make_unique<TempField>();
    MaterialCatalogue catalogue{};
    ASSERT_EQ(LoadProject(image, *target, catalogue), "");
    EXPECT_EQ(target->Rects.Count, 3);
    EXPECT_TRUE(target->Rects.IsDeleted(1));
    EXPECT_TRUE(SameBytes(target->Rects.Item(1), source->Rects.Item(1)));
}

}  // namespace
}  // namespace korvi

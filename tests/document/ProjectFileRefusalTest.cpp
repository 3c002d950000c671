#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "document/ProjectFile.h"
#include "document/ProjectFileTestSection.h"

namespace korvi {
namespace {

using test::MakeCatalogue;
using test::MakeSection;
using test::SameBytes;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A refused file: a valid two-rectangle section, changed before it is encoded and/or in its
// bytes afterwards, and the words the message must contain.
struct RefusalCase {
    const char* name;
    std::function<void(TempField&)> changeSection;
    std::function<void(std::vector<std::uint8_t>&)> changeBytes;
    std::vector<std::string> expected;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

void SetCount(std::vector<std::uint8_t>& bytes, unsigned n) {
    bytes[0] = static_cast<std::uint8_t>(n & 0xFF);
    bytes[1] = static_cast<std::uint8_t>(n >> 8);
}

class ProjectFileRefuses : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ProjectFileRefuses, NamesTheReasonAndChangesNothing) {
    const RefusalCase& c = GetParam();
    auto source = MakeSection(2, 4);
    if (c.changeSection) c.changeSection(*source);
    std::vector<std::uint8_t> image = EncodeProject(*source, MakeCatalogue(4));
    if (c.changeBytes) c.changeBytes(image);

    // The open section: three slots, one deleted, a result shown.
    auto target = MakeSection(3, 9);
    target->Rects.MarkDeleted(1);
    target->Computed = 1;
    target->ShowColourMap = 1;
    target->SavedScale = 0.5f;
    MaterialCatalogue catalogue = MakeCatalogue(11);
    const Rect tableBefore = target->Rects;
    const std::vector<std::uint8_t> imageBefore = EncodeProject(*target, catalogue);
    const MaterialCatalogue catalogueBefore = catalogue;

    const std::string message = LoadProject(image, *target, catalogue);

    for (const std::string& words : c.expected) EXPECT_NE(message.find(words), std::string::npos) << message;
    EXPECT_EQ(target->Rects.Count, 3);
    EXPECT_TRUE(SameBytes(target->Rects.SlotFlags, tableBefore.SlotFlags));
    EXPECT_TRUE(SameBytes(target->Rects.Items, tableBefore.Items));
    EXPECT_EQ(EncodeProject(*target, catalogue), imageBefore);
    EXPECT_TRUE(SameBytes(catalogue, catalogueBefore));
    EXPECT_EQ(target->ShowColourMap, 1);
}

// A two-rectangle section is 2 + 2 · 279 + 512552 = 513112 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectFileRefuses,
    ::testing::Values(
        RefusalCase{"EmptyFile", nullptr, [](auto& b) { b.clear(); }, {"文件长度 0 字节", "矩形数量"}},
        RefusalCase{"OneByte", nullptr, [](auto& b) { b.resize(1); }, {"文件长度 1 字节", "矩形数量"}},
        RefusalCase{"OneByteShort",
                    nullptr,
                    [](auto& b) { b.pop_back(); },
                    {"文件长度 513111 字节与其中 2 个矩形所需的 513112 字节不符"}},
        RefusalCase{"OneByteLong",
                    nullptr,
                    [](auto& b) { b.push_back(0); },
                    {"文件长度 513113 字节与其中 2 个矩形所需的 513112 字节不符"}},
        RefusalCase{"CountTooHighForTheLength",
                    nullptr,
                    [](auto& b) { SetCount(b, 3); },
                    {"文件长度 513112 字节与其中 3 个矩形所需的 513391 字节不符"}},
        RefusalCase{"HugeCount",
                    nullptr,
                    [](auto& b) { SetCount(b, 65535); },
                    {"文件长度 513112 字节", "65535 个矩形", "18796819 字节"}},
        RefusalCase{"MoreRectanglesThanTheTableHolds",
                    nullptr,
                    [](auto& b) {
                        // 501 copies of the first entry, the length to match.
                        const std::vector<std::uint8_t> entry(b.begin() + 2, b.begin() + 2 + 279);
                        b.erase(b.begin() + 2, b.begin() + 2 + 2 * 279);
                        for (int i = 0; i < 501; ++i) b.insert(b.begin() + 2, entry.begin(), entry.end());
                        SetCount(b, 501);
                    },
                    {"501 个矩形", "500"}},
        RefusalCase{"NoMeshCells", [](TempField& w) { w.Rects.Item(1).NX = 0; }, nullptr, {"矩形 1", "NX=0"}},
        RefusalCase{"TooManyMeshCells", [](TempField& w) { w.Rects.Item(0).NX = 1001; }, nullptr,
                    {"矩形 0", "NX=1001"}},
        RefusalCase{"NegativeMeshRows", [](TempField& w) { w.Rects.Item(1).NY = -1; }, nullptr,
                    {"矩形 1", "NY=-1"}},
        RefusalCase{"BadMeshInAnEntryMarkedDeleted",
                    [](TempField& w) { w.Rects.Item(1).NY = 5000; },
                    [](auto& b) { b[2 + 279] = 1; },
                    {"矩形 1", "NY=5000"}},
        RefusalCase{"NaNLeftEdge", [](TempField& w) { w.Rects.Item(0).X1 = kNaN; }, nullptr,
                    {"矩形 0", "坐标", "X1=nan"}},
        RefusalCase{"InfiniteBottomEdge", [](TempField& w) { w.Rects.Item(1).Y1 = -kInf; }, nullptr,
                    {"矩形 1", "坐标", "Y1=-inf"}},
        RefusalCase{"InfiniteRightEdge", [](TempField& w) { w.Rects.Item(0).X2 = kInf; }, nullptr,
                    {"矩形 0", "X2=inf"}},
        RefusalCase{"NaNTopEdge", [](TempField& w) { w.Rects.Item(1).Y2 = kNaN; }, nullptr, {"矩形 1", "Y2=nan"}},
        RefusalCase{"NegativeColumns", [](TempField& w) { w.COLUMS = -1; }, nullptr, {"COLUMS=-1"}},
        RefusalCase{"TooManyColumns", [](TempField& w) { w.COLUMS = 501; }, nullptr, {"COLUMS=501"}},
        RefusalCase{"TooManyRows", [](TempField& w) { w.ROWS = 501; }, nullptr, {"ROWS=501"}},
        RefusalCase{"TooManyNodes",
                    [](TempField& w) {
                        w.COLUMS = 400;
                        w.ROWS = 251;
                    },
                    nullptr,
                    {"COLUMS×ROWS=400×251=100400", "100000"}},
        RefusalCase{"ZeroScale", [](TempField& w) { w.SavedScale = 0.0f; }, nullptr, {"SavedScale=0"}},
        RefusalCase{"NegativeScale", [](TempField& w) { w.SavedScale = -2.0f; }, nullptr, {"SavedScale=-2"}},
        RefusalCase{"NaNScale", [](TempField& w) { w.SavedScale = kNaN; }, nullptr, {"SavedScale=nan"}},
        RefusalCase{"InfiniteScale", [](TempField& w) { w.SavedScale = kInf; }, nullptr, {"SavedScale=inf"}},
        RefusalCase{"NaNLowerColourBound", [](TempField& w) { w.ScaleLow = kNaN; }, nullptr, {"ScaleLow=nan"}},
        RefusalCase{"InfiniteUpperColourBound", [](TempField& w) { w.ScaleHigh = -kInf; }, nullptr,
                    {"ScaleHigh=-inf"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace korvi

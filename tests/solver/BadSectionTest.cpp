/*
 * Builds sections that the preparation of a calculation must refuse, and checks which step stops
 * it and what the user is told. Each table row holds a builder for an empty workspace, the name of
 * the step and the exact message; the one parameterised test runs the builder and then
 * PrepareSweeps, which returns the name of the step that failed. The steps run in sequence, so a
 * section has to satisfy the earlier ones to reach the step its row names.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/headless/ScriptedUiServices.h"
#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

// The four conditions of a rectangle are listed in the order left, bottom, right, top.
const SideCondition F = FirstKindSide(0);
const SideCondition I = InternalSide();

/// A bad section, the step of the calculation that refuses it and that step's message.
struct BadSection {
    const char* name;
    // A function rather than a list of rectangles, so that a row can also loop or mark records as
    // deleted.
    std::function<void(TempField&)> build;
    const char* step;
    const char* message;
};

class BadSectionStops : public ::testing::TestWithParam<BadSection> {};

TEST_P(BadSectionStops, AtItsStepWithItsMessage) {
    auto ws = NewWorkspace();
    ScriptedUiServices ui;
    GetParam().build(*ws);
    // A wrong step does not end the test, so the message is still compared; the size assertion
    // below guards the access to the first message.
    EXPECT_EQ(PrepareSweeps(*ws, ui), GetParam().step);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0], GetParam().message);
}

/// Layers of rectangles stacked in y, each across the same columns.
void Layers(TempField& ws, int layers, int columns) {
    for (int k = 0; k < layers; ++k) {
        // Only the lowest bottom and the highest top are outer sides. Layers meet at internal
        // sides, which lets the section through the boundary check to the later step it is meant
        // for.
        const bool bottom = k == 0, top = k == layers - 1;
        AddRect(ws, {0, 10.0f * k, static_cast<float>(columns), 10.0f * k + 10, columns, 1, 1,
                     {F, bottom ? F : I, F, top ? F : I}});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sections, BadSectionStops,
    ::testing::Values(
        BadSection{"Overlap",
                   [](TempField& ws) {
                       AddRect(ws, {0, 0, 100, 100, 1, 1, 1, {F, F, F, F}});
                       AddRect(ws, {50, 50, 150, 150, 1, 1, 1, {F, F, F, F}});
                   },
                   "GeometricCheck", "第 0 个矩形与第 1 个矩形有交叉 !"},
        BadSection{"Gap",
                   [](TempField& ws) {
                       AddRect(ws, {0, 0, 100, 100, 1, 1, 1, {F, F, F, F}});
                       // The gap runs from 100 to 150, but the message gives 100 and 250, the
                       // right edges of the two rectangles.
                       AddRect(ws, {150, 0, 250, 100, 1, 1, 1, {F, F, F, F}});
                   },
                   "CoordinatesCheck", "矩形在 X 方向上的排列不连续 ! 100.000000  250.000000"},
        BadSection{"MisalignedMesh",
                   [](TempField& ws) {
                       // The upper cells are 50 wide with centres at 25 and 75, the lower ones 25
                       // wide with the first centre at 12.5, the position in the message.
                       AddRect(ws, {0, 50, 100, 100, 2, 1, 1, {F, I, F, F}});
                       AddRect(ws, {0, 0, 100, 50, 4, 1, 1, {F, F, F, I}});
                   },
                   "CoordinatesCheck", "第 1 个矩形的网格与别的网格在 X 方向上没对齐 12.500000"},
        BadSection{"CoarseCellsOverFineOnes",
                   [](TempField& ws) {
                       // The coarse centres 15 and 45 both coincide with fine centres, so finding
                       // each coarse centre in the mesh is not enough: the fine columns at 5, 25,
                       // 35 and 55 have no coarse counterpart. The fine rectangle comes first
                       // here, the reverse of the row above.
                       AddRect(ws, {0, 0, 60, 10, 6, 1, 1, {F, F, F, I}});
                       AddRect(ws, {0, 10, 60, 40, 2, 1, 1, {F, I, F, F}});
                   },
                   "CoordinatesCheck", "第 1 个矩形的网格与别的网格在 X 方向上没对齐 5.000000"},
        BadSection{"UndefinedKind",
                   [](TempField& ws) { AddRect(ws, {0, 0, 100, 100, 1, 1, 1, {F, UndefinedSide(), F, F}}); },
                   "BoundaryCheck", "第 0 个矩形的边界条件设置有错 !"},
        BadSection{"InternalSideWithoutPartner",
                   [](TempField& ws) { AddRect(ws, {0, 0, 100, 100, 1, 1, 1, {F, F, I, F}}); },
                   "BoundaryCheck", "第 0 个矩形的右边界是内部边界，但未找到与它相交的另一条边界 !"},
        BadSection{"ThirdKindAgainstAnotherRectangle",
                   [](TempField& ws) {
                       // Both facing sides have the same kind, so it is the contact itself that is
                       // refused and not a difference of kinds.
                       AddRect(ws, {0, 0, 100, 100, 1, 1, 1, {F, F, F, ThirdKindSide(20, 8)}});
                       AddRect(ws, {0, 100, 100, 200, 1, 1, 1, {F, ThirdKindSide(20, 8), F, F}});
                   },
                   "BoundaryCheck", "第 0 个矩形的上边界与第 1 个矩形有交，不能是第三类边界 !"},
        BadSection{"NoLiveRectangle",
                   [](TempField& ws) {
                       AddRect(ws, {0, 0, 100, 100, 1, 1, 1, {F, F, F, F}});
                       ws.Rects.MarkDeleted(0);
                   },
                   "CoordinatesCheck", "没有可以计算的矩形（所有矩形都已删除）！"},
        BadSection{"TooManyColumns",
                   [](TempField& ws) {
                       // 300 + 201 columns make 501, one more than allowed, although neither
                       // rectangle exceeds the limit by itself.
                       AddRect(ws, {0, 0, 300, 10, 300, 1, 1, {F, F, I, F}});
                       AddRect(ws, {300, 0, 501, 10, 201, 1, 1, {I, F, F, F}});
                   },
                   "CoordinatesCheck", "数组 XX[] 越界 COLUMS > 500 !"},
        BadSection{"TooManyRows",
                   [](TempField& ws) { AddRect(ws, {0, 0, 10, 501, 1, 501, 1, {F, F, F, F}}); },
                   "CoordinatesCheck", "数组 YY[] 越界 ROWS > 500 !"},
        BadSection{"TooManyNodes",
                   [](TempField& ws) { AddRect(ws, {0, 0, 400, 251, 400, 251, 1, {F, F, F, F}}); },
                   "InitialField", " 数组 TField1[] 越界 !"},
        BadSection{"TooMuchColumnInformation", [](TempField& ws) { Layers(ws, 10, 250); }, "MakeV_InforArray",
                   "COLUMS=250  V_LINES=250  V_SECTIONS=2500\nV_InforArray is overflow !"},
        BadSection{"TooMuchRowInformation",
                   [](TempField& ws) {
                       // The counterpart of the layers above, turned on its side: 10 rectangles
                       // next to each other with 250 rows each give 2500 row sections.
                       for (int k = 0; k < 10; ++k) {
                           AddRect(ws, {10.0f * k, 0, 10.0f * k + 10, 250, 1, 250, 1,
                                        {k == 0 ? F : I, F, k == 9 ? F : I, F}});
                       }
                   },
                   "MakeH_InforArray", "ROWS=250  H_LINES=250  H_SECTIONS=2500\nH_InforArray is overflow !"},
        BadSection{"TooManyCoefficients",
                   [](TempField& ws) {
                       // The deleted record does not enter the mesh, so its 7000 columns pass the
                       // column limit, yet its cells still count towards the coefficient array.
                       // The live rectangle has a single cell and could not overflow it.
                       AddRect(ws, {0, 0, 10, 10, 7000, 487});
                       ws.Rects.MarkDeleted(0);
                       AddRect(ws, {0, 0, 10, 10, 1, 1, 1, {F, F, F, F}});
                   },
                   "MakeCoefficientArray", "数组 Coefficient[]越限  ！"},
        BadSection{"InternalSidePartlyWithoutPartner",
                   [](TempField& ws) {
                       // The right side has two cells with centres at y = 25 and 75, and the
                       // neighbour covers only y from 50 to 100. One touching partner satisfies
                       // the boundary check; the lower cell then looks for its neighbour at (150,
                       // 25), where there is no rectangle.
                       AddRect(ws, {0, 0, 100, 100, 1, 2, 1, {F, F, I, F}});
                       AddRect(ws, {100, 50, 200, 100, 1, 1, 1, {I, F, F, F}});
                   },
                   "MakeCoefficientArray", "点 x=150.000000, y=25.000000 不属于任何一个矩形区域 ！"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvi::test

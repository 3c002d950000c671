#include "results/BoundaryCurves.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/RecordingTextRasterizer.h"
#include "platform/headless/ScriptedUiServices.h"
#include "platform/Format.h"
#include "results/AutoMeshText.h"
#include "results/BoundaryTemp.h"
#include "support/SectionOnMesh.h"

namespace korvi {
namespace {

using test::SideEntry;

// One rectangle (0, 0)–(100, 100) of 4 × 4 cells at scale 1, its left edge at client x 200 and
// its top edge at client y 200 (so the bottom edge is at y 300).
class BoundaryCurvesTest : public ::testing::Test {
protected:
    std::unique_ptr<TempField> ws = std::make_unique<TempField>();
    ViewGeometry view;
    Canvas dc{600, 500};
    RecordingTextRasterizer texts;

    void SetUp() override {
        view.ViewLeft = -200;
        view.ViewTop = 300;
        test::AddRect(*ws, 0, 0, 100, 100, 4, 4);
        dc.SetTextRasterizer(&texts);
    }
    /// Lays the section out with the field at `t` everywhere and fills BoundaryTemp.
    void Solve(float t) {
        test::LayOutMesh(*ws, [t](float, float) { return t; });
        ScriptedUiServices ui;
        ASSERT_EQ(MakeBoundaryTemp(*ws, ui), 1);
    }
    bool Red(int x, int y) const { return dc.Pixel(x, y) == kRed; }
    /// Red pixels of a column between two rows (inclusive).
    int RedInColumn(int x, int y0, int y1) const {
        int n = 0;
        for (int y = y0; y <= y1; ++y) n += Red(x, y) ? 1 : 0;
        return n;
    }
    int RedPixels() const {
        int n = 0;
        for (Colour c : dc.Pixels()) n += (c == kRed) ? 1 : 0;
        return n;
    }
};

TEST_F(BoundaryCurvesTest, AFirstKindSideAtTwentyDegreesIsALineHundredMillimetresOutside) {
    test::SetSide(*ws, 0, Left, FirstKind, 20.0f);
    Solve(20.0f);
    const Pen before = dc.CurrentPen();
    DrawBoundaryTempCurve(*ws, dc, view, 0, Left, 0, nullptr);
    EXPECT_EQ(dc.CurrentPen().style, before.style);
    EXPECT_EQ(dc.CurrentPen().width, before.width);
    EXPECT_EQ(dc.CurrentPen().colour, before.colour);

    // x = X1 − 5·20 = −100 mm is client column 100; the pen is two pixels wide (99 and 100).
    const int onLine = RedInColumn(100, 200, 299);
    EXPECT_GT(onLine, 60);   // dashed: 18 of every 24 pixels
    EXPECT_LT(onLine, 100);  // but not solid
    EXPECT_EQ(RedInColumn(99, 200, 299), onLine);
    EXPECT_EQ(RedInColumn(101, 205, 295), 0);
    EXPECT_EQ(RedInColumn(98, 190, 310), 0);
    // Both ends are joined to the side's corners: rows 200 and 300 from x 100 to 200.
    EXPECT_TRUE(Red(150, 200) || Red(150, 199));
    EXPECT_TRUE(Red(110, 300) || Red(110, 299));
    // Nothing lies beyond the curve, the joins and the side itself.
    for (int y = 0; y < dc.Height(); ++y) {
        for (int x = 0; x < dc.Width(); ++x) {
            if (Red(x, y)) {
                EXPECT_TRUE((x >= 98 && x <= 201) && (y >= 198 && y <= 301)) << x << "," << y;
            }
        }
    }
}

TEST_F(BoundaryCurvesTest, NegativeTemperaturesLieInsideTheRectangle) {
    test::SetSide(*ws, 0, Top, FirstKind, -4.0f);
    Solve(-4.0f);
    DrawBoundaryTempCurve(*ws, dc, view, 0, Top, 0, nullptr);
    // y = Y2 + 5·(−4) = 80 mm is client row 220, below the top edge.
    int onRow = 0;
    for (int x = 200; x < 300; ++x) onRow += Red(x, 220) ? 1 : 0;
    EXPECT_GT(onRow, 60);
}

TEST_F(BoundaryCurvesTest, AThirdKindSideTwoKelvinBelowItsAirIsALineInsideByItsFlux) {
    test::SetSide(*ws, 0, Right, ThirdKind, 20.0f, 8.7f);
    test::LayOutMesh(*ws);
    for (int m = 0; m <= 5; ++m) test::SideValue(*ws, 0, Right, m) = 18.0f;
    DrawHeatFlowCurve(*ws, dc, view, 0, Right, 0, nullptr);
    // q = 8.7 · 2 = 17.4 W/(m*m) enters: the line is 2·17.4 = 34.8 mm inside, x = 65.2 mm,
    // client column 265 (truncated).
    EXPECT_GT(RedInColumn(265, 200, 299), 60);
    EXPECT_EQ(RedInColumn(267, 205, 295), 0);
    EXPECT_EQ(RedInColumn(263, 190, 310), 0);
}

TEST_F(BoundaryCurvesTest, HeatLeavingTheSectionIsDrawnOutside) {
    test::SetSide(*ws, 0, Bottom, ThirdKind, -10.0f, 10.0f);
    test::LayOutMesh(*ws);
    for (int m = 0; m <= 5; ++m) test::SideValue(*ws, 0, Bottom, m) = -5.0f;
    DrawHeatFlowCurve(*ws, dc, view, 0, Bottom, 0, nullptr);
    // q = 10·(−10 + 5) = −50: 100 mm below the bottom side, client row 400.
    int onRow = 0;
    for (int x = 200; x < 300; ++x) onRow += Red(x, 400) ? 1 : 0;
    EXPECT_GT(onRow, 60);
}

TEST_F(BoundaryCurvesTest, SidesWithoutACurveDrawNothing) {
    test::SetSide(*ws, 0, Left, Internal);
    test::SetSide(*ws, 0, Top, SecondKind, 0.0f, 0.0f, 5.0f);
    test::SetSide(*ws, 0, Right, FirstKind, 7.0f);
    Solve(7.0f);
    DrawBoundaryTempCurve(*ws, dc, view, 0, Left, 1, nullptr);  // internal
    DrawHeatFlowCurve(*ws, dc, view, 0, Top, 1, nullptr);       // second kind
    DrawHeatFlowCurve(*ws, dc, view, 0, Right, 1, nullptr);     // first kind
    DrawBoundaryTempCurve(*ws, dc, view, 0, 4, 1, nullptr);     // no such side
    DrawBoundaryTempCurve(*ws, dc, view, 7, Right, 1, nullptr);  // no such record
    EXPECT_EQ(RedPixels(), 0);
    EXPECT_TRUE(texts.Calls().empty());

    ws->Rects.MarkDeleted(0);
    DrawBoundaryTempCurve(*ws, dc, view, 0, Right, 1, nullptr);
    DrawAllBoundaryTempCurves(*ws, dc, view);
    EXPECT_EQ(RedPixels(), 0);
    EXPECT_EQ(dc.Pixels(), Canvas(600, 500).Pixels());
}

TEST_F(BoundaryCurvesTest, ARecordAddedAfterTheCalculationDrawsNothing) {
    test::SetSide(*ws, 0, Left, FirstKind, 20.0f);
    Solve(20.0f);
    const int copy = test::AddRect(*ws, 1000, 1000, 1100, 1100, 4, 4);  // not in the mesh
    test::SetSide(*ws, copy, Left, FirstKind, 20.0f);
    DrawBoundaryTempCurve(*ws, dc, view, copy, Left, 1, nullptr);
    EXPECT_EQ(RedPixels(), 0);
    EXPECT_TRUE(texts.Calls().empty());
}

TEST_F(BoundaryCurvesTest, TemperatureTextsStandBesideEachSide) {
    Solve(0.0f);
    ws->SideMeanTemp[SideEntry(0, Left)] = 12.25f;
    ws->SideMaxTemp[SideEntry(0, Left)] = 15.0f;
    ws->SideMinTemp[SideEntry(0, Left)] = -9.0f;
    DrawBoundaryTempCurve(*ws, dc, view, 0, Left, 1, nullptr);
    // sx1 = 200, sy1 = 300, sy2 = 200, mid = 250; the mesh the texts came from under them.
    ASSERT_EQ(texts.Calls().size(), 4u);
    EXPECT_EQ(texts.Calls()[0].text, "平均温度 =  12.2 C");
    EXPECT_EQ(texts.Calls()[1].text, "最高温度 =  15.0 C");
    EXPECT_EQ(texts.Calls()[2].text, "最低温度 =  -9.0 C");
    EXPECT_EQ(texts.Calls()[3].text, "Mesh: user mesh, " + std::to_string(ws->COLUMS) + " x " +
                                         std::to_string(ws->ROWS) + " nodes");
    const int expected[4][2] = {{74, 244}, {74, 259}, {74, 276}, {74, 293}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(texts.Calls()[static_cast<std::size_t>(k)].x, expected[k][0]) << k;
        EXPECT_EQ(texts.Calls()[static_cast<std::size_t>(k)].y, expected[k][1]) << k;
    }

    // Beside a top side the mesh line stands above the texts, clear of the rectangle.
    struct Place {
        int side;
        int x[4], y[4];
    };
    for (const Place& p : {Place{Bottom, {203, 203, 200, 200}, {305, 320, 337, 354}},
                           Place{Right, {303, 303, 303, 303}, {244, 259, 276, 293}},
                           Place{Top, {203, 203, 200, 200}, {152, 169, 184, 135}}}) {
        texts.ClearCalls();
        DrawBoundaryTempCurve(*ws, dc, view, 0, p.side, 1, nullptr);
        ASSERT_EQ(texts.Calls().size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(texts.Calls()[k].x, p.x[k]) << "side " << p.side << " line " << k;
            EXPECT_EQ(texts.Calls()[k].y, p.y[k]) << "side " << p.side << " line " << k;
        }
    }
}

TEST_F(BoundaryCurvesTest, HeatFlowTextsNameTheTotalOfTheFlowsDirection) {
    test::SetSide(*ws, 0, Left, ThirdKind, 20.0f, 8.7f);
    test::SetSide(*ws, 0, Right, ThirdKind, -10.0f, 23.0f);
    Solve(5.0f);
    ws->SideFluxDensity[SideEntry(0, Left)] = 17.4f;
    ws->SideHeatFlow[SideEntry(0, Left)] = 1.74f;
    ws->SidePercent[SideEntry(0, Left)] = 100.0f;
    ws->SideFluxDensity[SideEntry(0, Right)] = -17.4f;
    ws->SideHeatFlow[SideEntry(0, Right)] = -1.74f;
    ws->SidePercent[SideEntry(0, Right)] = 50.0f;
    ws->TotalInflow = 1.74f;
    ws->TotalOutflow = -3.48f;

    DrawHeatFlowCurve(*ws, dc, view, 0, Left, 1, nullptr);
    ASSERT_EQ(texts.Calls().size(), 4u);
    EXPECT_EQ(texts.Calls()[0].text, "热流强度 =  17.40 W/(m*m)");
    EXPECT_EQ(texts.Calls()[1].text, "\u3000\u3000热流 =   1.74 W");
    EXPECT_EQ(texts.Calls()[2].text, "\u3000百分比 = 100.0 (   1.74 W)");
    EXPECT_EQ(texts.Calls()[0].x, 200 - 182);
    EXPECT_EQ(texts.Calls()[0].y, 244);

    texts.ClearCalls();
    DrawHeatFlowCurve(*ws, dc, view, 0, Right, 1, nullptr);
    ASSERT_EQ(texts.Calls().size(), 4u);
    EXPECT_EQ(texts.Calls()[3].x, 303);
    EXPECT_EQ(texts.Calls()[3].y, 293);
    EXPECT_EQ(texts.Calls()[2].text, "\u3000百分比 = 50.0 (  -3.48 W)");
    EXPECT_EQ(texts.Calls()[2].x, 303);
}

TEST_F(BoundaryCurvesTest, WithTheCalculationMeshTheTextsEndWithItsFiguresOfTheSideAndTheirErrors) {
    // A wall 100 mm of λ = 1 between air at 20 °C (α 8.7) and at −10 °C (α 23): one-dimensional,
    // so the calculation mesh gives the exact flux and surface temperatures.
    test::SetSide(*ws, 0, Left, ThirdKind, 20.0f, 8.7f);
    test::SetSide(*ws, 0, Right, ThirdKind, -10.0f, 23.0f);
    test::SetSide(*ws, 0, Bottom, SecondKind);
    test::SetSide(*ws, 0, Top, SecondKind);
    Solve(5.0f);
    const AutoMeshResult automatic = SolveOnAutomaticMesh(ws->Rects, {}, nullptr);
    ASSERT_TRUE(automatic.Solved()) << automatic.Problem;
    const double q = 30.0 / (1 / 8.7 + 0.1 + 1 / 23.0);  // W/(m*m)
    const double inner = 20 - q / 8.7;
    const std::vector<std::string> mesh = CalculationMeshBrief(automatic);
    ASSERT_EQ(mesh.size(), 2u);

    DrawBoundaryTempCurve(*ws, dc, view, 0, Left, 1, &automatic);
    std::vector<std::string> shown;
    for (const auto& call : texts.Calls()) shown.push_back(call.text);
    const std::vector<std::string> temperatures = {
        texts.Calls()[0].text, texts.Calls()[1].text, texts.Calls()[2].text, UserMeshBrief(*ws), mesh[0],
        Format("  mean %.2f C, highest %.2f C, lowest %.2f C", inner, inner, inner), mesh[1]};
    EXPECT_EQ(shown, temperatures);
    // Each line 17 pixels under the one before, all inside the box a right click erases.
    const std::optional<PixelRect> box = CurveMeshBox(CurveKind::BoundaryTemp, *ws, &automatic, view, 0, Left);
    ASSERT_TRUE(box);
    for (std::size_t k = 3; k < shown.size(); ++k) {
        const auto& call = texts.Calls()[k];
        EXPECT_EQ(call.y, 276 + 17 * static_cast<int>(k - 2));
        EXPECT_EQ(call.x, 74);
        EXPECT_TRUE(box->left <= call.x && call.y >= box->top && call.y + 15 <= box->bottom) << k;
        EXPECT_LE(call.x + 7 * static_cast<int>(call.text.size()), box->right) << k;
    }

    // Beside a top side they stand above the texts: the user mesh next to them, the calculation
    // mesh's lines in their order above it.
    texts.ClearCalls();
    DrawBoundaryTempCurve(*ws, dc, view, 0, Top, 1, &automatic);
    ASSERT_EQ(texts.Calls().size(), 7u);
    const int above[7] = {152, 169, 184, 135, 84, 101, 118};
    const std::optional<PixelRect> topBox = CurveMeshBox(CurveKind::BoundaryTemp, *ws, &automatic, view, 0, Top);
    ASSERT_TRUE(topBox);
    EXPECT_EQ(topBox->top, 84);
    EXPECT_EQ(topBox->bottom, 152);
    for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(texts.Calls()[k].y, above[k]) << k;

    for (const auto& [side, flow] : {std::pair{Left, q * 0.1}, std::pair{Right, -q * 0.1}}) {
        texts.ClearCalls();
        DrawHeatFlowCurve(*ws, dc, view, 0, side, 1, &automatic);
        ASSERT_EQ(texts.Calls().size(), 7u);
        EXPECT_EQ(texts.Calls()[5].text,
                  Format("  flux density %.2f W/(m*m), heat flow %.3f W, share 100.0 %% of %.3f W", flow / 0.1, flow, flow))
            << side;
    }
    EXPECT_EQ(CurveMeshTexts(CurveKind::HeatFlow, *ws, &automatic, 0, Top), std::vector<std::string>{});
}

TEST_F(BoundaryCurvesTest, AllTemperatureCurvesUseTheCurrentPenAndWriteNoTexts) {
    test::SetSide(*ws, 0, Left, FirstKind, 20.0f);
    Solve(20.0f);
    dc.SelectPen({PenStyle::Solid, 1, Rgb(0, 0, 255)});
    dc.SetRasterOp(RasterOp::White);
    DrawAllBoundaryTempCurves(*ws, dc, view);
    EXPECT_EQ(dc.CurrentRasterOp(), RasterOp::CopyPen);
    EXPECT_EQ(RedPixels(), 0);
    EXPECT_TRUE(texts.Calls().empty());
    // The left curve in the solid blue pen: every row of the column from 200 to 299.
    int blue = 0;
    for (int y = 200; y <= 299; ++y) blue += dc.Pixel(100, y) == Rgb(0, 0, 255) ? 1 : 0;
    EXPECT_EQ(blue, 100);
}

TEST_F(BoundaryCurvesTest, AllHeatFlowCurvesDrawEveryThirdKindSideInRed) {
    test::SetSide(*ws, 0, Left, ThirdKind, 20.0f, 8.7f);
    test::SetSide(*ws, 0, Right, ThirdKind, 20.0f, 8.7f);
    test::LayOutMesh(*ws);
    for (int side : {Left, Right})
        for (int m = 0; m <= 5; ++m) test::SideValue(*ws, 0, side, m) = 18.0f;
    DrawAllHeatFlowCurves(*ws, dc, view);
    EXPECT_GT(RedInColumn(234, 200, 299), 60);  // left: 34.8 mm inside, x = 34.8
    EXPECT_GT(RedInColumn(265, 200, 299), 60);  // right: x = 65.2
    EXPECT_TRUE(texts.Calls().empty());
}

}  // namespace
}  // namespace korvi

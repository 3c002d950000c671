/*
 * Checks what a repaint and a print put on a canvas by comparing whole pictures pixel by pixel.
 * The fixture fills the workspace by hand instead of solving it. A test then sets the display
 * flags, lets the view draw, and builds the expected picture by calling the layer functions
 * directly in the expected order. The comparison therefore covers which layers are drawn, their
 * order and their origin, while the look of a single layer is checked only by a few pixel probes.
 * View and expected picture share the rig's geometry, so it must be settled before either is
 * drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/RectDrawing.h"
#include "platform/CanvasPicture.h"
#include "platform/headless/ScriptedUiServices.h"
#include "results/BoundaryCurves.h"
#include "results/BoundaryTemp.h"
#include "results/ColourMap.h"
#include "support/DocumentTable.h"
#include "support/SectionOnMesh.h"
#include "view/ViewRig.h"

namespace korvi {
namespace {

using test::ViewRig;

/// What a repaint may put on the canvas, in the order it should come.
enum class Layer { Rectangles, MeshedRectangles, ColourMap, Isotherms, ColourScale };

// GoogleTest builds a new fixture for each test, so flags, scrolling and printing state set in one
// test do not reach the next. The helpers read the same workspace, geometry and material colours
// as the view, which leaves the choice and order of layers as the thing compared.
class CKorviViewDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A solved two-rectangle section, the second meshed, in the lower-left part of the
        // window, warming from 0 °C at x = 0 to 10 °C at x = 500.
        TempField& w = Workspace();
        test::AddRect(w, 0, 0, 300, 200, 3, 2);
        const int second = test::AddRect(w, 300, 0, 500, 200, 4, 2);
        w.Rects.Item(second).Material = 3;
        // The field depends on x alone, so isotherms run upright: level 3 belongs at x = 150 in
        // the first rectangle and level 7 at x = 350 in the second. Both lie inside the scale from
        // 0 to 10.
        test::LayOutMesh(w, [](float x, float) { return x / 50.0f; });
        // No solver has run, so the flag is set by hand to make the laid-out field count as a
        // result.
        w.Computed = 1;
        w.ScaleLow = 0.0f;
        w.ScaleHigh = 10.0f;
        w.IsothermLevels[0] = 3.0f;
        w.IsothermLevels[1] = 7.0f;
        test::AdoptWorkspaceTable(rig->doc);
        rig->Repaint();  // measures the window; the geometry is settled from here on
    }

    TempField& Workspace() { return rig->doc.Workspace(); }

    /// The layers drawn one after the other onto a fresh canvas of the window's size.
    Canvas Reference(const std::vector<Layer>& layers, int isotherms) {
        // The size must equal the rig's window, since the pixel arrays are compared as a whole.
        Canvas canvas(800, 600);
        DrawLayers(canvas, layers, isotherms);
        return canvas;
    }

    /// The layers drawn one after the other with the canvas's origin.
    void DrawLayers(Canvas& canvas, const std::vector<Layer>& layers, int isotherms) {
        const TempField& w = Workspace();
        const MaterialColourTable& colours = rig->doc.State().MaterialColours;
        for (Layer layer : layers) {
            switch (layer) {
                // The last argument selects the look: 0 draws the hatched rectangles, 1 the meshed
                // ones.
                case Layer::Rectangles: DrawAllRectangles(w.Rects, canvas, rig->geometry, colours, 0); break;
                case Layer::MeshedRectangles: DrawAllRectangles(w.Rects, canvas, rig->geometry, colours, 1); break;
                case Layer::ColourMap: DrawColourMap(w, canvas, rig->geometry, w.ScaleLow, w.ScaleHigh); break;
                case Layer::Isotherms:
                    // The count is used as given, with no limit here, so callers must not ask for
                    // more than the 20 stored levels.
                    for (int k = 0; k < isotherms; ++k) {
                        DrawIsotherm(w, canvas, rig->geometry, 0, 0, w.IsothermLevels[static_cast<std::size_t>(k)]);
                    }
                    break;
                case Layer::ColourScale: DrawColourScale(w, canvas, w.ScaleLow, w.ScaleHigh); break;
            }
        }
    }

    std::unique_ptr<ViewRig> rig = std::make_unique<ViewRig>(800, 600);
};

// One row of the display table: the flags and count written to the workspace, then the layers the
// repaint should produce from them.
struct DisplayCase {
    const char* name;
    int showColourMap, showMesh, showIsotherms, showColourScale;
    int isothermCount;
    std::vector<Layer> expected;
    // Kept apart from isothermCount because the two differ when too many levels are asked for: a
    // count of 25 should draw 20.
    int expectedIsotherms;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ScreenRepaintTest : public CKorviViewDrawTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(ScreenRepaintTest, DrawsTheDisplayedLayersInOrder) {
    const DisplayCase& c = GetParam();
    TempField& w = Workspace();
    w.ShowColourMap = c.showColourMap;
    w.ShowMesh = c.showMesh;
    w.ShowIsotherms = c.showIsotherms;
    w.ShowColourScale = c.showColourScale;
    w.IsothermCount = c.isothermCount;
    w.ShowBoundaryTempCurve = 1;  // curves never come back with a repaint of the screen
    w.ShowHeatFlowCurve = 1;
    // SetUp has already painted the window. Without clearing it, leftovers of that picture could
    // hide a missing layer or spoil the comparison.
    rig->window.Surface().Clear();

    rig->Repaint();

    // Later layers cover earlier ones where they overlap, so a wrong order shows up here as well
    // as a missing or extra layer.
    EXPECT_EQ(rig->window.Surface().Pixels(), Reference(c.expected, c.expectedIsotherms).Pixels());
    EXPECT_EQ(rig->window.Surface().ViewportOriginY(), 0);
}

// The map replaces the rectangles even when the mesh flag is on, while isotherms and scale are
// added on top of either. The names become part of the test names, where GoogleTest allows only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Flags, ScreenRepaintTest,
    ::testing::Values(
        DisplayCase{"hatched", 0, 0, 0, 0, 2, {Layer::Rectangles}, 0},
        DisplayCase{"meshed", 0, 1, 0, 0, 2, {Layer::MeshedRectangles}, 0},
        DisplayCase{"isotherms_over_rectangles", 0, 0, 1, 0, 2, {Layer::Rectangles, Layer::Isotherms}, 2},
        DisplayCase{"map_instead_of_rectangles", 1, 1, 0, 0, 2, {Layer::ColourMap}, 0},
        DisplayCase{"map_isotherms_scale", 1, 0, 1, 1, 2, {Layer::ColourMap, Layer::Isotherms, Layer::ColourScale},
                    2},
        DisplayCase{"scale_over_rectangles", 0, 0, 0, 1, 2, {Layer::Rectangles, Layer::ColourScale}, 0},
        // A count beyond the 20 stored levels draws the 20.
        DisplayCase{"too_many_levels", 0, 0, 1, 0, 25, {Layer::Rectangles, Layer::Isotherms}, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CKorviViewDrawTest, EachLayerLeavesItsMark) {
    // Guards the comparisons above: the section, map, isotherms and scale all paint something.
    TempField& w = Workspace();
    w.ShowColourMap = 1;
    w.ShowIsotherms = 1;
    w.IsothermCount = 2;
    w.ShowColourScale = 1;
    rig->window.Surface().Clear();
    rig->Repaint();
    const Canvas& surface = rig->window.Surface();
    const Colour mapped = surface.Pixel(250, 500);
    // The search leaves out the first and last palette entries and returns the end of that range
    // when nothing matches. Inequality therefore means that the pixel has one of the inner
    // colours.
    EXPECT_NE(std::find(w.Palette.begin() + 1, w.Palette.end() - 1, mapped), w.Palette.end() - 1)
        << "a temperature between the bounds takes an inner palette colour";
    const auto painted = test::PaintedPixels(surface, kWhite);
    EXPECT_TRUE(std::any_of(painted.begin(), painted.end(),
                            [&](const auto& p) { return surface.Pixel(p.first, p.second) == kRed; }));
    // The right and bottom edges of the area are exclusive, as the strict comparisons show.
    EXPECT_TRUE(std::any_of(painted.begin(), painted.end(), [](const auto& p) {
        return p.first >= kColourScaleArea.left && p.first < kColourScaleArea.right &&
               p.second >= kColourScaleArea.top && p.second < kColourScaleArea.bottom;
    }));
}

// The corner itself falls on row 600, just below a surface whose rows run from 0 to 599, so the
// probe is taken on the last row.
TEST_F(CKorviViewDrawTest, MapWithoutRectangleOutlines) {
    Workspace().ShowColourMap = 1;
    rig->window.Surface().Clear();
    rig->Repaint();
    // The outline of the first rectangle would be black at its lower-left corner (0, 600).
    EXPECT_NE(rig->window.Surface().Pixel(0, 599), kBlack);
    EXPECT_NE(rig->window.Surface().Pixel(150, 400), kBlack);
}

TEST_F(CKorviViewDrawTest, ShowsTheWaitCursorWhileTheMapIsDrawn) {
    rig->Repaint();
    // Neither the repaint in SetUp nor this one draws the map, so no cursor change may have been
    // logged yet.
    EXPECT_TRUE(rig->ui.cursors.empty());

    Workspace().ShowColourMap = 1;
    rig->Repaint();
    EXPECT_EQ(rig->ui.cursors, (std::vector<CursorShape>{CursorShape::Wait, CursorShape::Arrow}));

    // During a rubber band the cross comes back.
    rig->ui.cursors.clear();
    // The flag alone stands in for a drag here; no mouse message is sent.
    rig->view.Dragging = 1;
    rig->Repaint();
    EXPECT_EQ(rig->ui.cursors, (std::vector<CursorShape>{CursorShape::Wait, CursorShape::Cross}));
}

TEST_F(CKorviViewDrawTest, EveryRepaintEndsWithTheCornerReadout) {
    rig->view.OnVScroll(ScrollCode::Top, 0);
    // Puts a foreign text into the pane, so that the check below can pass only if the repaint
    // itself writes the corner again.
    rig->ui.SetStatusPane(1, "20.5 ℃");  // a point temperature read-out
    rig->Repaint();
    EXPECT_EQ(rig->ui.StatusPane(1), "当前窗口左下角坐标：X=0 Y=4400");
}

// Adds a page to the solved section. The tests keep the order of a print job: OnBeginPrinting
// takes the page size, OnDraw uses it, and OnEndPrinting returns the view to screen drawing.
class PrintingTest : public CKorviViewDrawTest {
protected:
    /// A page 1000 pixels wide and 1400 high, as a printer canvas reports it.
    Canvas page{1000, 1400};
};

TEST_F(PrintingTest, BeginPrintingTakesThePageSizeQuietly) {
    rig->host.printDialogAnswer = false;
    EXPECT_FALSE(rig->view.OnPreparePrinting());
    rig->host.printDialogAnswer = true;
    EXPECT_TRUE(rig->view.OnPreparePrinting());
    // The refused dialog counts too: both calls reached the host, and only their answers differ.
    EXPECT_EQ(rig->host.preparations, 2);

    rig->view.OnBeginPrinting(page);
    EXPECT_EQ(rig->view.PageHeight, 1400);
    EXPECT_EQ(rig->view.PageWidth, 1000);
    EXPECT_EQ(rig->view.Printing, 1);
    EXPECT_TRUE(rig->ui.Messages().empty());  // the page's numbers are the program's own business

    rig->view.OnEndPrinting();
    EXPECT_EQ(rig->view.Printing, 0);
}

TEST_F(PrintingTest, PrintsTheHatchedSectionAboveThePageBottomWithoutMapOrScale) {
    TempField& w = Workspace();
    w.ShowColourMap = 1;
    w.ShowColourScale = 1;
    w.ShowIsotherms = 1;
    w.IsothermCount = 2;
    w.ShowMesh = 1;
    rig->view.OnBeginPrinting(page);
    rig->ui.cursors.clear();

    rig->view.OnDraw(page);

    // The window's bottom edge (row 600) lands 50 pixels above the page bottom.
    const int originY = 1400 - 600 - 50;
    EXPECT_EQ(page.ViewportOriginY(), originY);
    EXPECT_EQ(page.ViewportOriginX(), 0);
    // The expected picture has the size of the page, not of the window, so it is built with
    // DrawLayers on its own canvas instead of with Reference.
    Canvas expected(1000, 1400);
    expected.SetViewportOrigin(0, originY);
    // The mesh flag is followed on paper, and the rectangles appear although the map is switched
    // on, which on the screen would replace them.
    DrawLayers(expected, {Layer::MeshedRectangles, Layer::Isotherms}, 2);
    EXPECT_EQ(page.Pixels(), expected.Pixels());
    // With the origin at 1400 - 600 - 50 = 750, the corner lands on page row 750 + 600 = 1350.
    EXPECT_EQ(page.Pixel(0, originY + 600), kBlack);  // the first rectangle's lower-left corner
    // The wait cursor belongs to drawing the map, which is left out of the print even though its
    // flag is set.
    EXPECT_TRUE(rig->ui.cursors.empty());

    rig->view.OnEndPrinting();
    rig->Repaint();
    // The shift of 750 rows must stay with the page and not carry over to the next screen repaint.
    EXPECT_EQ(rig->window.Surface().ViewportOriginY(), 0);
}

}  // namespace
}  // namespace korvi

namespace korvi {
namespace {

// Runs the print twice, first with the temperature curves and then with the heat flow curves, with
// just one of the two flags set in each pass.
TEST_F(PrintingTest, PrintsTheCurvesOfTheActiveModeAfterTheIsotherms) {
    TempField& w = Workspace();
    ScriptedUiServices ui;
    for (const bool heatFlow : {false, true}) {
        w.ShowBoundaryTempCurve = heatFlow ? 0 : 1;
        w.ShowHeatFlowCurve = heatFlow ? 1 : 0;
        // The outer right side of the second rectangle changes kind between the passes: first kind
        // for the temperature curves, third kind for the heat flow curves.
        test::SetSide(w, 1, Right, heatFlow ? ThirdKind : FirstKind, 20.0f, 8.7f);
        // The curves are drawn from these results, so they are made again after the side has
        // changed. The assertion stops the test if that fails, because the pictures would then
        // prove nothing.
        ASSERT_EQ(MakeBoundaryTemp(w, ui), 1);
        w.ShowIsotherms = 1;
        w.IsothermCount = 1;
        Canvas printed(1000, 1400);
        rig->view.OnBeginPrinting(printed);
        rig->view.OnDraw(printed);
        rig->view.OnEndPrinting();

        Canvas expected(1000, 1400);
        // Takes over the origin the view chose, as its value is checked in the test above.
        expected.SetViewportOrigin(0, printed.ViewportOriginY());
        DrawLayers(expected, {Layer::Rectangles, Layer::Isotherms}, 1);
        // A copy taken before the curves are added. It shows below that the curves do paint
        // something; otherwise a print without curves would pass as well.
        const Canvas withoutCurves = expected;
        if (heatFlow) {
            DrawAllHeatFlowCurves(w, expected, rig->geometry);
        } else {
            DrawAllBoundaryTempCurves(w, expected, rig->geometry);
        }
        EXPECT_NE(expected.Pixels(), withoutCurves.Pixels()) << heatFlow;
        EXPECT_EQ(printed.Pixels(), expected.Pixels()) << heatFlow;
    }
}

}  // namespace
}  // namespace korvi

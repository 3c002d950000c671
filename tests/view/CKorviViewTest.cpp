/*
 * Checks the view's life outside zooming: the state after construction, the first repaint,
 * resizing, the initial update, document notifications, destruction and the mouse read-out. Much
 * of it turns on GeometryDirty, which construction, OnSize and OnInitialUpdate leave at 1 and
 * which the next repaint answers by recomputing the sizes and returning to the world's lower-left
 * corner. The tests therefore change state, repaint, and then compare the geometry with what the
 * recording host, window and status panes received.
 */
#include "view/CKorviView.h"

#include <gtest/gtest.h>

#include <memory>

#include "view/ViewRig.h"

namespace korvi {
namespace {

using test::RecordingScrollHost;
using test::ViewRig;

// No repaint happens here, so these are the constructor's own values. ViewTop is still the world's
// top, 5000, because the client size has not entered the geometry yet.
TEST(CKorviViewConstruction, StartsAtScaleOneWithTheWorldsScrollSizes) {
    auto rig = std::make_unique<ViewRig>();
    const ViewGeometry& g = rig->geometry;
    const CKorviView& v = rig->view;
    EXPECT_EQ(g.Scale, 1.0f);
    EXPECT_EQ(g.PrevScale, 1.0f);
    EXPECT_EQ(v.TotalWidth, 5000);
    EXPECT_EQ(v.TotalHeight, 5000);
    EXPECT_EQ(v.PageStep, (PixelSize{50, 50}));
    EXPECT_EQ(v.LineStep, (PixelSize{5, 5}));
    EXPECT_EQ(g.ViewLeft, 0);
    EXPECT_EQ(g.ViewTop, 5000);
    EXPECT_EQ(g.GeometryDirty, 1);
    EXPECT_EQ(v.Dragging, 0);
    EXPECT_EQ(v.Printing, 0);
    // Comparing the whole list also proves that construction sets the scroll sizes exactly once.
    const std::vector<RecordingScrollHost::Sizes> sizes = {{{5000, 5000}, {50, 50}, {5, 5}}};
    EXPECT_EQ(rig->host.sizes, sizes);
}

class CKorviViewTest : public ::testing::Test {
protected:
    // Must stay declared before g and v, which are bound to the rig's contents in declaration
    // order. A test that replaced the rig would leave both references dangling.
    std::unique_ptr<ViewRig> rig = std::make_unique<ViewRig>(800, 600);
    ViewGeometry& g = rig->geometry;
    CKorviView& v = rig->view;
};

TEST_F(CKorviViewTest, FirstRepaintShowsTheWorldsLowerLeftCorner) {
    rig->Repaint();
    EXPECT_EQ(v.TotalWidth, 5000);
    EXPECT_EQ(v.TotalHeight, 5000);
    // The scrollable size less the client size: 5000 − 800 across and 5000 − 600 down.
    EXPECT_EQ(v.MaxScrollX, 4200);
    EXPECT_EQ(v.MaxScrollY, 4400);
    EXPECT_EQ(g.ClientWidth, 800);
    EXPECT_EQ(g.ClientHeight, 600);
    EXPECT_EQ(v.ClientRect, (PixelRect{0, 0, 800, 600}));
    EXPECT_EQ(g.ViewLeft, 0);
    EXPECT_EQ(g.ViewRight, 800);
    EXPECT_EQ(g.ViewBottom, 0);
    EXPECT_EQ(g.ViewTop, 600);
    EXPECT_EQ(v.ScrollX, 0);
    EXPECT_EQ(v.ScrollY, 4400);
    EXPECT_EQ(g.GeometryDirty, 0);
    EXPECT_EQ(rig->host.positions, (std::vector<PixelPoint>{{0, 4400}}));
    EXPECT_EQ(rig->ui.StatusPane(1), "当前窗口左下角坐标：X=0 Y=0");

    // Client y runs down from ViewTop, so the window's top row reads 600 − 0 = 600 mm.
    v.OnMouseMove({0, 0});
    EXPECT_EQ(rig->ui.StatusPane(2), "X = 0");
    EXPECT_EQ(rig->ui.StatusPane(3), "Y = 600");
}

TEST_F(CKorviViewTest, RecomputesOnlyAfterAResize) {
    rig->Repaint();
    v.OnHScroll(ScrollCode::PageRight, 0);
    // With the record emptied, a repaint that recomputed would show itself twice: by a new
    // position and by ViewLeft falling back from 50 to 0.
    rig->host.positions.clear();
    rig->Repaint();
    EXPECT_EQ(g.ViewLeft, 50);
    EXPECT_TRUE(rig->host.positions.empty());
}

TEST_F(CKorviViewTest, ResizeReturnsToTheLowerLeftCornerAtTheCurrentScale) {
    rig->Repaint();
    v.OnZoomOut();  // 1.5 mm per pixel
    v.OnHScroll(ScrollCode::ThumbPosition, 900);
    v.OnVScroll(ScrollCode::Top, 0);
    // The zoom and the thumb scroll have asked for repaints of their own, which must not count
    // towards the one expected from OnSize.
    rig->window.ClearInvalidations();

    v.OnSize();
    EXPECT_EQ(g.GeometryDirty, 1);
    ASSERT_EQ(rig->window.Invalidations().size(), 1u);
    EXPECT_EQ(rig->window.Invalidations()[0], (HeadlessWindow::Invalidation{{0, 0, 800, 600}, true}));

    rig->Repaint();
    // 5000 mm at 1.5 mm per pixel is 3333.3 pixels, truncated. The scale survives the resize; only
    // the origin is reset.
    EXPECT_EQ(v.TotalWidth, 3333);
    EXPECT_EQ(v.MaxScrollY, 3333 - 600);
    EXPECT_EQ(g.ViewLeft, 0);
    EXPECT_EQ(g.ViewBottom, 0);
    EXPECT_EQ(g.ViewTop, 600);
    EXPECT_EQ(v.ScrollX, 0);
    EXPECT_EQ(v.ScrollY, 2733);
    EXPECT_EQ(rig->host.positions.back(), (PixelPoint{0, 2733}));
    EXPECT_EQ(rig->host.sizes.back(), (RecordingScrollHost::Sizes{{3333, 3333}, {50, 50}, {5, 5}}));
}

TEST_F(CKorviViewTest, InitialUpdateSetsScrollSizesForANewScaleAndTheRepaintFollows) {
    rig->Repaint();
    rig->window.ClearInvalidations();
    g.Scale = 2.0f;  // as opening a file that stored another scale does
    v.OnInitialUpdate();
    EXPECT_EQ(rig->window.Invalidations().size(), 1u);
    // The host gets the new sizes at once, 5000 / 2 = 2500, while the view's own totals wait for
    // the repaint.
    EXPECT_EQ(rig->host.sizes.back(), (RecordingScrollHost::Sizes{{2500, 2500}, {50, 50}, {5, 5}}));
    EXPECT_EQ(v.TotalWidth, 5000);  // until the repaint
    EXPECT_EQ(g.GeometryDirty, 1);
    rig->Repaint();
    // The view meets its bars at the new scale, at the world's lower-left corner.
    EXPECT_EQ(v.TotalWidth, 2500);
    EXPECT_EQ(v.MaxScrollX, 1700);
    EXPECT_EQ(g.ViewLeft, 0);
    EXPECT_EQ(g.ViewTop, 600);
    EXPECT_EQ(rig->host.positions.back(), (PixelPoint{0, 1900}));
}

TEST_F(CKorviViewTest, InitialUpdateDropsTheDisplaysOfAResultTheSectionHasNot) {
    TempField& ws = rig->doc.Workspace();
    ws.Computed = 0;
    ws.ShowColourMap = ws.ShowColourScale = ws.ShowIsotherms = ws.ShowPointTemp = 1;
    ws.ShowBoundaryTempCurve = ws.ShowHeatFlowCurve = ws.ShowMesh = 1;
    v.OnInitialUpdate();
    // Six flags in one sum: a single one left on makes it nonzero.
    EXPECT_EQ(ws.ShowColourMap + ws.ShowColourScale + ws.ShowIsotherms + ws.ShowPointTemp + ws.ShowBoundaryTempCurve +
                  ws.ShowHeatFlowCurve,
              0);
    EXPECT_EQ(ws.ShowMesh, 1);  // not a result
    // With a result present the same call keeps the flag, so it is Computed that decides.
    ws.Computed = 1;
    ws.ShowColourScale = 1;
    v.OnInitialUpdate();
    EXPECT_EQ(ws.ShowColourScale, 1);
}

// Nothing is cleared beforehand, so the count of one also shows that constructing the view asked
// for no repaint.
TEST_F(CKorviViewTest, RepaintsWhenTheDocumentUpdatesItsViews) {
    rig->doc.UpdateAllViews();
    EXPECT_EQ(rig->window.Invalidations().size(), 1u);
}

// Built from separate parts instead of the rig, so that the view can end in its own scope while
// the document, window and host live on.
TEST(CKorviViewLifetime, UnregistersFromTheDocument) {
    ViewGeometry geometry;
    test::CursorRecordingUi ui;
    HeadlessWindow window(100, 100);
    RecordingScrollHost host;
    auto doc = std::make_unique<CKorviDoc>(geometry, ui);
    { CKorviView view(geometry, *doc, ui, window, host); }
    doc->UpdateAllViews();  // must not reach the destroyed view
    EXPECT_TRUE(window.Invalidations().empty());
}

// The origin is added in pixels before scaling: x = (40 + 10) · 2 = 100 and y = (300 − 250) · 2 =
// 100 mm.
TEST_F(CKorviViewTest, MouseReadoutConvertsWithScaleAndOrigin) {
    g.Scale = 2.0f;
    g.ViewLeft = 10;
    g.ViewTop = 300;
    v.OnMouseMove({40, 250});
    EXPECT_EQ(rig->ui.StatusPane(2), "X = 100");
    EXPECT_EQ(rig->ui.StatusPane(3), "Y = 100");
}

}  // namespace
}  // namespace korvi

/*
 * Checks the zoom commands, Ctrl+wheel zooming and the zoom that shows the whole section. Scale is
 * in mm per pixel, so zooming in lowers it, along a ladder of fixed steps from 0.2 to 10. The step
 * commands hold the window's centre, the wheel holds the point under the mouse, and both then move
 * the window back where it would leave the world. After a zoom the tests compare the geometry, the
 * stored scroll positions and what the host received, since these three must agree. Tests call
 * Start first, because the fixture has no rig before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/DocumentTable.h"
#include "support/SectionOnMesh.h"
#include "view/ViewCommandIds.h"
#include "view/ViewRig.h"

namespace korvi {
namespace {

using test::RecordingScrollHost;
using test::ViewRig;

class CKorviViewZoomTest : public ::testing::Test {
protected:
    /// A view that has had its first repaint at the given scale.
    void Start(float scale, int width = 800, int height = 600) {
        // Replaces any earlier rig, so a reference into the old one dangles after a second call.
        // Tests take their references after Start.
        rig = std::make_unique<ViewRig>(width, height);
        // Has to precede the repaint, which works out the scrollable size and the origin from it.
        rig->geometry.Scale = scale;
        rig->Repaint();
        // The counts in the tests then cover only what the zoom itself asks for.
        rig->window.ClearInvalidations();
    }
    // Null until Start has run.
    std::unique_ptr<ViewRig> rig;
};

TEST_F(CKorviViewZoomTest, ZoomInFromOneKeepsTheCentreAndShowsTheScale) {
    Start(1.0f);
    rig->view.OnZoomIn();
    const ViewGeometry& g = rig->geometry;
    const CKorviView& v = rig->view;
    EXPECT_EQ(g.Scale, 0.9f);
    // The scale being left is kept beside the new one.
    EXPECT_EQ(g.PrevScale, 1.0f);
    // Pane 3 is also where the mouse's Y read-out goes, so the two overwrite each other. The
    // number is padded to four characters: " 0.9" here, "10.0" at the upper end.
    EXPECT_EQ(rig->ui.StatusPane(3), "比例：1: 0.9");
    // 5000 / 0.9 = 5555.6, truncated; the maxima below are this less 800 and less 600.
    EXPECT_EQ(v.TotalWidth, 5555);
    EXPECT_EQ(v.TotalHeight, 5555);
    EXPECT_EQ(v.MaxScrollX, 4755);
    EXPECT_EQ(v.MaxScrollY, 4955);
    // The centre (400, 300) in world pixels of 1 mm: (400 / 0.9 − 400, 300 / 0.9 + 300) truncated.
    EXPECT_EQ(g.ViewLeft, 44);
    EXPECT_EQ(g.ViewTop, 633);
    EXPECT_EQ(g.ViewRight, 844);
    EXPECT_EQ(g.ViewBottom, 33);
    // The scroll positions are the window's place, where the bars go.
    EXPECT_EQ(v.ScrollX, 44);
    EXPECT_EQ(v.ScrollY, 5555 - 633);
    EXPECT_EQ(rig->host.sizes.back(), (RecordingScrollHost::Sizes{{5555, 5555}, {50, 50}, {5, 5}}));
    EXPECT_EQ(rig->host.positions.back(), (PixelPoint{44, 5555 - 633}));
    EXPECT_EQ(rig->window.Invalidations().size(), 1u);
}

TEST_F(CKorviViewZoomTest, ZoomInStopsAt02) {
    Start(0.3f);
    EXPECT_TRUE(rig->view.UpdateCommand(ID_ZOOM_IN).enabled);
    EXPECT_TRUE(rig->view.OnCommand(ID_ZOOM_IN));
    EXPECT_EQ(rig->geometry.Scale, 0.2f);
    EXPECT_EQ(rig->ui.StatusPane(3), "比例：1: 0.2");
    // At the last step the command is greyed in this direction only; the way back stays open.
    EXPECT_FALSE(rig->view.UpdateCommand(ID_ZOOM_IN).enabled);
    EXPECT_TRUE(rig->view.UpdateCommand(ID_ZOOM_OUT).enabled);
}

TEST_F(CKorviViewZoomTest, ZoomOutStopsAt10) {
    Start(9.5f);
    EXPECT_TRUE(rig->view.UpdateCommand(ID_ZOOM_OUT).enabled);
    EXPECT_TRUE(rig->view.OnCommand(ID_ZOOM_OUT));
    EXPECT_EQ(rig->geometry.Scale, 10.0f);
    EXPECT_EQ(rig->ui.StatusPane(3), "比例：1:10.0");
    EXPECT_FALSE(rig->view.UpdateCommand(ID_ZOOM_OUT).enabled);
    EXPECT_TRUE(rig->view.UpdateCommand(ID_ZOOM_IN).enabled);
    EXPECT_FALSE(rig->view.UpdateCommand(ID_ZOOM_IN).checked);
}

TEST_F(CKorviViewZoomTest, ScalesOffTheLadderJumpToItsEnds) {
    // 1.25 falls between the steps 1.0 and 1.5 and matches neither. Zooming in then goes to 0.1,
    // below the 0.2 where stepping normally stops, and zooming out goes to 10.
    Start(1.25f);  // as a project file may bring
    rig->view.OnZoomIn();
    EXPECT_EQ(rig->geometry.Scale, 0.1f);
    EXPECT_FALSE(rig->view.OnUpdateZoomIn().enabled);
    // A fresh view, since the zoom above has already left the scale at 0.1.
    Start(1.25f);
    rig->view.OnZoomOut();
    EXPECT_EQ(rig->geometry.Scale, 10.0f);
}

TEST_F(CKorviViewZoomTest, HandlesTheZoomCommandsAndLeavesTheDocumentsAlone) {
    Start(1.0f);
    EXPECT_TRUE(rig->view.HasHandler(ID_ZOOM_IN));
    EXPECT_TRUE(rig->view.HasHandler(ID_ZOOM_OUT));
    // For an id the view has no handler for, OnCommand returns false, the state is a default
    // CommandState and the scale stays put.
    EXPECT_FALSE(rig->view.HasHandler(32775));
    EXPECT_FALSE(rig->view.OnCommand(32775));
    EXPECT_EQ(rig->view.UpdateCommand(32775), CommandState{});
    EXPECT_EQ(rig->geometry.Scale, 1.0f);
}

// Without a position: the test sends 0 with each event, so a thumb code in this table would mean
// position 0.
struct ScrollEvent {
    ScrollBar bar;
    ScrollCode code;
};

/// Zooming out from 9.5 to 10 mm per pixel, where the world is 500 pixels square.
struct FitCase {
    const char* name;
    int width, height;
    // Sent at 9.5 mm per pixel, before the zoom, to place the window. The expected values below
    // are pixels at 10 mm.
    std::vector<ScrollEvent> before;
    int viewLeft, viewRight, scrollX;
    int viewBottom, viewTop, scrollY;
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ZoomFitTest : public CKorviViewZoomTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ZoomFitTest, KeepsTheWindowOnTheWorld) {
    const FitCase& c = GetParam();
    Start(9.5f, c.width, c.height);
    for (const ScrollEvent& e : c.before) {
        if (e.bar == ScrollBar::Horizontal) {
            rig->view.OnHScroll(e.code, 0);
        } else {
            rig->view.OnVScroll(e.code, 0);
        }
    }
    rig->view.OnZoomOut();
    const ViewGeometry& g = rig->geometry;
    ASSERT_EQ(g.Scale, 10.0f);
    EXPECT_EQ(g.ViewLeft, c.viewLeft);
    EXPECT_EQ(g.ViewRight, c.viewRight);
    EXPECT_EQ(rig->view.ScrollX, c.scrollX);
    EXPECT_EQ(g.ViewBottom, c.viewBottom);
    EXPECT_EQ(g.ViewTop, c.viewTop);
    EXPECT_EQ(rig->view.ScrollY, c.scrollY);
    // 500 is the scrollable height at scale 10. When the window is larger than the world the host
    // receives negative positions, such as (−500, −300) in the first case.
    EXPECT_EQ(rig->host.positions.back(), (PixelPoint{c.viewLeft, 500 - c.viewTop}));
}

constexpr ScrollBar H = ScrollBar::Horizontal;
constexpr ScrollBar V = ScrollBar::Vertical;

// In d_inside the two pages right put ViewLeft at 100, so the centre is pixel 200, or 1900 mm. At
// 10 mm that is pixel 190, and less half the width, 100, ViewLeft is 90. Vertically the centre is
// 150 · 9.5 / 10 = 142.5, plus 50 gives ViewTop 192 after truncation, and ScrollY is 500 − 192 =
// 308. In a_right_and_bottom the world's right edge meets the window's: 500 − 1000 = −500.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZoomFitTest,
    ::testing::Values(
        // Past the right and the bottom edge: the world sits in the window's lower-right corner.
        FitCase{"a_right_and_bottom", 1000, 800, {}, -500, 500, -500, 0, 800, -300},
        // Past the right edge only: the vertical position is carried over (0 at the top).
        FitCase{"b_right", 1000, 200, {{V, ScrollCode::Top}}, -500, 500, -500, 300, 500, 0},
        // Past the bottom edge only: the positions follow the window, not the old ones rescaled.
        FitCase{"c_bottom", 200, 1000, {{H, ScrollCode::PageRight}}, 42, 242, 42, 0, 1000, -500},
        // Inside: both positions where the window is.
        FitCase{"d_inside",
                200,
                100,
                {{H, ScrollCode::PageRight}, {H, ScrollCode::PageRight}, {V, ScrollCode::PageUp},
                 {V, ScrollCode::PageUp}},
                90, 290, 90, 92, 192, 308}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CKorviViewZoomTest, ResizeAfterAZoomPutsTheWorldBackAgainstTheLeftEdge) {
    Start(9.5f, 1000, 800);
    rig->view.OnZoomOut();
    // The zoom leaves the world at the window's right edge; the resize must undo that.
    ASSERT_EQ(rig->geometry.ViewLeft, -500);
    rig->view.OnSize();
    rig->Repaint();
    EXPECT_EQ(rig->geometry.ViewLeft, 0);
    EXPECT_EQ(rig->geometry.ViewBottom, 0);
    EXPECT_EQ(rig->geometry.ViewTop, 800);
}

TEST_F(CKorviViewZoomTest, FourStepsInAndFourOutReturnToTheSameCentre) {
    Start(1.0f);
    // Away from the edges, so that no step is held back by the world's border, which would shift
    // the centre for good.
    rig->view.OnHScroll(ScrollCode::ThumbPosition, 2000);
    rig->view.OnVScroll(ScrollCode::ThumbPosition, 2000);
    const ViewGeometry& g = rig->geometry;
    // The client area is 800 × 600, so its centre lies 400 pixels right of ViewLeft and 300 below
    // ViewTop. Both lambdas read the live geometry, so they give the new centre after a zoom.
    const auto centreX = [&] { return static_cast<float>(g.ViewLeft + 400) * g.Scale; };
    const auto centreY = [&] { return static_cast<float>(g.ViewTop - 300) * g.Scale; };
    const float x0 = centreX();
    const float y0 = centreY();
    // (2000 + 400) · 1 across. Vertically ScrollY 2000 means ViewTop 3000, and 3000 − 300 = 2700.
    ASSERT_EQ(x0, 2400.0f);
    ASSERT_EQ(y0, 2700.0f);

    for (int k = 0; k < 4; ++k) rig->view.OnZoomIn();
    // Compared without tolerance: the steps must land on the very float of the literal, with no
    // drift, on the way in and back.
    EXPECT_EQ(g.Scale, 0.6f);
    for (int k = 0; k < 4; ++k) rig->view.OnZoomOut();
    EXPECT_EQ(g.Scale, 1.0f);
    // Each step truncates by less than a pixel, below 1 mm at these scales.
    EXPECT_NEAR(centreX(), x0, 8.0f);
    EXPECT_NEAR(centreY(), y0, 8.0f);
}

/// A Ctrl+wheel step from a scale, with the window's top-left corner at world pixel (left, top)
/// of that scale, at client pixel p.
struct WheelCase {
    const char* name;
    float scale;
    // Thumb positions in pixels of the starting scale; scrollY counts down from the world's top.
    int scrollX, scrollY;
    bool in;
    PixelPoint p;
    float newScale;
};

class WheelZoomTest : public CKorviViewZoomTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelZoomTest, KeepsTheWorldPointUnderTheMouse) {
    const WheelCase& c = GetParam();
    Start(c.scale);
    rig->view.OnHScroll(ScrollCode::ThumbPosition, c.scrollX);
    rig->view.OnVScroll(ScrollCode::ThumbPosition, c.scrollY);
    rig->window.ClearInvalidations();
    const ViewGeometry& g = rig->geometry;
    // Read before the zoom, because g refers to the live geometry and changes with it.
    const float x0 = g.ClientToWorldX(c.p.x);
    const float y0 = g.ClientToWorldY(c.p.y);

    // For in_near_the_top_left, client x 10 shows 2000 + 10 = 2010 mm. Keeping that there at 0.9
    // needs ViewLeft 2010 / 0.9 − 10 = 2223.3, and the dropped third of a pixel is what the
    // tolerance below allows for.
    rig->view.OnWheelZoom(c.in, c.p);
    EXPECT_EQ(g.Scale, c.newScale);
    // The truncation to whole pixels moves the point by less than one pixel of the new scale.
    EXPECT_NEAR(g.ClientToWorldX(c.p.x), x0, g.Scale);
    EXPECT_NEAR(g.ClientToWorldY(c.p.y), y0, g.Scale);
    EXPECT_EQ(rig->host.positions.back(), (PixelPoint{g.ViewLeft, rig->view.TotalHeight - g.ViewTop}));
    EXPECT_EQ(rig->view.ScrollX, g.ViewLeft);
    EXPECT_EQ(rig->window.Invalidations().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WheelZoomTest,
    ::testing::Values(WheelCase{"in_near_the_top_left", 1.0f, 2000, 2000, true, {10, 20}, 0.9f},
                      WheelCase{"in_at_the_bottom_right", 1.0f, 2000, 2000, true, {799, 599}, 0.9f},
                      WheelCase{"out_off_centre", 1.0f, 2000, 2000, false, {700, 100}, 1.5f},
                      WheelCase{"in_from_half", 0.5f, 4000, 4000, true, {0, 0}, 0.4f},
                      WheelCase{"out_at_the_top_left", 4.0f, 200, 200, false, {0, 0}, 4.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CKorviViewZoomTest, WheelOutNearTheWorldsTopLeftKeepsTheWindowOnTheWorld) {
    Start(1.0f);
    rig->view.OnVScroll(ScrollCode::Top, 0);  // the window at the world's top-left corner
    // Holding the mouse point alone would give ViewLeft 400 / 1.5 − 400 = −133 and ViewTop 4700 /
    // 1.5 + 300 = 3433, above the world's 3333. Both are pulled back to the edge, so here the
    // point under the mouse does move.
    rig->view.OnWheelZoom(false, {400, 300});
    const ViewGeometry& g = rig->geometry;
    EXPECT_EQ(g.Scale, 1.5f);
    EXPECT_EQ(g.ViewLeft, 0);
    EXPECT_EQ(g.ViewTop, rig->view.TotalHeight);
    EXPECT_EQ(rig->view.ScrollY, 0);
}

TEST_F(CKorviViewZoomTest, WheelStopsAtTheLaddersEnds) {
    // At either end the wheel does nothing at all: with the mouse off centre, even a re-anchoring
    // at the same scale could show in the origin or as a repaint.
    for (const auto& [scale, in] : {std::pair{0.2f, true}, std::pair{10.0f, false}}) {
        Start(scale);
        const int left = rig->geometry.ViewLeft;
        rig->view.OnWheelZoom(in, {100, 100});
        EXPECT_EQ(rig->geometry.Scale, scale);
        EXPECT_EQ(rig->geometry.ViewLeft, left);
        EXPECT_TRUE(rig->window.Invalidations().empty());
    }
}

/// "全图显示" on a section of live rectangles, one deleted far away.
struct ZoomAllCase {
    const char* name;
    std::vector<std::array<float, 4>> rects;  // x1, y1, x2, y2 in mm
    float scale;
};

class ZoomAllTest : public CKorviViewZoomTest, public ::testing::WithParamInterface<ZoomAllCase> {};

TEST_P(ZoomAllTest, ShowsTheWholeSectionAtTheLargestFittingStep) {
    const ZoomAllCase& c = GetParam();
    Start(1.0f);
    TempField& ws = rig->doc.Workspace();
    for (const auto& r : c.rects) test::AddRect(ws, r[0], r[1], r[2], r[3], 1, 1);
    // Rectangles marked deleted must not count. With this one included, small_at_the_origin would
    // span the whole world and come out at 8.5 instead of 0.2.
    ws.Rects.MarkDeleted(test::AddRect(ws, 4900, 4900, 5000, 5000, 1, 1));
    test::AdoptWorkspaceTable(rig->doc);
    rig->window.ClearInvalidations();

    EXPECT_TRUE(rig->view.UpdateCommand(ID_ZOOM_ALL).enabled);
    EXPECT_TRUE(rig->view.OnCommand(ID_ZOOM_ALL));
    const ViewGeometry& g = rig->geometry;
    EXPECT_EQ(g.Scale, c.scale);
    // Starts from the opposite edges of the world, so the first rectangle replaces all four
    // values.
    float left = 5000, bottom = 5000, right = 0, top = 0;
    for (const auto& r : c.rects) {
        left = std::min(left, r[0]);
        bottom = std::min(bottom, r[1]);
        right = std::max(right, r[2]);
        top = std::max(top, r[3]);
    }
    // Every corner of the extent is in the client area, to within the fraction of a pixel by
    // which the scrollable size is truncated.
    EXPECT_GE(g.WorldToClientX(left), -1.0f);
    EXPECT_LE(g.WorldToClientX(right), 801.0f);
    EXPECT_GE(g.WorldToClientY(top), -1.0f);
    EXPECT_LE(g.WorldToClientY(bottom), 601.0f);
    // Centred unless the world's edge holds the window back.
    if (g.ViewLeft > 0 && g.ViewBottom > 0) {
        EXPECT_NEAR(g.ClientToWorldX(400), (left + right) / 2, g.Scale);
        EXPECT_NEAR(g.ClientToWorldY(300), (bottom + top) / 2, g.Scale);
    }
    EXPECT_EQ(rig->view.ScrollX, g.ViewLeft);
    EXPECT_EQ(rig->view.ScrollY, rig->view.TotalHeight - g.ViewTop);
    EXPECT_EQ(rig->host.positions.back(), (PixelPoint{rig->view.ScrollX, rig->view.ScrollY}));
    // rfind with start 0 can match only at the beginning, so this checks the label and leaves the
    // number open.
    EXPECT_EQ(rig->ui.StatusPane(3).rfind("比例：", 0), 0u);
    EXPECT_EQ(rig->window.Invalidations().size(), 1u);
}

// The scale is the smallest step at which both directions fit. The first extent needs 2000 / 800 =
// 2.5 across and 1000 / 600 = 1.7 down, so 2.5 fits exactly. The whole world needs 5000 / 600 =
// 8.33, which goes up to 8.5. The small one would need only 0.125 but stops at 0.2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZoomAllTest,
    ::testing::Values(ZoomAllCase{"wide_in_the_middle", {{1000, 500, 2000, 1500}, {2000, 500, 3000, 1000}}, 2.5f},
                      ZoomAllCase{"small_at_the_origin", {{0, 0, 100, 50}}, 0.2f},
                      ZoomAllCase{"the_whole_world", {{0, 0, 2500, 5000}, {2500, 0, 5000, 5000}}, 8.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CKorviViewZoomTest, ZoomAllOnAnEmptySectionChangesNothing) {
    Start(1.0f);
    // A copy, unlike the references elsewhere, so that it keeps the values from before the call.
    const ViewGeometry before = rig->geometry;
    // The first repaint in Start has already recorded a position, so the test compares counts and
    // does not expect an empty list.
    const std::size_t scrolls = rig->host.positions.size();
    EXPECT_TRUE(rig->view.HasHandler(ID_ZOOM_ALL));
    EXPECT_FALSE(rig->view.UpdateCommand(ID_ZOOM_ALL).enabled);
    // Calls the handler directly although the command is disabled: it has to cope with an empty
    // section by itself.
    rig->view.OnZoomAll();
    const ViewGeometry& g = rig->geometry;
    EXPECT_EQ(g.Scale, before.Scale);
    EXPECT_EQ(g.ViewLeft, before.ViewLeft);
    EXPECT_EQ(g.ViewTop, before.ViewTop);
    EXPECT_EQ(rig->host.positions.size(), scrolls);
    EXPECT_TRUE(rig->window.Invalidations().empty());
}

}  // namespace
}  // namespace korvi

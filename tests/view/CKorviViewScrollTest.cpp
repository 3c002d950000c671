/*
 * Checks how horizontal and vertical scroll codes move the view's origin. A table-driven suite
 * sends a list of events to a freshly repainted 800 × 600 view and compares the pixel geometry,
 * the stored scroll positions, the repaint requests and the event passed on to the host. A
 * separate test covers the status panes that a scroll rewrites. World y grows upwards while the
 * vertical scroll position grows downwards, so scrolling up raises ViewBottom and ViewTop and
 * lowers ScrollY.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "view/ViewRig.h"

namespace korvi {
namespace {

using test::RecordingScrollHost;
using test::ViewRig;

struct ScrollEvent {
    ScrollBar bar;
    ScrollCode code;
    // Only the thumb rows of the table set a position; the others leave it at 0.
    int pos = 0;
};

constexpr ScrollBar H = ScrollBar::Horizontal;
constexpr ScrollBar V = ScrollBar::Vertical;

/// The view geometry and scroll positions after a sequence of scroll events.
struct ScrollCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    std::vector<ScrollEvent> events;
    // Pixels at the current scale, as are the vertical values below.
    int viewLeft, viewRight, scrollX;
    int viewBottom, viewTop, scrollY;
    bool repaintsAll;  // the last event invalidates the whole client area
};

class ScrollCodeTest : public ::testing::TestWithParam<ScrollCase> {
protected:
    void SetUp() override { rig->Repaint(); }  // 800 × 600 at 1 mm per pixel, lower-left corner
    void Send(const ScrollEvent& e) {
        if (e.bar == H) {
            rig->view.OnHScroll(e.code, e.pos);
        } else {
            rig->view.OnVScroll(e.code, e.pos);
        }
    }
    std::unique_ptr<ViewRig> rig = std::make_unique<ViewRig>(800, 600);
};

TEST_P(ScrollCodeTest, MovesTheViewOriginByTheCodesRule) {
    const ScrollCase& c = GetParam();
    // All events but the last only prepare the state. Writing k + 1 < size keeps the unsigned
    // arithmetic from wrapping, but back() below still needs at least one event.
    for (std::size_t k = 0; k + 1 < c.events.size(); ++k) Send(c.events[k]);
    // Drops the repaint requests of the preparing events, so that the count below belongs to the
    // last event alone: thumb_released_again would otherwise show two.
    rig->window.ClearInvalidations();
    Send(c.events.back());

    const ViewGeometry& g = rig->geometry;
    EXPECT_EQ(g.ViewLeft, c.viewLeft);
    EXPECT_EQ(g.ViewRight, c.viewRight);
    EXPECT_EQ(rig->view.ScrollX, c.scrollX);
    EXPECT_EQ(g.ViewBottom, c.viewBottom);
    EXPECT_EQ(g.ViewTop, c.viewTop);
    EXPECT_EQ(rig->view.ScrollY, c.scrollY);
    // Only a released thumb asks the window for a full repaint here; the other codes leave the
    // count at 0.
    EXPECT_EQ(rig->window.Invalidations().size(), c.repaintsAll ? 1u : 0u);
    // The host scrolls the bar and the content with the same event.
    const ScrollEvent& last = c.events.back();
    EXPECT_EQ(rig->host.scrolls.back(), (RecordingScrollHost::Scroll{last.bar, last.code, last.pos}));
}

// At scale 1 the world is 5000 pixels square, so ViewRight = ViewLeft + 800, ViewTop = ViewBottom
// + 600 and ScrollY = 5000 − ViewTop. For line_up, ViewTop goes from 600 to 605 and ScrollY from
// 4400 to 4395. A step past an edge is cut short: 3 − 5 gives 0, not −2. ThumbTrack leaves the
// origin alone; the view moves on ThumbPosition.
INSTANTIATE_TEST_SUITE_P(
    Codes, ScrollCodeTest,
    ::testing::Values(
        ScrollCase{"line_right", {{H, ScrollCode::LineRight}}, 5, 805, 5, 0, 600, 4400, false},
        ScrollCase{"page_right", {{H, ScrollCode::PageRight}}, 50, 850, 50, 0, 600, 4400, false},
        ScrollCase{"line_left_at_3_stops_at_0",
                   {{H, ScrollCode::ThumbPosition, 3}, {H, ScrollCode::LineLeft}}, 0, 800, 0, 0, 600, 4400, false},
        ScrollCase{"page_left_at_the_left_edge", {{H, ScrollCode::PageLeft}}, 0, 800, 0, 0, 600, 4400, false},
        ScrollCase{"right_end", {{H, ScrollCode::RightEnd}}, 4200, 5000, 4200, 0, 600, 4400, false},
        ScrollCase{"line_right_at_the_right_end", {{H, ScrollCode::RightEnd}, {H, ScrollCode::LineRight}}, 4200,
                   5000, 4200, 0, 600, 4400, false},
        ScrollCase{"left_end", {{H, ScrollCode::RightEnd}, {H, ScrollCode::LeftEnd}}, 0, 800, 0, 0, 600, 4400,
                   false},
        ScrollCase{"thumb_released", {{H, ScrollCode::ThumbPosition, 1000}}, 1000, 1800, 1000, 0, 600, 4400, true},
        ScrollCase{"thumb_released_again",
                   {{H, ScrollCode::ThumbPosition, 1000}, {H, ScrollCode::ThumbPosition, 400}}, 400, 1200, 400, 0,
                   600, 4400, true},
        ScrollCase{"thumb_dragged", {{H, ScrollCode::ThumbTrack, 1000}}, 0, 800, 0, 0, 600, 4400, false},
        ScrollCase{"end_of_scroll", {{H, ScrollCode::EndScroll}}, 0, 800, 0, 0, 600, 4400, false},
        ScrollCase{"line_up", {{V, ScrollCode::LineUp}}, 0, 800, 0, 5, 605, 4395, false},
        ScrollCase{"page_up", {{V, ScrollCode::PageUp}}, 0, 800, 0, 50, 650, 4350, false},
        ScrollCase{"line_down_at_the_bottom", {{V, ScrollCode::LineDown}}, 0, 800, 0, 0, 600, 4400, false},
        ScrollCase{"page_down", {{V, ScrollCode::PageUp}, {V, ScrollCode::PageUp}, {V, ScrollCode::PageDown}}, 0,
                   800, 0, 50, 650, 4350, false},
        ScrollCase{"top", {{V, ScrollCode::Top}}, 0, 800, 0, 4400, 5000, 0, false},
        ScrollCase{"line_up_at_the_top", {{V, ScrollCode::Top}, {V, ScrollCode::LineUp}}, 0, 800, 0, 4400, 5000, 0,
                   false},
        ScrollCase{"bottom", {{V, ScrollCode::Top}, {V, ScrollCode::Bottom}}, 0, 800, 0, 0, 600, 4400, false},
        ScrollCase{"vertical_thumb_released", {{V, ScrollCode::ThumbPosition, 4000}}, 0, 800, 0, 400, 1000, 4000,
                   true},
        ScrollCase{"vertical_thumb_dragged", {{V, ScrollCode::ThumbTrack, 4000}}, 0, 800, 0, 0, 600, 4400,
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CKorviViewScroll, WritesTheCornerAndClearsTheMouseReadout) {
    auto rig = std::make_unique<ViewRig>(800, 600);
    rig->Repaint();
    // Fills panes 2 and 3 with numbers first, so that the bare labels expected below must come
    // from the scroll.
    rig->view.OnMouseMove({10, 10});
    rig->view.OnVScroll(ScrollCode::Top, 0);
    EXPECT_EQ(rig->ui.StatusPane(1), "当前窗口左下角坐标：X=0 Y=4400");
    EXPECT_EQ(rig->ui.StatusPane(2), "X = ");
    EXPECT_EQ(rig->ui.StatusPane(3), "Y = ");

    rig->view.OnZoomOut();  // 1.5 mm per pixel: the read-out is in mm
    // An odd position gives half millimetres at this scale, which tells truncation from rounding:
    // rounding up would show 152 and 4100.
    rig->view.OnHScroll(ScrollCode::ThumbPosition, 101);
    // ViewLeft 101 and ViewBottom 2733 pixels at 1.5 mm: 151.5 and 4099.5 mm, truncated.
    ASSERT_EQ(rig->geometry.ViewBottom, 2733);
    EXPECT_EQ(rig->ui.StatusPane(1), "当前窗口左下角坐标：X=151 Y=4099");
}

}  // namespace
}  // namespace korvi

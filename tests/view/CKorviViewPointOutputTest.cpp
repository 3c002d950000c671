#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/RecordingTextRasterizer.h"
#include "support/SectionOnMesh.h"
#include "view/ViewCommandIds.h"
#include "view/ViewRig.h"

namespace korvi {
namespace {

using Call = RecordingTextRasterizer::Call;

// A computed section 0..250 × 0..100 mm of 5 × 2 cells at 20 °C everywhere, seen at scale 1
// with ViewLeft 0 and the world's y = 300 at the top of the window.
class PointOutputTest : public ::testing::Test {
protected:
    std::unique_ptr<test::ViewRig> rig = std::make_unique<test::ViewRig>(800, 600);
    RecordingTextRasterizer text;

    void SetUp() override {
        TempField& ws = rig->doc.Workspace();
        test::AddRect(ws, 0, 0, 250, 100, 5, 2);
        test::LayOutMesh(ws, [](float, float) { return 20.0f; });
        for (int side = Left; side <= Top; ++side) {
            const int cells = side == Left || side == Right ? 2 : 5;
            for (int m = 0; m <= cells + 1; ++m) test::SideValue(ws, 0, side, m) = 20.0f;
        }
        ws.Computed = 1;
        rig->geometry.Scale = 1.0f;
        rig->geometry.ViewLeft = 0;
        rig->geometry.ViewTop = 300;
        rig->window.Surface().SetTextRasterizer(&text);
    }

    /// Runs the command with the dialog answered by these fields.
    void Output(const char* x0, const char* dx, int nx, const char* y0, const char* dy, int ny) {
        ASSERT_TRUE(rig->OutputPoints(x0, dx, nx, y0, dy, ny));
    }

    std::vector<std::pair<int, int>> Positions() const {
        std::vector<std::pair<int, int>> at;
        for (const Call& c : text.Calls()) at.emplace_back(c.x, c.y);
        return at;
    }

    /// The closing message, which ends with the mesh the temperatures came from.
    std::string CountMessage(int n) const {
        const TempField& ws = rig->doc.Workspace();
        return "共输出了 " + std::to_string(n) + " 个点的温度（热流）\n单位：X,Y mm   T C   HF W/(m*m)\nMesh: user mesh, " +
               std::to_string(ws.COLUMS) + " x " + std::to_string(ws.ROWS) + " nodes\n";
    }
};

TEST_F(PointOutputTest, PointsPastTheSectionAreSkippedAndNotCounted) {
    Output("0", "100", 5, "50", "0", 1);
    const std::vector<std::pair<int, int>> expected = {{10, 10}, {100, 10}, {305, 10}, {510, 10}};
    EXPECT_EQ(Positions(), expected);
    ASSERT_EQ(text.Calls().size(), 4u);
    EXPECT_EQ(text.Calls()[0].text, "Y=   50.0 : ");
    EXPECT_EQ(text.Calls()[1].text, "X=    0.0  T= 20.0");
    EXPECT_EQ(text.Calls()[2].text, "X=  100.0  T= 20.0");
    EXPECT_EQ(text.Calls()[3].text, "X=  200.0  T= 20.0");
    for (const Call& c : text.Calls()) {
        EXPECT_EQ(c.colour, kRed);
        EXPECT_EQ(c.background, std::optional<Colour>(kWhite));
    }
    EXPECT_EQ(rig->ui.Messages(), std::vector<std::string>{CountMessage(3)});
    // The table goes with the next repaint, which the command asks for itself.
    ASSERT_EQ(rig->window.Invalidations().size(), 1u);
    EXPECT_EQ(rig->window.Invalidations()[0].area, rig->window.ClientRect());
    EXPECT_TRUE(rig->window.Invalidations()[0].erase);
}

TEST_F(PointOutputTest, ARowThatFillsItsLastLineLeavesOneEmptyLine) {
    Output("0", "50", 4, "20", "40", 2);
    const std::vector<std::pair<int, int>> expected = {{10, 10}, {100, 10}, {305, 10}, {510, 10}, {715, 10},
                                                       {10, 46}, {100, 46}, {305, 46}, {510, 46}, {715, 46}};
    EXPECT_EQ(Positions(), expected);
    EXPECT_EQ(text.Calls()[5].text, "Y=   60.0 : ");
    EXPECT_EQ(rig->ui.Messages(), std::vector<std::string>{CountMessage(8)});
}

TEST_F(PointOutputTest, AFifthPointContinuesOnALineWithTheLabelAgain) {
    Output("0", "40", 6, "50", "0", 1);
    const std::vector<std::pair<int, int>> expected = {{10, 10},  {100, 10}, {305, 10}, {510, 10},
                                                       {715, 10}, {10, 28},  {100, 28}, {305, 28}};
    EXPECT_EQ(Positions(), expected);
    EXPECT_EQ(text.Calls()[5].text, text.Calls()[0].text);
    EXPECT_EQ(text.Calls()[7].text, "X=  200.0  T= 20.0");
}

TEST_F(PointOutputTest, ARowWithoutPointsStillTakesALine) {
    Output("0", "100", 2, "150", "-100", 2);  // y = 150 lies above the section, y = 50 in it
    const std::vector<std::pair<int, int>> expected = {{10, 28}, {100, 28}, {305, 28}};
    EXPECT_EQ(Positions(), expected);
    EXPECT_EQ(rig->ui.Messages(), std::vector<std::string>{CountMessage(2)});
}

TEST_F(PointOutputTest, APointOnAThirdKindLeftSideGetsItsHeatFlux) {
    test::SetSide(rig->doc.Workspace(), 0, Left, ThirdKind, -10.0f, 8.0f);
    Output("0", "0.1", 2, "50", "0", 1);
    ASSERT_EQ(text.Calls().size(), 3u);
    // (20 − (−10)) · 8 W/(m*m) from the surface into the air; the point 0.1 mm inside has the
    // same pixel and temperature but lies on no side.
    EXPECT_EQ(text.Calls()[1].text, "X=    0.0  T= 20.00 HF=240.00");
    EXPECT_EQ(text.Calls()[2].text, "X=    0.1  T= 20.0");
}

TEST_F(PointOutputTest, CancelWritesNothingAndKeepsTheWindow) {
    rig->ui.QueueCancel();
    rig->view.OnCommand(ID_POINT_OUTPUT);
    EXPECT_TRUE(text.Calls().empty());
    EXPECT_TRUE(rig->ui.Messages().empty());
    EXPECT_TRUE(rig->window.Invalidations().empty());
}

TEST_F(PointOutputTest, AFarGridPointIsSkippedNotConverted) {
    // 1e30 mm lies beyond every pixel: skipped, with no conversion running out of the int range.
    Output("1e30", "-1e30", 2, "50", "0", 1);
    ASSERT_EQ(text.Calls().size(), 2u);
    EXPECT_EQ(text.Calls()[1].text, "X=    0.0  T= 20.0");
}

TEST_F(PointOutputTest, EnabledOnlyWithAResult) {
    EXPECT_TRUE(rig->view.UpdateCommand(ID_POINT_OUTPUT).enabled);
    rig->doc.Workspace().Computed = 0;
    EXPECT_FALSE(rig->view.UpdateCommand(ID_POINT_OUTPUT).enabled);
    EXPECT_FALSE(rig->view.UpdateCommand(ID_POINT_OUTPUT).checked);
}

}  // namespace
}  // namespace korvi

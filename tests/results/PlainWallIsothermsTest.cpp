// The isotherms of the solved plain wall, whose temperature changes only from left to right.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "results/ColourMap.h"
#include "support/SectionBuilder.h"
#include "support/SideFlowBalance.h"

namespace korvi::test {
namespace {

class PlainWallIsotherms : public ::testing::Test {
protected:
    std::unique_ptr<TempField> ws = NewWorkspace();
    ViewGeometry view;

    void SetUp() override {
        ASSERT_EQ(LoadSection(std::string(KORVI_EXAMPLES_DIR) + "/plain-wall.kvd", *ws), "");
        ASSERT_EQ(SolveWithResults(*ws), "");
        // 1 mm per pixel, the wall's lower-left corner at the picture's lower-left.
        view.Scale = 1.0f;
        view.ClientWidth = static_cast<int>(ws->XMax - ws->XMin) + 1;
        view.ClientHeight = static_cast<int>(ws->YMax - ws->YMin) + 1;
        view.ViewLeft = static_cast<int>(ws->XMin);
        view.ViewRight = view.ViewLeft + view.ClientWidth;
        view.ViewBottom = static_cast<int>(ws->YMin);
        view.ViewTop = view.ViewBottom + view.ClientHeight;
    }

    /// The pixels the isotherm of a level paints on a blank picture.
    int IsothermPixels(float level) const {
        Canvas canvas(view.ClientWidth, view.ClientHeight);
        DrawIsotherm(*ws, canvas, view, 0, 0, level);
        int red = 0;
        for (Colour c : canvas.Pixels()) red += c == kRed ? 1 : 0;
        return red;
    }
};

TEST_F(PlainWallIsotherms, EveryLevelInsideTheFieldDrawsALineDownTheWall) {
    for (int level = -5; level <= 5; ++level) {
        // Each level is crossed along every row of the 1000 mm high wall below its top edge.
        EXPECT_GE(IsothermPixels(static_cast<float>(level)), view.ClientHeight - 2) << level << " °C";
    }
}

TEST_F(PlainWallIsotherms, ALevelOutsideTheFieldDrawsNothing) {
    // The surfaces are at about 18.8 and −9.5 °C.
    for (float level : {19.5f, 25.0f, -9.8f, -15.0f}) EXPECT_EQ(IsothermPixels(level), 0) << level << " °C";
}

}  // namespace
}  // namespace korvi::test

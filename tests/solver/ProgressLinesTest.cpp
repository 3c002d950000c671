#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/headless/HeadlessWindow.h"
#include "platform/headless/RecordingTextRasterizer.h"
#include "platform/headless/ScriptedUiServices.h"
#include "solver/Calculate.h"
#include "solver/CanvasMonitor.h"
#include "solver/ConvergenceTest.h"
#include "solver/ProgressLine.h"
#include "solver/SectionCellMesh.h"
#include "support/SectionBuilder.h"

namespace korvi {
namespace {

using test::AddRect;
using test::FirstKindSide;
using test::RectSpec;

constexpr int kCellWidth = 7;
constexpr int kCellHeight = 16;

/// The desktop program's texts without a colour map, so that the canvas shows them alone.
class SilentMonitor : public CanvasMonitor {
public:
    using CanvasMonitor::CanvasMonitor;
    int progress = 0;
    void ShowProgress(TempField&) override { ++progress; }
};

/// The progress texts of a calculation drawn on a headless window's canvas, each character a
/// 7 × 16 box in the text colour.
class ProgressLinesTest : public ::testing::Test {
protected:
    std::unique_ptr<TempField> ws = test::NewWorkspace();
    ScriptedUiServices ui;
    RecordingTextRasterizer text{kCellWidth, kCellHeight};
    HeadlessWindow window{2000, 80};
    Canvas& dc = window.Surface();
    SilentMonitor monitor{dc, ui};

    void SetUp() override { dc.SetTextRasterizer(&text); }

    /// One past the rightmost pixel in rows top .. top + 19 that is not white, or 0.
    int InkEnd(int top) const {
        int end = 0;
        for (int y = top; y < top + 20; ++y)
            for (int x = 0; x < dc.Width(); ++x)
                if (dc.Pixel(x, y) != kWhite) end = std::max(end, x + 1);
        return end;
    }

    /// Where the last text drawn on line y ends.
    int LastTextEnd(int y) const {
        for (auto call = text.Calls().rbegin(); call != text.Calls().rend(); ++call) {
            if (call->y != y) continue;
            const auto characters = std::count_if(call->text.begin(), call->text.end(),
                                                  [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
            return call->x + static_cast<int>(characters) * kCellWidth;
        }
        return 0;
    }

    bool Drew(const std::string& part) const {
        return std::any_of(text.Calls().begin(), text.Calls().end(),
                           [&](const auto& call) { return call.text.find(part) != std::string::npos; });
    }
};

TEST_F(ProgressLinesTest, TheFinalLinesOfATestAtAHundredCountsCoverTheRunningLinesDrawnJustBefore) {
    // A field at its sides' temperature is converged; at count 100 the monitor draws the running
    // lines and then the final ones, each of which is shorter than the line it replaces.
    AddRect(*ws, RectSpec{0, 0, 100, 100, 4, 4, 1.0f,
                          {FirstKindSide(20), FirstKindSide(20), FirstKindSide(20), FirstKindSide(20)}});
    ASSERT_TRUE(test::PrepareSweeps(*ws, ui).empty());
    for (int n = 0; n < ws->COLUMS * ws->ROWS; ++n) ws->TField1[static_cast<std::size_t>(n)] = 20.0f;
    ConvergenceTest check;
    ASSERT_EQ(check.Prepare(*ws, ui, SectionNodeNetwork(*ws)), 1);
    ASSERT_EQ(check.Check(*ws, ws->TField1.data()), 1);
    TestReading reading{100, check.LargestResidual(), check.LargestAt(), ws->Tolerance, check.ThirdKindInflow(),
                        check.ThirdKindOutflow(), check.Imbalance(), false};
    monitor.TestMade(reading);
    reading.Converged = true;
    monitor.TestMade(reading);
    ASSERT_TRUE(Drew("W/(m*m) 出现在"));
    ASSERT_EQ(text.Calls().size(), 4u);

    EXPECT_EQ(InkEnd(10), LastTextEnd(10));
    EXPECT_EQ(InkEnd(30), LastTextEnd(30));
    EXPECT_EQ(text.Calls()[2].text.find("W/(m*m)"), std::string::npos);  // the final lines' words
}

TEST_F(ProgressLinesTest, AHeadlessCalculationLeavesNoCharactersOfEarlierLines) {
    // The plain iteration takes some hundred counts over the notched section.
    test::AddNotchedSection(*ws);
    ws->DirectSolve = 0;
    ws->Tolerance = 1e-8f;
    ASSERT_TRUE(Calculate(*ws, monitor).Computed());
    ASSERT_GE(monitor.progress, 1);  // the running lines were drawn
    ASSERT_LT(ws->Repeat, ws->MaxRepeat);  // and the final ones after them
    ASSERT_TRUE(Drew("   不平衡率")) << ws->Repeat;

    EXPECT_EQ(InkEnd(10), LastTextEnd(10));  // the evaluation's text alone
    EXPECT_EQ(InkEnd(30), LastTextEnd(30));  // the final second line alone
    EXPECT_EQ(text.Calls().back().text, " 生成各个矩形的边界温度 ");
}

}  // namespace
}  // namespace korvi

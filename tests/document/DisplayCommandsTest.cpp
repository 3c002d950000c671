/*
 * Checks what the display commands change in the workspace and how much of the window they
 * repaint. A headless window records each invalidated area and keeps the pixels drawn at once, so
 * a test can tell a full repaint, a partial one and immediate drawing apart. Repaints that go
 * through the document's update callback are counted separately with SetUpdateAllViews. Dialog
 * answers have to be queued in ui before the command that opens the dialog.
 */
#include <gtest/gtest.h>

#include <memory>

#include "document/CKorviDoc.h"
#include "document/CommandIds.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/headless/ScriptedUiServices.h"
#include "results/CScaleBoundsDlg.h"
#include "results/ColourMap.h"
#include "support/SectionOnMesh.h"

namespace korvi {
namespace {

// A computed section of one rectangle (0, 0)–(100, 100) at 20 °C everywhere, shown at scale 1
// with the world's y = 100 at the top of a 200 × 450 window.
class DisplayCommandsTest : public ::testing::Test {
protected:
    ViewGeometry view;
    ScriptedUiServices ui;
    HeadlessWindow window{200, 450};
    std::unique_ptr<CKorviDoc> doc = std::make_unique<CKorviDoc>(view, ui);

    // Fills in by hand what a calculation would leave: the mesh, the values along the sides and
    // the Computed flag. The window is attached last, so it starts with a finished section and no
    // recorded invalidations.
    void SetUp() override {
        view.ViewTop = 100;
        TempField& ws = doc->Workspace();
        test::AddRect(ws, 0, 0, 100, 100, 1, 1);
        test::LayOutMesh(ws, [](float, float) { return 20.0f; });
        for (int side = Left; side <= Top; ++side)
            for (int m = 0; m <= 2; ++m) test::SideValue(ws, 0, side, m) = 20.0f;
        ws.Computed = 1;
        doc->AttachWindow(&window);
    }

    Colour Palette(int i) const { return doc->Workspace().Palette[static_cast<std::size_t>(i)]; }
};

TEST_F(DisplayCommandsTest, ColourMapOnRepaintsTheWholeViewWithMapAndScale) {
    ASSERT_TRUE(doc->OnCommand(ID_COLOUR_MAP));
    EXPECT_EQ(doc->Workspace().ShowColourMap, 1);
    EXPECT_EQ(doc->Workspace().ShowColourScale, 1);
    ASSERT_EQ(window.Invalidations().size(), 1u);
    EXPECT_EQ(window.Invalidations()[0], (HeadlessWindow::Invalidation{window.ClientRect(), true}));
    EXPECT_TRUE(doc->UpdateCommand(ID_COLOUR_MAP).checked);
}

TEST_F(DisplayCommandsTest, ColourMapOffRepaintsTheWholeViewAndHidesTheScale) {
    doc->OnCommand(ID_COLOUR_MAP);
    // Drops the repaint recorded by switching the map on, so that the single entry expected below
    // belongs to switching it off.
    window.ClearInvalidations();
    doc->OnCommand(ID_COLOUR_MAP);
    EXPECT_EQ(doc->Workspace().ShowColourMap, 0);
    EXPECT_EQ(doc->Workspace().ShowColourScale, 0);
    ASSERT_EQ(window.Invalidations().size(), 1u);
    EXPECT_EQ(window.Invalidations()[0].area, window.ClientRect());
}

TEST_F(DisplayCommandsTest, ColourScaleOnDrawsTheScaleAloneAtOnce) {
    ASSERT_TRUE(doc->OnCommand(ID_COLOUR_SCALE));
    // The reference picture is a blank canvas of the window's size holding nothing but the scale.
    // Comparing all pixels therefore also shows that the command painted nothing else.
    Canvas expected(200, 450);
    DrawColourScale(doc->Workspace(), expected, doc->Workspace().ScaleLow, doc->Workspace().ScaleHigh);
    EXPECT_EQ(window.Surface().Pixels(), expected.Pixels());
    EXPECT_TRUE(window.Invalidations().empty());
}

TEST_F(DisplayCommandsTest, ColourScaleOffRepaintsOnlyItsRegion) {
    doc->OnCommand(ID_COLOUR_SCALE);
    // At scale 1 with y = 100 at the top, pixel row 50 is world y = 50, level with the rectangle,
    // whereas row 410 lies far below it, where only the scale draws.
    EXPECT_EQ(window.Surface().Pixel(20, 410), Palette(0));
    EXPECT_EQ(window.Surface().Pixel(50, 50), kWhite);  // the map is not drawn
    doc->OnCommand(ID_COLOUR_SCALE);
    ASSERT_EQ(window.Invalidations().size(), 1u);
    EXPECT_EQ(window.Invalidations()[0].area, kColourScaleArea);
}

TEST_F(DisplayCommandsTest, IsothermModeOnStartsThePointReadoutAndEndsModifyAndCopy) {
    TempField& ws = doc->Workspace();
    ws.ShowBoundaryLabels = ws.ShowHeatFlowCurve = ws.ShowBoundaryTempCurve = 1;
    ws.IsothermCount = 3;
    doc->State().EditMode = EditMode::ModeCopy;
    doc->OnCommand(ID_ISOTHERMS);
    EXPECT_EQ(ws.ShowIsotherms, 1);
    EXPECT_EQ(ws.ShowPointTemp, 1);
    // One sum covers the three other click modes and the old level count, which was 3: switching
    // the mode on starts with no levels.
    EXPECT_EQ(ws.ShowBoundaryLabels + ws.ShowHeatFlowCurve + ws.ShowBoundaryTempCurve + ws.IsothermCount, 0);
    EXPECT_EQ(doc->State().EditMode, EditMode::ModeNone);

    // The mode is on at this point, so the first command switches it off and the second on again.
    // A move survives both, unlike the copy above.
    doc->State().EditMode = EditMode::ModeMove;
    doc->OnCommand(ID_ISOTHERMS);
    doc->OnCommand(ID_ISOTHERMS);
    EXPECT_EQ(doc->State().EditMode, EditMode::ModeMove);
}

TEST_F(DisplayCommandsTest, IsothermModeOffRepaintsOnlyWhenLevelsWereDrawn) {
    int updates = 0;
    doc->SetUpdateAllViews([&] { ++updates; });
    doc->OnCommand(ID_ISOTHERMS);
    doc->OnCommand(ID_ISOTHERMS);
    EXPECT_EQ(updates, 0);
    doc->OnCommand(ID_ISOTHERMS);
    // Set after switching on, because switching on resets the count to 0. The first on and off
    // pair had no levels and so asked for no update; this one has 2 and asks for one.
    doc->Workspace().IsothermCount = 2;
    doc->OnCommand(ID_ISOTHERMS);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(doc->Workspace().IsothermCount, 0);
}

TEST_F(DisplayCommandsTest, ScaleBoundsStoreOrderedBoundsAndRedrawAShownMap) {
    doc->OnCommand(ID_COLOUR_MAP);
    window.ClearInvalidations();
    ui.QueueAnswer([](DialogModel& model) {
        // The cast to a reference throws if the command opens some other dialog, so the test
        // cannot pass with the wrong one.
        auto& dlg = dynamic_cast<CScaleBoundsDlg&>(model);
        dlg.m_High = 10;  // entered the wrong way round
        dlg.m_Low = 30;
        return DialogResult::Ok;
    });
    doc->OnCommand(ID_SCALE_BOUNDS);
    EXPECT_EQ(doc->Workspace().ScaleLow, 10.0f);
    EXPECT_EQ(doc->Workspace().ScaleHigh, 30.0f);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->Workspace().ShowColourMap, 1);
    EXPECT_EQ(doc->Workspace().ShowColourScale, 1);
    // The repaint draws the map with the new bounds.
    ASSERT_EQ(window.Invalidations().size(), 1u);
    EXPECT_EQ(window.Invalidations()[0].area, window.ClientRect());
}

TEST_F(DisplayCommandsTest, CancelledScaleBoundsKeepTheMapHiddenAndRepaint) {
    ui.QueueCancel();
    doc->OnCommand(ID_SCALE_BOUNDS);
    EXPECT_EQ(doc->Workspace().ScaleLow, -40.0f);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->Workspace().ShowColourMap, 0);
    EXPECT_EQ(doc->Workspace().ShowColourScale, 0);
    // Even a cancelled dialog leaves one repaint behind, although the bounds and both display
    // flags are unchanged.
    EXPECT_EQ(window.Invalidations().size(), 1u);
}

TEST_F(DisplayCommandsTest, BoundaryLabelsLeaveTheWindowWhenTheirModeEnds) {
    int updates = 0;
    doc->SetUpdateAllViews([&] { ++updates; });
    ASSERT_TRUE(doc->OnCommand(ID_BOUNDARY_LABELS));
    EXPECT_EQ(updates, 0);  // on: nothing to clear yet
    ASSERT_TRUE(doc->OnCommand(ID_BOUNDARY_LABELS));
    EXPECT_EQ(doc->Workspace().ShowBoundaryLabels, 0);
    EXPECT_EQ(updates, 1);  // off: the repaint takes the labels away
    // Another click mode ends the labels' mode too, and takes them away alike.
    doc->OnCommand(ID_BOUNDARY_LABELS);
    doc->OnCommand(ID_HEAT_FLOW_CURVE);
    EXPECT_EQ(doc->Workspace().ShowBoundaryLabels, 0);
    EXPECT_EQ(updates, 2);
}

}  // namespace
}  // namespace korvi

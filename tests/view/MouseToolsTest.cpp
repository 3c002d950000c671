// The view's mouse tools on a headless window with scripted dialogs: the draw gesture with its
// rubber band, snap and capture, the click modes on shared edges, and the result displays.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "document/CommandIds.h"
#include "editing/CRectDlg.h"
#include "editing/CMoveDlg.h"
#include "model/RectCorners.h"
#include "model/RectDrawing.h"
#include "platform/headless/RecordingTextRasterizer.h"
#include "results/AutoMeshText.h"
#include "results/BoundaryCurves.h"
#include "results/PointTemp.h"
#include "results/PointTempCommand.h"
#include "results/SolveCopy.h"
#include "support/DocumentTable.h"
#include "support/QuietCalculation.h"
#include "support/SectionBuilder.h"
#include "view/RectPicking.h"
#include "view/ViewRig.h"

namespace korvi {
namespace {

using test::RectSpec;
using test::ViewRig;

/// A view of 800 × 600 pixels at 1 mm per pixel over the world's lower-left corner: world
/// (x, y) is client (x, 600 − y).
std::unique_ptr<ViewRig> NewRig() {
    // The window is painted once while the section is still empty, and invalidations up to here
    // are dropped. What a test later finds in Invalidations() therefore comes from its own
    // actions, and a window not repainted since still shows the empty picture.
    auto rig = std::make_unique<ViewRig>(800, 600);
    rig->Repaint();
    rig->window.ClearInvalidations();
    return rig;
}

// Turns world millimetres into a client pixel by flipping y: world (50, 150) becomes client (50,
// 450). The casts cut off fractions, so pass whole millimetres.
PixelPoint Client(float x, float y) { return {static_cast<int>(x), 600 - static_cast<int>(y)}; }

int AddBlock(ViewRig& rig, float x1, float y1, float x2, float y2) {
    const int slot = test::AddRect(rig.doc.Workspace(), RectSpec{x1, y1, x2, y2});
    test::AdoptWorkspaceTable(rig.doc);
    return slot;
}

/// The slot of every attribute dialog the scripted user answers with "leave unchanged".
ScriptedUiServices::Answer NoteSlot(std::vector<int>& slots) {
    // The lambda keeps a reference to the vector, so the vector must live until the answer has
    // been used. The cast to a reference throws std::bad_cast if some other dialog opens, which
    // fails the test.
    return [&slots](DialogModel& m) {
        slots.push_back(dynamic_cast<CRectDlg&>(m).m_No);
        return DialogResult::Cancel;
    };
}

// ---- the draw gesture -------------------------------------------------------------------

TEST(DrawTool, TwoReleasesAddTheSnappedRectangleAndKeepTheMeshAndLabels) {
    auto rig = NewRig();
    TempField& ws = rig->doc.Workspace();
    ProcessState& state = rig->doc.State();
    state.EditMode = EditMode::ModeDraw;
    state.CurrentMaterial = 3;
    ws.ShowMesh = 1;
    ws.ShowBoundaryLabels = 1;
    CKorviView& view = rig->view;

    view.OnLButtonDown({103, 497});  // the press does nothing
    EXPECT_EQ(view.Dragging, 0);
    view.OnLButtonUp({103, 497});
    EXPECT_EQ(view.Dragging, 1);
    // The table is still empty, so there is no corner to snap to and the band starts at the raw
    // pixel. Rounding to 10 mm shows only in the stored coordinates further down.
    EXPECT_EQ(view.RubberStart, (PixelPoint{103, 497}));
    EXPECT_TRUE(rig->window.HasCapture());
    EXPECT_EQ(rig->ui.Cursor(), CursorShape::Cross);

    // The band in the material's colour, its inside white; the earlier band is painted white.
    const Colour band = state.MaterialColours[3];
    view.OnMouseMove({150, 450});
    // The right side of the band is exclusive: a band drawn to x = 150 has its edge in pixel
    // column 149, and the one drawn to 207 has it in column 206. The left and top edges lie on the
    // given coordinate itself.
    EXPECT_EQ(rig->window.Surface().Pixel(149, 470), band);
    view.OnMouseMove({207, 392});
    const Canvas& screen = rig->window.Surface();
    EXPECT_EQ(screen.Pixel(149, 470), kWhite);
    EXPECT_EQ(screen.Pixel(103, 420), band);
    EXPECT_EQ(screen.Pixel(206, 420), band);
    EXPECT_EQ(screen.Pixel(150, 392), band);
    EXPECT_EQ(screen.Pixel(150, 420), kWhite);
    EXPECT_EQ(view.RubberEnd, (PixelPoint{207, 392}));

    view.OnLButtonUp({207, 392});
    const Rect& table = ws.Rects;
    ASSERT_EQ(table.Count, 1);
    const RectItem& r = table.Item(0);
    EXPECT_EQ(r.X1, 100.0f);  // 103 → 100
    EXPECT_EQ(r.X2, 210.0f);  // 207 → 210
    EXPECT_EQ(r.Y1, 100.0f);  // 600 − 497 = 103 → 100
    EXPECT_EQ(r.Y2, 210.0f);  // 600 − 392 = 208 → 210
    EXPECT_EQ(r.NX, 1);
    EXPECT_EQ(r.NY, 1);
    EXPECT_EQ(r.Material, 3);
    // The reference reads the window's live surface, so it now shows what the second release drew.
    // Client (150, 450) is world (150, 150), well inside the new rectangle, where the band had
    // left white.
    EXPECT_EQ(screen.Pixel(150, 450), band) << "the new rectangle is marked filled";
    EXPECT_TRUE(rig->doc.IsModified());
    EXPECT_EQ(ws.ShowMesh, 1);  // the section's own displays stay on while it grows
    EXPECT_EQ(ws.ShowBoundaryLabels, 1);
    EXPECT_EQ(state.EditMode, EditMode::ModeNone);
    EXPECT_EQ(view.Dragging, 0);
    EXPECT_FALSE(rig->window.HasCapture());
    EXPECT_EQ(rig->ui.Cursor(), CursorShape::Arrow);
}

TEST(DrawTool, AddingOverAColourMapRepaintsWithoutIt) {
    auto rig = NewRig();
    TempField& ws = rig->doc.Workspace();
    // The flags are set by hand without a solve, because only their reset is under test. A new
    // rectangle makes a computed temperature field out of date, so the flag and the displays that
    // rest on it must go off together.
    ws.Computed = 1;
    ws.ShowColourMap = 1;
    ws.ShowColourScale = 1;
    rig->doc.State().EditMode = EditMode::ModeDraw;
    // Only releases are sent: in draw mode the press has no effect, so two releases make the whole
    // gesture.
    rig->view.OnLButtonUp({100, 500});
    rig->view.OnLButtonUp({200, 400});
    EXPECT_EQ(ws.Rects.Count, 1);
    EXPECT_EQ(ws.Computed, 0);
    EXPECT_EQ(ws.ShowColourMap, 0);
    EXPECT_EQ(ws.ShowColourScale, 0);
    EXPECT_FALSE(rig->window.Invalidations().empty());
}

struct SnapCase {
    PixelPoint click;
    PixelPoint snapped;
};

class CornerSnapTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(CornerSnapTest, GoesToTheNearestCornerOfEachRectangleHitInTurn) {
    // Client L 100, R 200, T 400, B 500; the second, later in the table, L 150, R 400, T 350, B 450.
    auto rig = NewRig();
    AddBlock(*rig, 100, 100, 200, 200);
    AddBlock(*rig, 150, 150, 400, 250);
    // Each rectangle gets the point the previous one produced, in table order. For (190, 410) the
    // first gives its upper-right corner (200, 400). That point lies in the second, 50 from L
    // against 200 from R and 50 from both T and B; the tie goes to the bottom, hence (150, 450).
    // Testing the original click against both rectangles would give another result, so the order
    // of the table matters.
    EXPECT_EQ(SnapToCorners(rig->doc.Section().Rects, GetParam().click, rig->geometry), GetParam().snapped);
}

INSTANTIATE_TEST_SUITE_P(
    Points, CornerSnapTest,
    ::testing::Values(SnapCase{{120, 480}, {100, 500}},   // lower-left corner of the first
                      SnapCase{{110, 405}, {100, 400}},   // upper-left
                      SnapCase{{125, 450}, {100, 500}},   // half-way up: the bottom row B
                      SnapCase{{150, 490}, {100, 500}},   // half-way across: the left column L
                      SnapCase{{190, 410}, {150, 450}},   // (200, 400), then snapped again by the second
                      SnapCase{{50, 50}, {50, 50}},       // in no rectangle
                      SnapCase{{600, 300}, {600, 300}}));

TEST(DrawTool, TheFirstClickHalfWaySnapsToTheLeftAndBottom) {
    auto rig = NewRig();
    AddBlock(*rig, 100, 100, 200, 200);
    rig->doc.State().EditMode = EditMode::ModeDraw;
    rig->view.OnLButtonUp({150, 450});
    // The first release sets both ends of the band to the snapped point, not to the pixel clicked,
    // so the band has no extent until the mouse moves.
    EXPECT_EQ(rig->view.RubberStart, (PixelPoint{100, 500}));
    EXPECT_EQ(rig->view.RubberEnd, (PixelPoint{100, 500}));
}

TEST(DrawTool, ASecondClickAtTheSameXOrYAddsNothingAndEndsTheDrawMode) {
    // The first point shares x = 103 with the opening click and would give no width; the second
    // shares y = 497 and would give no height. The mouse move in between puts a real band on the
    // screen, so the gesture has something to end even though nothing is added.
    for (const PixelPoint second : {PixelPoint{103, 300}, PixelPoint{300, 497}}) {
        auto rig = NewRig();
        rig->doc.State().EditMode = EditMode::ModeDraw;
        rig->view.OnLButtonUp({103, 497});
        rig->view.OnMouseMove({250, 350});
        rig->view.OnLButtonUp(second);
        EXPECT_EQ(rig->doc.Section().Rects.Count, 0);
        EXPECT_FALSE(rig->doc.IsModified());
        EXPECT_EQ(rig->doc.State().EditMode, EditMode::ModeNone);
        EXPECT_EQ(rig->view.Dragging, 0);
        EXPECT_FALSE(rig->window.HasCapture());
        EXPECT_EQ(rig->ui.Cursor(), CursorShape::Arrow);
    }
}

TEST(DrawTool, AFullTableRefusesTheRectangleWithItsMessage) {
    auto rig = NewRig();
    Rect& table = rig->doc.Workspace().Rects;
    // AppendSlot returns a negative value once the table is full, which ends the loop; the work is
    // done in the condition.
    while (table.AppendSlot() >= 0) {
    }  // 500 empty rectangles at the world's origin, outside the clicks below
    test::AdoptWorkspaceTable(rig->doc);
    rig->doc.State().EditMode = EditMode::ModeDraw;
    rig->view.OnLButtonUp({300, 300});
    rig->view.OnLButtonUp({400, 200});
    EXPECT_EQ(table.Count, Rect::MaxRect);
    // Comparing the whole list shows that the refusal is reported once and that no other message
    // comes with it.
    EXPECT_EQ(rig->ui.Messages(), std::vector<std::string>{Rect::kTableFullMessage});
    EXPECT_FALSE(rig->doc.IsModified());
    EXPECT_EQ(rig->doc.State().EditMode, EditMode::ModeNone);
    EXPECT_FALSE(rig->window.HasCapture());
}

class EndDrawModeMidDragTest : public ::testing::TestWithParam<int> {};

TEST_P(EndDrawModeMidDragTest, EndsTheGestureWithoutAddingAndReleasesTheCapture) {
    auto rig = NewRig();
    rig->doc.State().EditMode = EditMode::ModeDraw;
    rig->view.OnLButtonUp({100, 500});
    rig->view.OnMouseMove({200, 400});
    ASSERT_TRUE(rig->window.HasCapture());

    // From the keyboard: no mouse message comes. The program runs every command so.
    rig->view.BeginCommand();
    EXPECT_FALSE(rig->window.HasCapture()) << "a command's dialogs get the mouse";
    ASSERT_TRUE(rig->doc.OnCommand(GetParam()));
    rig->view.EndCommand();
    EXPECT_EQ(rig->view.Dragging, 0);
    EXPECT_FALSE(rig->window.HasCapture());
    EXPECT_EQ(rig->ui.Cursor(), CursorShape::Arrow);

    // Had the gesture survived the command, this release would count as its second corner and add
    // a rectangle from (100, 500) to (200, 400).
    rig->view.OnLButtonUp({200, 400});
    EXPECT_EQ(rig->doc.Section().Rects.Count, 0);
    EXPECT_FALSE(rig->window.HasCapture());
}

// ID_DRAW_RECT belongs here because giving it while the draw mode is on switches the mode off; the
// other two choose a different tool.
INSTANTIATE_TEST_SUITE_P(Commands, EndDrawModeMidDragTest, ::testing::Values(ID_DRAW_RECT, ID_MODIFY_RECT, ID_MOVE_RECT));

TEST(DrawTool, ACommandThatLeavesTheDrawModeOnLeavesTheBandGoingOn) {
    auto rig = NewRig();
    rig->doc.State().EditMode = EditMode::ModeDraw;
    rig->view.OnLButtonUp({100, 500});
    rig->view.BeginCommand();
    ASSERT_TRUE(rig->doc.OnCommand(ID_SHOW_MESH));
    rig->view.EndCommand();
    // BeginCommand gives up the capture, so it has to be taken again by the time EndCommand
    // returns if the mode is still on. Without it the band would lose the mouse outside the
    // window.
    EXPECT_TRUE(rig->window.HasCapture());
    EXPECT_EQ(rig->view.Dragging, 1);
    rig->view.OnLButtonUp({200, 400});
    EXPECT_EQ(rig->doc.Section().Rects.Count, 1);
}

TEST(DrawTool, ARightClickDuringTheBandGivesItsDialogTheMouseAndTheBandGoesOn) {
    auto rig = NewRig();
    AddBlock(*rig, 300, 300, 400, 400);
    rig->doc.State().EditMode = EditMode::ModeDraw;
    rig->view.OnLButtonUp({100, 500});
    rig->view.OnMouseMove({150, 450});
    // Starts as true so that the check below fails if the dialog never runs. The queued answer
    // executes while the dialog is open, which is the moment at which the capture has to be free.
    bool capturedDuringDialog = true;
    rig->ui.QueueAnswer([&](DialogModel&) {
        capturedDuringDialog = rig->window.HasCapture();
        return DialogResult::Cancel;
    });
    rig->view.OnRButtonDown(Client(350, 350));
    EXPECT_EQ(rig->ui.DialogsRun(), std::vector<int>{CRectDlg::kDialogId});
    EXPECT_FALSE(capturedDuringDialog);
    EXPECT_TRUE(rig->window.HasCapture());
    EXPECT_EQ(rig->view.Dragging, 1);
    EXPECT_EQ(rig->doc.State().EditMode, EditMode::ModeDraw);

    rig->view.OnMouseMove({200, 420});
    // The band still starts at (100, 500), so this release adds world 100 to 200 by 100 to 180,
    // which is the second entry beside the block at 300.
    rig->view.OnLButtonUp({200, 420});
    EXPECT_EQ(rig->doc.Section().Rects.Count, 2);
    EXPECT_FALSE(rig->window.HasCapture());
}

// ---- clicks on rectangles -----------------------------------------------------------------

/// Two rectangles sharing the edge x = 200: slot 0 from 100 to 200, slot 1 from 200 to 300.
std::unique_ptr<ViewRig> SharedEdgeRig() {
    auto rig = NewRig();
    AddBlock(*rig, 100, 100, 200, 200);
    AddBlock(*rig, 200, 100, 300, 200);
    return rig;
}

TEST(ClickTools, TheEditModeWinsOverTheDisplayModes) {
    auto rig = SharedEdgeRig();
    rig->doc.State().EditMode = EditMode::ModeModify;
    rig->doc.Workspace().ShowBoundaryLabels = 1;
    rig->doc.Workspace().ShowHeatFlowCurve = 1;
    std::vector<int> slots;
    rig->ui.QueueAnswer(NoteSlot(slots));
    // World (250, 150) lies in slot 1 alone. Labels and the heat flow curve are both switched on
    // as well, so a dialog for that slot shows that the edit mode was asked first.
    rig->view.OnLButtonDown(Client(250, 150));
    EXPECT_EQ(slots, std::vector<int>{1});
}

TEST(ClickTools, AClickOnASharedEdgeEditsTheLowerSlot) {
    auto rig = SharedEdgeRig();
    std::vector<int> slots;
    rig->doc.State().EditMode = EditMode::ModeModify;
    rig->ui.QueueAnswer(NoteSlot(slots));
    rig->view.OnLButtonDown(Client(200, 150));
    rig->ui.QueueAnswer(NoteSlot(slots));
    rig->view.OnRButtonDown(Client(200, 150));  // the right click, too
    EXPECT_EQ(slots, (std::vector<int>{0, 0}));
    // This answer is never used: the click hits no rectangle, so the number of dialogs stays at
    // two.
    rig->ui.QueueAnswer(NoteSlot(slots));
    rig->view.OnLButtonDown(Client(500, 150));  // beside both: nothing
    EXPECT_EQ(rig->ui.DialogsRun().size(), 2u);
}

TEST(ClickTools, MoveOnASharedEdgeOpensTwoDialogsTheLowerSlotFirst) {
    auto rig = SharedEdgeRig();
    rig->doc.State().EditMode = EditMode::ModeMove;
    rig->ui.QueueAnswer([](DialogModel& m) {
        auto& move = dynamic_cast<CMoveDlg&>(m);
        move.m_X = 0;
        move.m_Y = 50;
        return DialogResult::Ok;
    });
    // Answers the second dialog, the one for slot 1. Its Y1 therefore stays at 100 while slot 0
    // goes up by 50.
    rig->ui.QueueCancel();
    rig->view.OnLButtonDown(Client(200, 150));
    EXPECT_EQ(rig->ui.DialogsRun(), (std::vector<int>{CMoveDlg::kDialogId, CMoveDlg::kDialogId}));
    const Rect& table = rig->doc.Section().Rects;
    EXPECT_EQ(table.Item(0).Y1, 150.0f) << "the first dialog moved slot 0";
    EXPECT_EQ(table.Item(1).Y1, 100.0f);
    EXPECT_TRUE(rig->doc.IsModified());
}

TEST(ClickTools, CopyOffersTheNextRectangleOnCancelAndEndsOnOk) {
    {
        auto rig = SharedEdgeRig();
        rig->doc.State().EditMode = EditMode::ModeCopy;
        // The cancel is for slot 0 and the OK for slot 1, the other rectangle on the shared edge.
        // A cancel passes the click on to the next rectangle instead of ending it.
        rig->ui.QueueCancel();
        rig->ui.QueueOk();
        rig->view.OnLButtonDown(Client(200, 150));
        const Rect& table = rig->doc.Section().Rects;
        ASSERT_EQ(table.Count, 3);
        EXPECT_EQ(table.Item(2).X1, 200.0f) << "the copy is of slot 1";
        EXPECT_TRUE(rig->doc.IsModified());
    }
    {
        auto rig = SharedEdgeRig();
        rig->doc.State().EditMode = EditMode::ModeCopyRow;
        rig->ui.QueueOk();
        // A second OK is queued but must stay unused. Both rectangles are in the same row, so one
        // accepted dialog already copies them both, 2 + 2 = 4; going on to slot 1 would copy the
        // row again.
        rig->ui.QueueOk();
        rig->view.OnLButtonDown(Client(200, 150));
        EXPECT_EQ(rig->ui.DialogsRun().size(), 1u);
        EXPECT_EQ(rig->doc.Section().Rects.Count, 4) << "the row of both, once";
    }
}

// ---- result displays ----------------------------------------------------------------------

/// The notched section of the test support, solved: world 0..300 × 0..200 mm.
std::unique_ptr<ViewRig> SolvedRig() {
    auto rig = NewRig();
    TempField& ws = rig->doc.Workspace();
    // The section must be complete before the calculation, which works on the table the workspace
    // holds at that time. Adopting it first keeps the document's section equal to what is solved.
    test::AddNotchedSection(ws);
    test::AdoptWorkspaceTable(rig->doc);
    // An EXPECT and not an ASSERT, since the fatal form can be used only in functions returning
    // void.
    EXPECT_EQ(test::CalculateQuietly(ws, rig->ui), 1);
    ws.Computed = 1;
    return rig;
}

TEST(ResultTools, PointTemperatureFollowsTheMouseInPaneOne) {
    auto rig = SolvedRig();
    TempField& ws = rig->doc.Workspace();
    ws.ShowPointTemp = 1;
    const PixelPoint inside = Client(50, 150);
    rig->view.OnMouseMove(inside);
    const float t = PointTemp(ws, rig->geometry, inside.x, inside.y);
    // kNoPointTemp marks a pixel without a temperature. The check stops the test here, so that the
    // comparison below cannot be met by two blank read-outs.
    ASSERT_NE(t, kNoPointTemp);
    EXPECT_EQ(rig->ui.StatusPane(1), PointTempReadout(t, false));
    EXPECT_TRUE(rig->ui.StatusPane(1).ends_with("  (user mesh)"));
    rig->view.OnMouseMove(Client(200, 150));  // in the notch
    // Over the notch the pane keeps its label and blanks out the number, so the last temperature
    // does not linger, while pane 2 goes on showing the position.
    EXPECT_EQ(rig->ui.StatusPane(1), "temp =      ");
    EXPECT_EQ(rig->ui.StatusPane(2), "X = 200");
}

TEST(ResultTools, IsothermClicksStoreAtMostTwentyLevels) {
    auto rig = SolvedRig();
    TempField& ws = rig->doc.Workspace();
    ws.ShowIsotherms = 1;
    const PixelPoint inside = Client(50, 150);
    rig->view.OnLButtonDown(inside);
    ASSERT_EQ(ws.IsothermCount, 1);
    EXPECT_EQ(ws.IsothermLevels[0], PointTemp(ws, rig->geometry, inside.x, inside.y));
    rig->view.OnLButtonDown(Client(200, 150));  // no temperature there
    EXPECT_EQ(ws.IsothermCount, 1);

    // Only the count is raised to the limit; the levels behind it are not filled in, as the test
    // looks at the count and the drawing alone.
    ws.IsothermCount = kMaxIsotherms;
    // The surface is wiped so that a red pixel found afterwards can only come from the next click,
    // not from the isotherm drawn by the first one.
    Canvas& dc = rig->window.BeginDraw();
    dc.Clear();
    rig->window.EndDraw();
    rig->view.OnLButtonDown(inside);
    EXPECT_EQ(ws.IsothermCount, kMaxIsotherms);
    int red = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) red += rig->window.Surface().Pixel(x, y) == kRed;
    }
    EXPECT_GT(red, 0) << "the isotherm is drawn all the same";
}

TEST(ResultTools, RightClicksEraseTheBoxesOfLabelsAndCurves) {
    auto rig = SolvedRig();
    TempField& ws = rig->doc.Workspace();
    const Rect& table = ws.Rects;
    const PixelPoint nearLeft = Client(5, 150);  // slot 1, its third-kind left side
    // Confirms the assumption behind the boxes below: the pixel is 5 mm from x = 0, so the nearest
    // side of slot 1 is side 0.
    ASSERT_EQ(NearestSide(table, 1, nearLeft, rig->geometry), 0);

    ws.ShowBoundaryLabels = 1;
    rig->view.OnRButtonDown(nearLeft);
    std::vector<HeadlessWindow::Invalidation> labels;
    for (int side = 0; side < 4; ++side) {
        // LabelBox gives no value for a side without a label, and such a side is skipped.
        // Comparing the vectors also fixes the order of the invalidations, by rising side number.
        if (const auto box = table.LabelBox(1, side, rig->geometry)) labels.push_back({*box, true});
    }
    EXPECT_EQ(rig->window.Invalidations(), labels);
    EXPECT_EQ(labels.size(), 3u);  // the bottom is internal

    rig->window.ClearInvalidations();
    // The labels are still switched on from the part above, yet only the two boxes of the curve
    // are expected: the curve display takes the right click before the labels do.
    ws.ShowHeatFlowCurve = 1;
    rig->view.OnRButtonDown(nearLeft);
    // The curve's texts and the mesh line under them.
    ASSERT_EQ(rig->window.Invalidations().size(), 2u);
    EXPECT_EQ(rig->window.Invalidations()[0].area, *table.FlowCurveBox(1, 0, rig->geometry));
    // The null pointer stands for the absent automatic mesh result, as this rig was solved
    // directly and not through the document's calculation.
    EXPECT_EQ(rig->window.Invalidations()[1].area,
              *CurveMeshBox(CurveKind::HeatFlow, ws, nullptr, rig->geometry, 1, 0));

    rig->window.ClearInvalidations();
    ws.ShowHeatFlowCurve = 0;
    ws.ShowBoundaryTempCurve = 1;
    rig->view.OnRButtonDown(nearLeft);
    ASSERT_EQ(rig->window.Invalidations().size(), 2u);
    EXPECT_EQ(rig->window.Invalidations()[0].area, *table.TempCurveBox(1, 0, rig->geometry));
    EXPECT_EQ(rig->window.Invalidations()[1].area,
              *CurveMeshBox(CurveKind::BoundaryTemp, ws, nullptr, rig->geometry, 1, 0));
    // With a result display on, the right click belongs to that display and does not open the
    // attribute dialog it opens elsewhere.
    EXPECT_TRUE(rig->ui.DialogsRun().empty());
}

TEST(ResultTools, ACurveClickDrawsAtTheNearestSide) {
    auto rig = SolvedRig();
    TempField& ws = rig->doc.Workspace();
    ws.ShowHeatFlowCurve = 1;
    rig->view.OnLButtonDown(Client(5, 150));
    // The same picture by the curve drawing itself, over what the window showed before.
    ViewRig reference(800, 600);
    // Gives the second window the same empty picture the first one got in NewRig, since the
    // section was added there without another repaint. The curve is then drawn with the first
    // rig's geometry, for slot 1 and side 0, so the two surfaces can be compared pixel by pixel.
    reference.Repaint();
    Canvas& dc = reference.window.BeginDraw();
    DrawHeatFlowCurve(ws, dc, rig->geometry, 1, 0, 0, nullptr);
    reference.window.EndDraw();
    int differing = 0;
    int red = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            differing += rig->window.Surface().Pixel(x, y) != reference.window.Surface().Pixel(x, y);
            red += rig->window.Surface().Pixel(x, y) == kRed;
        }
    }
    EXPECT_EQ(differing, 0);
    // Guards the comparison above, which two windows without any curve would also pass.
    EXPECT_GT(red, 0);
}

TEST(ResultTools, WhileTheCalculationMeshIsKeptTheReadoutAndCurveTextsGiveItsFigures) {
    auto rig = SolvedRig();
    // F5 with the automatic mesh, as the desktop program's worker runs it.
    std::unique_ptr<TempField> copy = rig->doc.StartCalculation();
    SolvedCopy calculated = SolveCopy(*copy, {});
    ASSERT_TRUE(calculated.Computed()) << calculated.Problem;
    // Must come before FinishCalculation, which is given the solved workspace by move; the
    // rectangles are read through that pointer here.
    AutoMeshResult solved = SolveOnAutomaticMesh(calculated.Workspace->Rects, {}, nullptr);
    rig->doc.FinishCalculation(std::move(calculated.Workspace), calculated.Report, std::move(solved));
    const AutoMeshResult* automatic = rig->doc.AutomaticResult();
    ASSERT_NE(automatic, nullptr);
    TempField& ws = rig->doc.Workspace();

    // The read-out: the calculation mesh's temperature at the world point of the pixel.
    ws.ShowPointTemp = 1;
    rig->view.OnMouseMove(Client(50, 150));
    // TemperatureAt takes world millimetres, (50, 150), whereas PointTemp below takes client
    // pixels, so the same place is (50, 450) there.
    const std::optional<double> t = automatic->TemperatureAt(ws.Rects, 50, 150);
    ASSERT_TRUE(t);
    EXPECT_EQ(rig->ui.StatusPane(1), PointTempReadout(static_cast<float>(*t), true));
    // Both texts are built with the same flag, so they can differ only in the temperature. This
    // shows that the read-out does not simply relabel the user mesh's value.
    EXPECT_NE(rig->ui.StatusPane(1), PointTempReadout(PointTemp(ws, rig->geometry, 50, 450), true));
    rig->view.OnMouseMove(Client(200, 150));  // in the notch
    EXPECT_EQ(rig->ui.StatusPane(1), "temp =      ");

    // A double click on the third-kind left side of slot 1: its texts, then both meshes.
    RecordingTextRasterizer text;
    rig->window.Surface().SetTextRasterizer(&text);
    ws.ShowPointTemp = 0;
    ws.ShowHeatFlowCurve = 1;
    rig->view.OnLButtonDblClk(Client(5, 150));
    const std::vector<std::string> lines = CurveMeshTexts(CurveKind::HeatFlow, ws, automatic, 1, Left);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], CalculationMeshBrief(*automatic)[0]);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(lines[2].rfind("  flux density ", 0), 0u) << lines[2];
    std::vector<std::string> shown;
    for (const auto& call : text.Calls()) shown.push_back(call.text);
    ASSERT_EQ(shown.size(), 7u);
    // Seven texts are drawn: the curve's own three first, then the four mesh lines, hence the
    // offset of 3.
    EXPECT_EQ(std::vector<std::string>(shown.begin() + 3, shown.end()), lines);
    rig->window.ClearInvalidations();
    rig->view.OnRButtonDown(Client(5, 150));
    ASSERT_EQ(rig->window.Invalidations().size(), 2u);
    EXPECT_EQ(rig->window.Invalidations()[1].area,
              *CurveMeshBox(CurveKind::HeatFlow, ws, automatic, rig->geometry, 1, Left));

    // An edit, and the figures are the user mesh's alone again.
    test::EditSection(rig->doc, EditKind::Modify, [](Section& s) { s.Rects.Item(0).SpecificHeat += 1; });
    ASSERT_EQ(rig->doc.AutomaticResult(), nullptr);
    EXPECT_EQ(CurveMeshTexts(CurveKind::HeatFlow, ws, rig->doc.AutomaticResult(), 1, Left),
              std::vector<std::string>{UserMeshBrief(ws)});
    ws.ShowPointTemp = 1;
    rig->view.OnMouseMove(Client(50, 150));
    EXPECT_EQ(rig->ui.StatusPane(1), PointTempReadout(PointTemp(ws, rig->geometry, 50, 450), false));
}

}  // namespace
}  // namespace korvi

/*
 * Runs the flip, rotate and pan commands on small sections held by an EditRig and checks the
 * coordinates, side attributes, mesh counts and result flags they leave behind. A dialog's answer
 * has to be queued before its command runs: the callback receives the dialog model, writes the
 * user's input into it and returns Ok. Return values, the modified and repaint counters and the
 * message list then show whether the command took effect, was refused or did nothing.
 */
#include "editing/SectionTransforms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "EditRig.h"
#include "editing/CFlipDlg.h"
#include "editing/CPanDlg.h"
#include "support/QuietCalculation.h"
#include "support/SectionBuilder.h"

namespace korvi {
namespace {

using test::EditRig;

// Queue this before calling PanByDialog; answers are used in the order they were queued, so two
// calls script two attempts. The cast to a reference throws std::bad_cast if a different dialog
// asks.
void AnswerPan(EditRig& rig, int x, int y) {
    rig.ui.QueueAnswer([x, y](DialogModel& m) {
        auto& d = dynamic_cast<CPanDlg&>(m);
        d.m_X = x;
        d.m_Y = y;
        return DialogResult::Ok;
    });
}

void AnswerFlip(EditRig& rig, bool h, bool v) {
    rig.ui.QueueAnswer([h, v](DialogModel& m) {
        auto& d = dynamic_cast<CFlipDlg&>(m);
        // Both boxes must be clear when the dialog opens; otherwise a flip along an axis the test
        // did not choose could pass unnoticed.
        EXPECT_FALSE(d.m_Horizontal || d.m_Vertical);
        d.m_Horizontal = h;
        d.m_Vertical = v;
        return DialogResult::Ok;
    });
}

TEST(SectionTransforms, AFlipMirrorsAboutTheWholeMillimetreCentre) {
    EditRig rig;
    // The centre 500.5 is cut to 500, so x becomes 1000 − x: this rectangle turns from 0..1001
    // into −1..1000, and the inner one from 100..300 into 700..900.
    rig.Add(0, 0, 1001, 100);
    const int inner = rig.Add(100, 100, 300, 200);
    rig.SetThirdKind(inner, Left, 20, "8.7", 8.7f);
    rig.Item(inner).HeatFlowFlag[Left] = 1;
    AnswerFlip(rig, true, false);
    EXPECT_EQ(FlipByDialog(rig.Context()), 1);
    EXPECT_EQ(rig.Item(0).X1, -1);
    EXPECT_EQ(rig.Item(0).X2, 1000);
    EXPECT_EQ(rig.Item(inner).X1, 700);
    EXPECT_EQ(rig.Item(inner).X2, 900);
    // Side attributes travel with the side: what was set on the left must be found on the right,
    // and the old left takes over the right's Internal kind.
    EXPECT_EQ(rig.Item(inner).Kind[Right], ThirdKind);
    EXPECT_EQ(rig.Item(inner).Kind[Left], Internal);
    EXPECT_STREQ(rig.Item(inner).AlphaText[Right], "8.7");
    EXPECT_EQ(rig.Item(inner).HeatFlowFlag[Right], 1);
    EXPECT_EQ(rig.Item(inner).Y1, 100);
    EXPECT_EQ(rig.modified, 1);
    EXPECT_EQ(rig.repaints, 1);
}

TEST(SectionTransforms, AVerticalFlipExchangesBottomAndTop) {
    EditRig rig;
    const int a = rig.Add(0, 0, 100, 1000);
    const int b = rig.Add(0, 100, 100, 300);
    rig.SetThirdKind(b, Bottom, 5, "6.0", 6);
    // Switched on beforehand so the checks below can tell which flags the flip clears and which it
    // leaves.
    rig.ws->Computed = rig.ws->ShowColourMap = rig.ws->ShowMesh = 1;
    AnswerFlip(rig, false, true);
    FlipByDialog(rig.Context());
    EXPECT_EQ(rig.Item(a).Y1, 0);
    // The section spans 0..1000, so y becomes 1000 − y and 100..300 turns into 700..900.
    EXPECT_EQ(rig.Item(b).Y1, 700);
    EXPECT_EQ(rig.Item(b).Y2, 900);
    EXPECT_EQ(rig.Item(b).Kind[Top], ThirdKind);
    EXPECT_EQ(rig.ws->Computed + rig.ws->ShowColourMap, 0);
    EXPECT_EQ(rig.ws->ShowMesh, 1);  // a flip keeps the mesh display
}

TEST(SectionTransforms, RotatingTurnsClockwiseAboutTheCentreWithItsMeshAndSides) {
    EditRig rig;
    // The centre is (500, 100). A clockwise quarter turn gives x' = 400 + y and y' = 600 − x,
    // hence 400..600 by −400..600. The left side ends up on top and the bottom side on the left,
    // and NX and NY trade places.
    const int a = rig.Add(0, 0, 1000, 200);
    rig.Item(a).NX = 10;
    rig.Item(a).NY = 2;
    rig.SetThirdKind(a, Left, 20, "8.7", 8.7f);
    rig.Item(a).LengthFlag[Bottom] = 1;
    RotateAndReset(rig.Context());
    const RectItem& r = rig.Item(a);
    EXPECT_EQ(r.X1, 400);
    EXPECT_EQ(r.X2, 600);
    EXPECT_EQ(r.Y1, -400);
    EXPECT_EQ(r.Y2, 600);
    EXPECT_EQ(r.NX, 2);
    EXPECT_EQ(r.NY, 10);
    EXPECT_EQ(r.Kind[Top], ThirdKind);
    EXPECT_EQ(r.Temp[Top], 20);
    EXPECT_EQ(r.LengthFlag[Left], 1);
    EXPECT_EQ(rig.modified, 1);
}

TEST(SectionTransforms, FourTurnsOfASeededSectionGiveItBack) {
    // The fixed seed repeats the same sections from run to run, so a failure can be reproduced
    // from the section and slot numbers printed with it.
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> coordinate(-2000, 2000);
    for (int section = 0; section < 20; ++section) {
        EditRig rig;
        for (int k = 0; k < 6; ++k) {
            const int x = coordinate(random), y = coordinate(random);
            // Widths run from 10 to 160 and heights from 20 to 70, so no rectangle is empty or
            // equal in size to another.
            const int i = rig.Add(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + 10 + k * 30),
                                  static_cast<float>(y + 20 + k * 10));
            rig.Item(i).NX = k + 1;
            rig.Item(i).Temp[k % 4] = static_cast<float>(k);
        }
        const Rect before = rig.Table();
        for (int turn = 0; turn < 4; ++turn) RotateSection(rig.Table());
        for (int i = 0; i < before.Count; ++i) {
            // Comparing raw bytes covers each field of the record, including ones a turn should
            // not touch. It is stricter than comparing floats, since it would even tell −0 from 0.
            EXPECT_EQ(std::memcmp(&before.Item(i), &rig.Item(i), sizeof(RectItem)), 0) << section << " " << i;
        }
    }
}

TEST(SectionTransforms, PanByZeroChangesNothingNotEvenTheView) {
    EditRig rig;
    rig.Add(0, 0, 100, 100);
    const RectItem before = rig.Item(0);
    // The dialog is confirmed with Ok, so the 0 returned below comes from the zero shift and not
    // from a cancel.
    AnswerPan(rig, 0, 0);
    EXPECT_EQ(PanByDialog(rig.Context()), 0);
    EXPECT_EQ(std::memcmp(&before, &rig.Item(0), sizeof before), 0);
    EXPECT_EQ(rig.repaints, 0);
    EXPECT_EQ(rig.modified, 0);
}

TEST(SectionTransforms, PanShiftsTheSectionAndItsMeshLinesAndKeepsTheResult) {
    EditRig rig;
    test::AddNotchedSection(*rig.ws);
    ASSERT_EQ(test::CalculateQuietly(*rig.ws, rig.ui), 1);
    // The section was built and calculated in the workspace's own table; the checks below read the
    // rig's table, so it has to hold the same rectangles first.
    rig.Table() = rig.ws->Rects;
    rig.ws->ShowColourMap = 1;
    // Leftovers from the calculation would spoil the final check that panning itself reports
    // nothing.
    rig.ui.ClearMessages();
    const float xx0 = rig.ws->XX[0];
    const float yy0 = rig.ws->YY[0];
    // The dialog must open with the shift used last, which the callback confirms before it
    // overwrites the value.
    rig.state.LastPanX = 3;
    rig.ui.QueueAnswer([](DialogModel& m) {
        auto& d = dynamic_cast<CPanDlg&>(m);
        EXPECT_EQ(d.m_X, 3);
        d.m_X = 50;
        d.m_Y = -20;
        return DialogResult::Ok;
    });
    EXPECT_EQ(PanByDialog(rig.Context()), 1);
    EXPECT_EQ(rig.state.LastPanX, 50);
    EXPECT_EQ(rig.state.LastPanY, -20);
    EXPECT_EQ(rig.Item(2).X1, 150);
    EXPECT_EQ(rig.Item(2).Y2, 80);
    // The mesh lines move by the same shift as the rectangles. That keeps the computed result
    // matched to the section, so Computed and the colour map may stay on.
    EXPECT_FLOAT_EQ(rig.ws->XX[0], xx0 + 50);
    EXPECT_FLOAT_EQ(rig.ws->YY[0], yy0 - 20);
    EXPECT_FLOAT_EQ(rig.ws->XMin, 50);
    EXPECT_EQ(rig.ws->Computed, 1);
    EXPECT_EQ(rig.ws->ShowColourMap, 1);
    EXPECT_EQ(rig.modified, 1);
    EXPECT_TRUE(rig.ui.Messages().empty());
}

TEST(SectionTransforms, PanOfASectionUnderConstructionShowsNoCheckMessagesAndDropsTheResult) {
    EditRig rig;
    rig.Add(0, 0, 100, 100);
    rig.Add(300, 0, 400, 100);  // a gap: the mesh lines cannot be built
    // Claims a result that the pan cannot carry over: without mesh lines to shift, both flags must
    // fall to 0 although the pan itself succeeds.
    rig.ws->Computed = rig.ws->ShowColourMap = 1;
    AnswerPan(rig, 10, 0);
    EXPECT_EQ(PanByDialog(rig.Context()), 1);
    EXPECT_TRUE(rig.ui.Messages().empty());
    EXPECT_EQ(rig.Item(1).X1, 310);
    EXPECT_EQ(rig.ws->Computed, 0);
    EXPECT_EQ(rig.ws->ShowColourMap, 0);
}

TEST(SectionTransforms, PanBeyondTheCoordinateRangeIsRefused) {
    EditRig rig;
    rig.Add(0, 0, 100, 100);
    // The right edge decides: 99000 + 2000 = 101000 passes the limit of 100000, while 99000 + 1000
    // lands exactly on it and is accepted.
    rig.Add(90000, 0, 99000, 100);
    AnswerPan(rig, 2000, 0);  // refused: the dialog stays open
    AnswerPan(rig, 1000, 0);  // the largest shift that fits
    EXPECT_EQ(PanByDialog(rig.Context()), 1);
    ASSERT_EQ(rig.ui.Messages().size(), 1u);
    EXPECT_EQ(rig.Item(1).X2, 100000);
    // The edge now sits on the limit, so even 1 mm more is too much, and the refused shift must
    // leave the coordinates as they are.
    AnswerPan(rig, 1, 0);
    EXPECT_EQ(PanByDialog(rig.Context()), 0);  // refused, then cancelled with no answer left
    EXPECT_EQ(rig.Item(1).X2, 100000);
}

}  // namespace
}  // namespace korvi

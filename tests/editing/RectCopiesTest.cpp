/*
 * Drives the copy and move commands through scripted dialogs and checks the table, the messages,
 * the remembered choices and the number of commits. Each test queues its dialog answer first,
 * because the command opens the dialog while it runs and takes the answer from the queue. A
 * command returns 1 when its dialog was accepted, even if the copy is then refused or nothing
 * changes, and 0 when it was cancelled. Refused copies must leave the table as it was, with one
 * message and no commit.
 */
#include "editing/RectCopies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "EditRig.h"
#include "editing/CCopyColumnDlg.h"
#include "editing/CCopyDlg.h"
#include "editing/CCopyRowDlg.h"
#include "editing/CMoveDlg.h"

namespace korvi {
namespace {

using test::EditRig;

// Queues OK with a direction code for the next dialog. In the single copy the codes are 0 up, 1
// down, 2 left and 3 right; in the row copy 1 is down, and in the column copy 1 is right. The cast
// is to a reference, so it throws if a dialog of another type opens.
void AnswerDirection(EditRig& rig, int code) {
    rig.ui.QueueAnswer([code](DialogModel& m) {
        dynamic_cast<CopyDirectionDlg&>(m).m_Direction = code;
        return DialogResult::Ok;
    });
}

TEST(RectCopies, CopyingUpAppendsAFreshSlotWithoutTheCheckBoxes) {
    EditRig rig;
    rig.Add(0, 0, 50, 50);
    const int a = rig.Add(0, 100, 300, 200, 4);
    RectItem& r = rig.Item(a);
    r.NX = 3;
    r.NY = 2;
    r.SpecificHeat = 1.4f;
    rig.SetThirdKind(a, Left, 20, "8.7", 8.7f);
    // Set on the source only to show that the copy does not take them over.
    r.HeatFlowFlag[Left] = r.LengthFlag[Top] = r.ResistanceFlag = 1;
    AnswerDirection(rig, 0);
    EXPECT_EQ(CopyRectByClick(rig.Context(), a), 1);
    ASSERT_EQ(rig.Table().Count, 3);
    const RectItem& c = rig.Item(2);
    EXPECT_EQ(c.X1, 0);
    EXPECT_EQ(c.X2, 300);
    // The source is 100 high, so the copy starts at its top edge, 200, and ends at 300.
    EXPECT_EQ(c.Y1, 200);
    EXPECT_EQ(c.Y2, 300);
    EXPECT_EQ(c.NX, 3);
    EXPECT_EQ(c.NY, 2);
    EXPECT_EQ(c.Material, 4);
    EXPECT_STREQ(c.Name, r.Name);
    EXPECT_FLOAT_EQ(c.SpecificHeat, 1.4f);
    EXPECT_EQ(c.Kind[Left], ThirdKind);
    EXPECT_STREQ(c.AlphaText[Left], "8.7");
    EXPECT_EQ(c.HeatFlowFlag[Left] + c.LengthFlag[Top] + c.ResistanceFlag, 0);
    EXPECT_EQ(rig.Table().SlotFlags[6], 0);
    // SlotFlags has three entries per slot, so slot 2 starts at entry 6; the last two repeat the
    // mesh counts NX = 3 and NY = 2.
    EXPECT_EQ(rig.Table().SlotFlags[7], 3);
    EXPECT_EQ(rig.Table().SlotFlags[8], 2);
    EXPECT_EQ(rig.state.LastCopyDir, 0);
    EXPECT_EQ(rig.modified, 1);
    EXPECT_EQ(rig.repaints, 1);
}

TEST(RectCopies, EachDirectionShiftsByTheRectanglesOwnSize) {
    struct Case {
        int code;
        float x1, y1;
    };
    // The source is 100 wide and 50 high, so up and down change Y1 from 200 to 250 or 150, and
    // left and right change X1 from 100 to 0 or 200.
    for (const Case c : {Case{0, 100, 250}, Case{1, 100, 150}, Case{2, 0, 200}, Case{3, 200, 200}}) {
        EditRig rig;
        rig.Add(100, 200, 200, 250);
        AnswerDirection(rig, c.code);
        CopyRectByClick(rig.Context(), 0);
        EXPECT_EQ(rig.Item(1).X1, c.x1) << c.code;
        EXPECT_EQ(rig.Item(1).Y1, c.y1) << c.code;
    }
}

TEST(RectCopies, ARowCopyTakesTheLiveRectanglesOfTheRowThatExistedBefore) {
    EditRig rig;
    const int a = rig.Add(0, 0, 100, 240);
    rig.Add(100, 0, 250, 240);
    const int gone = rig.Add(250, 0, 300, 240);
    rig.Table().MarkDeleted(gone);
    rig.Add(300, 0, 400, 200);  // another height: not in the row
    rig.Add(400, 0, 500, 240);
    AnswerDirection(rig, 1);
    EXPECT_EQ(CopyRowByClick(rig.Context(), a), 1);
    ASSERT_EQ(rig.Table().Count, 8);
    // Slots 0, 1 and 4 are copied in slot order into slots 5, 6 and 7. Each keeps its x, and the
    // shift down is the row's height, 240.
    const float x1s[] = {0, 100, 400};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(rig.Item(5 + k).X1, x1s[k]);
        EXPECT_EQ(rig.Item(5 + k).Y1, -240);
        EXPECT_EQ(rig.Item(5 + k).Y2, 0);
    }
    EXPECT_EQ(rig.state.LastCopyDir, 1);
}

TEST(RectCopies, AColumnCopyGoesSideways) {
    EditRig rig;
    const int a = rig.Add(0, 0, 100, 100);
    rig.Add(0, 100, 100, 300);
    AnswerDirection(rig, 1);
    CopyColumnByClick(rig.Context(), a);
    ASSERT_EQ(rig.Table().Count, 4);
    // Slot 3 is the copy of slot 1: moved right by the column's width of 100, with its own height
    // of 200 kept, so Y2 stays 300.
    EXPECT_EQ(rig.Item(3).X1, 100);
    EXPECT_EQ(rig.Item(3).Y2, 300);
}

TEST(RectCopies, ACopyThatDoesNotFitTheTableCopiesNothing) {
    EditRig rig;
    for (int i = 0; i < Rect::MaxRect - 1; ++i) rig.Add(0, 0, 100, 100);
    rig.Add(100, 0, 200, 100);
    ASSERT_EQ(rig.Table().Count, Rect::MaxRect);
    AnswerDirection(rig, 0);
    // The result is still 1: the dialog was accepted, although the full table stopped the copy.
    EXPECT_EQ(CopyRectByClick(rig.Context(), 0), 1);
    EXPECT_EQ(rig.Table().Count, Rect::MaxRect);
    ASSERT_EQ(rig.ui.Messages().size(), 1u);
    EXPECT_EQ(rig.ui.Messages()[0], Rect::kTableFullMessage);
    EXPECT_EQ(rig.modified, 0);

    EditRig nearlyFull;
    // The rectangles stand side by side with equal heights, so all belong to the row and none is
    // in the way above; only the lack of slots can refuse this copy.
    for (int i = 0; i < Rect::MaxRect - 2; ++i) nearlyFull.Add(static_cast<float>(100 * i), 0, static_cast<float>(100 * i + 100), 100);
    AnswerDirection(nearlyFull, 0);  // the row has 498 rectangles, room for 2: no partial copy
    CopyRowByClick(nearlyFull.Context(), 0);
    EXPECT_EQ(nearlyFull.Table().Count, Rect::MaxRect - 2);
    EXPECT_EQ(nearlyFull.ui.Messages().size(), 1u);
}

TEST(RectCopies, TheDirectionIsSharedAndOneOutsideADialogsChoicesSelectsNothing) {
    EditRig rig;
    // Code 3 exists for a single copy but not for a row. The row dialog then starts with -1, and
    // Validate refuses that until a direction is chosen.
    rig.state.LastCopyDir = 3;
    EXPECT_EQ(CCopyDlg(rig.state).m_Direction, 3);
    CCopyRowDlg row(rig.state);
    EXPECT_EQ(row.m_Direction, -1);
    EXPECT_FALSE(row.Validate().empty());
    rig.state.LastCopyDir = 1;
    EXPECT_EQ(CCopyColumnDlg(rig.state).m_Direction, 1);
    EXPECT_EQ(CCopyColumnDlg(rig.state).Validate(), "");
}

TEST(RectCopies, ACancelledCopyOffersTheNextRectangle) {
    EditRig rig;
    rig.Add(0, 0, 100, 100);
    rig.ui.QueueCancel();
    EXPECT_EQ(CopyRectByClick(rig.Context(), 0), 0);
    EXPECT_EQ(rig.Table().Count, 1);
    EXPECT_EQ(rig.repaints, 0);
}

TEST(RectCopies, MovingByZeroIsNoEditAndAMoveIsOne) {
    EditRig rig;
    const int a = rig.Add(0, 0, 100, 100);
    const int other = rig.Add(100, 0, 200, 100);
    // Accepts the dialog with its starting offsets, which are zero in a fresh state.
    rig.ui.QueueOk();
    EXPECT_EQ(MoveRectByClick(rig.Context(), a), 1);
    EXPECT_EQ(rig.Item(a).X1, 0);
    EXPECT_EQ(rig.modified, 0);  // nothing changed: the result stays, the document too

    rig.ui.QueueAnswer([](DialogModel& m) {
        auto& d = dynamic_cast<CMoveDlg&>(m);
        d.m_X = -12.5f;  // away from its neighbour, which stays
        d.m_Y = -3;
        return DialogResult::Ok;
    });
    MoveRectByClick(rig.Context(), a);
    EXPECT_EQ(rig.Item(a).X2, 87.5f);
    EXPECT_EQ(rig.Item(a).Y1, -3);
    EXPECT_EQ(rig.Item(other).X1, 100);
    EXPECT_EQ(rig.state.LastMoveX, -12.5f);
    rig.ui.QueueCancel();
    MoveRectByClick(rig.Context(), a);
    // One repaint per dialog: the zero move, the real move through its commit, and the cancelled
    // one. Only the second is a commit.
    EXPECT_EQ(rig.repaints, 3);
    EXPECT_EQ(rig.commits, std::vector<EditKind>{EditKind::Move});
    // A new dialog starts from the last accepted offset, which the cancelled one left alone.
    EXPECT_EQ(CMoveDlg(rig.Table(), a, rig.state).m_X, -12.5f);
}

TEST(RectCopies, AMoveThatIsNotFiniteOrLeavesTheRangeIsRefused) {
    EditRig rig;
    const int a = rig.Add(0, 0, 100, 100);
    CMoveDlg dlg(rig.Table(), a, rig.state);
    dlg.m_X = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(dlg.Validate().empty());
    dlg.m_X = std::nanf("");
    EXPECT_FALSE(dlg.Validate().empty());
    // The limit applies to the moved edges, not to the offset: X2 = 100 moved by 99900 lands on
    // 100000, which is allowed, while 99901 goes one past it. Downwards, Y1 = 0 moved by -100001
    // is one past the lower limit.
    dlg.m_X = 99900;
    EXPECT_EQ(dlg.Validate(), "");
    dlg.m_X = 99901;
    EXPECT_FALSE(dlg.Validate().empty());
    dlg.m_X = 0;
    dlg.m_Y = -100001;
    EXPECT_FALSE(dlg.Validate().empty());
}

TEST(RectCopies, ACopyOverAnotherRectangleIsRefusedNamingItAndCopiesNothing) {
    EditRig rig;
    const int a = rig.Add(0, 0, 100, 100);
    rig.Add(0, 150, 100, 250);  // a's copy upwards would lie half over it
    AnswerDirection(rig, 0);
    EXPECT_EQ(CopyRectByClick(rig.Context(), a), 1);
    EXPECT_EQ(rig.Table().Count, 2);
    ASSERT_EQ(rig.ui.Messages().size(), 1u);
    EXPECT_EQ(rig.ui.Messages()[0], "第 0 个矩形的拷贝将与第 1 个矩形有交叉，不能拷贝 ！");
    EXPECT_EQ(rig.modified, 0);
    AnswerDirection(rig, 3);  // to the right, where it only meets a at an edge
    CopyRectByClick(rig.Context(), a);
    EXPECT_EQ(rig.Table().Count, 3);
    EXPECT_EQ(rig.ui.Messages().size(), 1u);

    EditRig column;
    const int b = column.Add(0, 0, 100, 100);
    column.Add(0, 100, 100, 300);
    // The lower copy, x 100 to 200 and y 0 to 100, would be free. The upper one reaches y = 300
    // and crosses this rectangle between y = 250 and 300, and that refuses the whole column, so
    // the count stays at 3.
    column.Add(150, 250, 250, 350);  // in the way of the upper rectangle's copy to the right
    AnswerDirection(column, 1);
    CopyColumnByClick(column.Context(), b);
    EXPECT_EQ(column.Table().Count, 3);
    ASSERT_EQ(column.ui.Messages().size(), 1u);
    EXPECT_EQ(column.ui.Messages()[0], "第 1 个矩形的拷贝将与第 2 个矩形有交叉，不能拷贝 ！");
}

TEST(RectCopies, AMoveOntoAnotherRectangleIsRefusedNamingIt) {
    EditRig rig;
    const int a = rig.Add(0, 0, 100, 100);
    rig.Add(100, 0, 200, 100);
    CMoveDlg dlg(rig.Table(), a, rig.state);
    // The moved rectangle would span 0.5 to 100.5, half a unit into slot 1. It also overlaps its
    // own old place, which must not count.
    dlg.m_X = 0.5f;
    EXPECT_EQ(dlg.Validate(), "移动后第 0 个矩形将与第 1 个矩形有交叉，不能移动 ！");
    dlg.m_X = 200;  // beyond it, sharing its right edge
    EXPECT_EQ(dlg.Validate(), "");
    dlg.m_X = -100;
    EXPECT_EQ(dlg.Validate(), "");
}

}  // namespace
}  // namespace korvi

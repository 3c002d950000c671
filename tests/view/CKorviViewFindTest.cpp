/*
 * Drives the find-rectangle command through its dialog and checks the picture, the message and the
 * enabled state that follow. Find queues a scripted answer and then sends the command, which opens
 * the dialog and takes that answer. The results are read from the rig's window surface and message
 * list, and the expected picture comes from drawing the slot directly with the same geometry.
 * Slots are addressed by their number in the table, deleted ones included.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/RectDrawing.h"
#include "support/DocumentTable.h"
#include "support/SectionOnMesh.h"
#include "view/CFindRectDlg.h"
#include "view/ViewCommandIds.h"
#include "view/ViewRig.h"

namespace korvi {
namespace {

// Three rectangles at scale 1 with ViewLeft 0 and the world's y = 300 at the window's top;
// slot 1 is deleted.
class FindRectTest : public ::testing::Test {
protected:
    std::unique_ptr<test::ViewRig> rig = std::make_unique<test::ViewRig>(400, 400);

    void SetUp() override {
        TempField& ws = rig->doc.Workspace();
        test::AddRect(ws, 10, 20, 110, 120, 2, 2);
        test::AddRect(ws, -12.7f, 150.9f, 60.2f, 250.5f, 3, 1);
        test::AddRect(ws, 200, 20, 300, 120, 1, 4);
        // Marking keeps the slot in the table, so the third rectangle still has number 2.
        ws.Rects.MarkDeleted(1);
        test::AdoptWorkspaceTable(rig->doc);
        rig->geometry.Scale = 1.0f;
        rig->geometry.ViewLeft = 0;
        rig->geometry.ViewTop = 300;
    }

    // The answer must be queued before the command runs, since the dialog asks for it at once. The
    // reference cast throws if a different dialog opens.
    void Find(const std::string& number) {
        rig->ui.QueueAnswer([number](DialogModel& model) {
            auto& d = dynamic_cast<CFindRectDlg&>(model);
            EXPECT_EQ(d.m_Number, "?");
            d.m_Number = number;
            return DialogResult::Ok;
        });
        // A failed assertion leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(rig->view.OnCommand(ID_FIND_RECT));
    }

    /// The window as it looks with slot n drawn over a blank screen, hatch and mesh included.
    Canvas Drawn(int n) const {
        Canvas expected(400, 400);
        DrawRectangle(rig->doc.Section().Rects, n, expected, rig->geometry, rig->doc.State().MaterialColours, 1);
        return expected;
    }

    bool Blank() const {
        const auto& pixels = rig->window.Surface().Pixels();
        return std::all_of(pixels.begin(), pixels.end(), [](Colour c) { return c == kWhite; });
    }
};

// A text without digits counts as 0, so accepting the dialog unchanged finds the first rectangle.
TEST_F(FindRectTest, TheDefaultQuestionMarkFindsSlotZero) {
    Find("?");
    EXPECT_EQ(rig->window.Surface().Pixels(), Drawn(0).Pixels());
    EXPECT_EQ(rig->ui.Messages(), std::vector<std::string>{"第 0 个矩形: x1=10 x2=110 y1=20 y2=120"});
    EXPECT_TRUE(rig->window.Invalidations().empty());  // stays until the next repaint
}

// The leading blank and the letters after the digit are ignored. Corners are cut towards zero:
// -12.7 becomes -12, where rounding down would give -13, and 150.9 becomes 150.
TEST_F(FindRectTest, ADeletedSlotIsFoundByItsNumberWithTruncatedCorners) {
    Find(" 1st");
    EXPECT_EQ(rig->window.Surface().Pixels(), Drawn(1).Pixels());
    EXPECT_EQ(rig->ui.Messages(), std::vector<std::string>{"第 1 个矩形: x1=-12 x2=60 y1=150 y2=250"});
}

// A plus sign is accepted, and 2 is the highest number in a table of three slots.
TEST_F(FindRectTest, TheLastSlotIsFound) {
    Find("+2");
    EXPECT_EQ(rig->ui.Messages(), std::vector<std::string>{"第 2 个矩形: x1=200 x2=300 y1=20 y2=120"});
}

TEST_F(FindRectTest, ANumberOutsideTheTableGetsTheMessageAndDrawsNothing) {
    const std::string message = "没有这个矩形：矩形序号应在 0 到 2 之间 ！";
    // The first two numbers lie just outside the range 0 to 2. The long ones exceed 32 bits and
    // must be refused, not wrapped round to a slot that exists.
    for (const char* number : {"3", "-1", "99999999999", "-99999999999"}) {
        // Clears the message of the previous round, so that the comparison below sees one message
        // per number.
        rig->ui.ClearMessages();
        Find(number);  // refused; with no further answer the dialog is cancelled
        EXPECT_EQ(rig->ui.Messages(), std::vector<std::string>{message}) << number;
        EXPECT_TRUE(Blank()) << number;
        EXPECT_EQ(rig->window.DrawsEnded(), 0) << number;
    }
}

TEST_F(FindRectTest, CancelDrawsNothing) {
    rig->ui.QueueCancel();
    rig->view.OnCommand(ID_FIND_RECT);
    EXPECT_TRUE(Blank());
    EXPECT_TRUE(rig->ui.Messages().empty());
}

// The command depends on the number of slots, not of live rectangles: with all three deleted it
// stays enabled, and only a table without slots turns it off.
TEST_F(FindRectTest, EnabledWhileTheTableHasSlotsDeletedOnesIncluded) {
    EXPECT_TRUE(rig->view.UpdateCommand(ID_FIND_RECT).enabled);
    test::EditSection(rig->doc, EditKind::Delete, [](Section& s) {
        s.Rects.MarkDeleted(0);
        s.Rects.MarkDeleted(2);
    });
    EXPECT_TRUE(rig->view.UpdateCommand(ID_FIND_RECT).enabled);
    test::ReplaceTable(rig->doc, Rect{});
    EXPECT_FALSE(rig->view.UpdateCommand(ID_FIND_RECT).enabled);
}

}  // namespace
}  // namespace korvi

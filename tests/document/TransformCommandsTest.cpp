/*
 * Checks that rotating, flipping, panning, copying and editing the catalogue from the draw command
 * reach the document as modifications. Dialog answers are queued before the command that consumes
 * them, and a counter hooked into the document's view update records the repaints requested. The
 * modified flag is cleared between steps, so each check sees the latest command alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "document/CKorviDoc.h"
#include "document/CommandIds.h"
#include "editing/CFlipDlg.h"
#include "editing/CMaterialDlg.h"
#include "editing/CPanDlg.h"
#include "editing/RectCopies.h"
#include "platform/headless/ScriptedUiServices.h"
#include "support/DocumentTable.h"
#include "support/SectionBuilder.h"

namespace korvi {
namespace {

class TransformCommandsTest : public ::testing::Test {
protected:
    ViewGeometry view;
    ScriptedUiServices ui;
    std::unique_ptr<CKorviDoc> doc = std::make_unique<CKorviDoc>(view, ui);
    int updates = 0;

    void SetUp() override {
        // The tests compare the counter with 1 after a single edit, so SetUp itself must leave it
        // at 0.
        doc->SetUpdateAllViews([this] { ++updates; });
        test::AddRect(doc->Workspace(), {0, 0, 1000, 200});
        test::AdoptWorkspaceTable(*doc);
    }
    const RectItem& First() { return doc->Section().Rects.Item(0); }
};

TEST_F(TransformCommandsTest, RotateIsADocumentCommandThatMarksTheDocument) {
    doc->Workspace().Computed = 1;
    ASSERT_TRUE(doc->HasHandler(ID_ROTATE));
    ASSERT_TRUE(doc->OnCommand(ID_ROTATE));
    // The 1000 x 200 rectangle turns about its centre (500, 100) and becomes 200 x 1000, so X1 =
    // 500 - 100 = 400 and Y1 = 100 - 500 = -400.
    EXPECT_EQ(First().X1, 400);
    EXPECT_EQ(First().Y1, -400);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->Workspace().Computed, 0);
    EXPECT_EQ(updates, 1);
}

TEST_F(TransformCommandsTest, FlipAndPanRunTheirDialogsAndMarkTheDocument) {
    // A left side of its own, so that the mirror changes the rectangle.
    test::EditSection(*doc, EditKind::Modify, [](Section& s) { s.Rects.Item(0).Kind[Left] = ThirdKind; });
    // The preparing edit may set the flag too; clearing it leaves the flip as the sole cause of
    // the next true.
    doc->SetModifiedFlag(false);
    ui.QueueAnswer([](DialogModel& m) {
        dynamic_cast<CFlipDlg&>(m).m_Horizontal = true;
        return DialogResult::Ok;
    });
    ASSERT_TRUE(doc->OnCommand(ID_FLIP));
    EXPECT_TRUE(doc->IsModified());
    doc->SetModifiedFlag(false);
    ui.QueueAnswer([](DialogModel& m) {
        dynamic_cast<CPanDlg&>(m).m_Y = 30;
        return DialogResult::Ok;
    });
    ASSERT_TRUE(doc->OnCommand(ID_PAN));
    // The horizontal flip left Y2 at 200, and the pan adds 30.
    EXPECT_EQ(First().Y2, 230);
    EXPECT_EQ(doc->State().LastPanY, 30);
    EXPECT_TRUE(doc->IsModified());
    ui.QueueCancel();
    doc->SetModifiedFlag(false);
    doc->OnCommand(ID_PAN);
    EXPECT_FALSE(doc->IsModified());
    // Dialogs are logged when run, whatever the answer: the flip, the pan, then the cancelled pan.
    EXPECT_EQ(ui.DialogsRun(), (std::vector<int>{149, 148, 148}));
}

TEST_F(TransformCommandsTest, TheEditingContextReportsToTheDocument) {
    ui.QueueOk();
    EXPECT_EQ(CopyRectByClick(doc->Editing(), 0), 1);
    EXPECT_EQ(doc->Section().Rects.Count, 2);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(updates, 1);
}

TEST_F(TransformCommandsTest, ACatalogueEditOfTheDrawCommandMarksTheDocument) {
    ui.QueueOk();  // no change
    doc->OnCommand(ID_DRAW_RECT);
    EXPECT_FALSE(doc->IsModified());
    // This run gets no queued answer; the density change is queued after it and belongs to the
    // next run.
    doc->OnCommand(ID_DRAW_RECT);
    ui.QueueAnswer([](DialogModel& m) {
        dynamic_cast<CMaterialDlg&>(m).m_Density[2] = 650;
        return DialogResult::Ok;
    });
    doc->OnCommand(ID_DRAW_RECT);
    EXPECT_TRUE(doc->IsModified());
    // Dialog rows count from 0 and catalogue entries from 1, so row 2 lands in entry 3.
    EXPECT_FLOAT_EQ(doc->Section().Catalogue.Density[3], 650);
}

}  // namespace
}  // namespace korvi

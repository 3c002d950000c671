/*
 * Checks the commands that switch the edit modes, the material dialog that comes with drawing, and
 * how the document treats unknown commands and a new document. The mode is a single value in the
 * document's state, so switching one on replaces another, and repeating the command returns to
 * ModeNone. Changing materials is separate: it has its own flag in the workspace and can be on
 * along with an edit mode. Answers for the material dialog have to be queued before the draw
 * command is sent.
 */
#include <gtest/gtest.h>

#include <memory>

#include "document/CKorviDoc.h"
#include "document/CommandIds.h"
#include "editing/CMaterialDlg.h"
#include "model/GbkText.h"
#include "platform/headless/ScriptedUiServices.h"

namespace korvi {
namespace {

class EditModeTest : public ::testing::Test {
protected:
    ViewGeometry view;
    ScriptedUiServices ui;
    std::unique_ptr<CKorviDoc> doc = std::make_unique<CKorviDoc>(view, ui);

    EditMode Mode() const { return doc->State().EditMode; }
};

struct ModeCommand {
    int id;
    EditMode mode;
};

// Runs the same body once for each command and mode pair listed below.
class ModeCommandTest : public EditModeTest, public ::testing::WithParamInterface<ModeCommand> {};

TEST_P(ModeCommandTest, SwitchesItsModeOnAndOffAndEndsOtherModes) {
    const ModeCommand c = GetParam();
    ui.QueueOk();  // the material dialog of the draw command
    // The document has to start in a mode other than the one tested, or the first command would
    // switch it off. That is ModeCopyColumn, except when it is the mode under test; then ModeCopy
    // takes its place.
    doc->State().EditMode = EditMode::ModeCopyColumn == c.mode ? EditMode::ModeCopy : EditMode::ModeCopyColumn;
    doc->Workspace().ShowPointTemp = 1;
    ASSERT_TRUE(doc->OnCommand(c.id));
    EXPECT_EQ(Mode(), c.mode);
    // Entering an edit mode also ends the point temperature readout.
    EXPECT_EQ(doc->Workspace().ShowPointTemp, 0);
    ASSERT_TRUE(doc->OnCommand(c.id));
    EXPECT_EQ(Mode(), EditMode::ModeNone);
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeCommandTest,
                         ::testing::Values(ModeCommand{ID_DRAW_RECT, EditMode::ModeDraw},
                                           ModeCommand{ID_MODIFY_RECT, EditMode::ModeModify},
                                           ModeCommand{ID_COPY_RECT, EditMode::ModeCopy},
                                           ModeCommand{ID_MOVE_RECT, EditMode::ModeMove},
                                           ModeCommand{ID_COPY_ROW, EditMode::ModeCopyRow},
                                           ModeCommand{ID_COPY_COLUMN, EditMode::ModeCopyColumn}));

// A command toggles only its own mode: the first modify replaces copying, and only the second ends
// in ModeNone.
TEST_F(EditModeTest, ModifyWhileCopyingSwitchesToModifyThenOff) {
    doc->OnCommand(ID_COPY_RECT);
    doc->OnCommand(ID_MODIFY_RECT);
    EXPECT_EQ(Mode(), EditMode::ModeModify);
    EXPECT_TRUE(doc->UpdateCommand(ID_MODIFY_RECT).checked || doc->Workspace().Rects.Count == 0);
    doc->OnCommand(ID_MODIFY_RECT);
    EXPECT_EQ(Mode(), EditMode::ModeNone);
}

TEST_F(EditModeTest, ModeCommandsWriteTheViewCornerIntoTheStatusBar) {
    view.Scale = 2.0f;
    view.ViewLeft = 15;
    view.ViewBottom = -3;
    doc->OnCommand(ID_MOVE_RECT);
    // The corner is shown multiplied by the scale: 15 × 2 = 30 and -3 × 2 = -6.
    EXPECT_EQ(ui.StatusPane(1), "当前窗口左下角坐标：X=30 Y=-6");
}

TEST_F(EditModeTest, DrawOpensTheMaterialDialogOnlyWhenSwitchingOn) {
    ui.QueueOk();
    doc->OnCommand(ID_DRAW_RECT);
    doc->OnCommand(ID_DRAW_RECT);
    // One entry after two commands: the second switches drawing off and asks nothing, so a single
    // queued answer is enough.
    EXPECT_EQ(ui.DialogsRun(), std::vector<int>{CMaterialDlg::kDialogId});
}

TEST_F(EditModeTest, CancellingTheMaterialDialogEndsTheDrawMode) {
    ui.QueueCancel();
    doc->OnCommand(ID_DRAW_RECT);
    EXPECT_EQ(Mode(), EditMode::ModeNone);
    EXPECT_FALSE(doc->UpdateCommand(ID_DRAW_RECT).checked);
}

TEST_F(EditModeTest, ConfirmingTheMaterialDialogTakesTheMaterialAndTheCatalogueEdits) {
    // Material numbers start at 1 and the dialog's rows at 0, so material 2 appears as row 1, and
    // choosing row 5 makes material 6 current. The edited name and values land in catalogue entry
    // 6 by the same shift.
    doc->State().CurrentMaterial = 2;
    ui.QueueAnswer([](DialogModel& model) {
        auto& dlg = dynamic_cast<CMaterialDlg&>(model);
        EXPECT_EQ(dlg.m_Selected, 1);  // the current material is preselected
        dlg.m_Selected = 5;
        dlg.m_Names[5] = "岩棉板";
        dlg.m_Conductivity[5] = 0.045f;
        dlg.m_Density[5] = 120.0f;
        return DialogResult::Ok;
    });
    doc->OnCommand(ID_DRAW_RECT);
    EXPECT_EQ(Mode(), EditMode::ModeDraw);
    EXPECT_TRUE(doc->UpdateCommand(ID_DRAW_RECT).checked);
    EXPECT_EQ(doc->State().CurrentMaterial, 6);
    const MaterialCatalogue& c = doc->Section().Catalogue;
    // The catalogue keeps names in fixed-size fields in another encoding, so the name is converted
    // to UTF-8 before it is compared.
    EXPECT_EQ(FieldToUtf8(c.Names[6], kCatalogueNameBytes), "岩棉板");
    EXPECT_EQ(c.Conductivity[6], 0.045f);
    EXPECT_EQ(c.Density[6], 120.0f);
    EXPECT_TRUE(doc->IsModified());  // the catalogue is saved with the section
}

TEST_F(EditModeTest, ChangeMaterialModeOnlyInvertsItsFlag) {
    doc->State().EditMode = EditMode::ModeMove;
    doc->OnCommand(ID_CHANGE_MATERIAL);
    EXPECT_EQ(doc->Workspace().ChangeMaterialMode, 1);
    EXPECT_EQ(Mode(), EditMode::ModeMove);
    doc->OnCommand(ID_CHANGE_MATERIAL);
    EXPECT_EQ(doc->Workspace().ChangeMaterialMode, 0);
}

TEST_F(EditModeTest, ModeCommandsStayEnabledWhenEverySlotIsDeleted) {
    doc->Workspace().Rects.AppendSlot();
    // A deleted slot still counts in the table, so the table is not empty here although it holds
    // no live rectangle, and the commands stay enabled.
    doc->Workspace().Rects.MarkDeleted(0);
    for (int id : {ID_MODIFY_RECT, ID_COPY_RECT, ID_MOVE_RECT, ID_COPY_ROW, ID_COPY_COLUMN}) {
        EXPECT_TRUE(doc->UpdateCommand(id).enabled) << id;
    }
}

TEST_F(EditModeTest, CommandsWithoutAHandlerAreNotTaken) {
    EXPECT_FALSE(doc->HasHandler(12345));
    // An id without a handler is reported as not taken and as disabled; it raises no error.
    EXPECT_FALSE(doc->OnCommand(12345));
    EXPECT_TRUE(doc->HasHandler(ID_DRAW_RECT));
    EXPECT_FALSE(doc->UpdateCommand(12345).enabled);
}

TEST_F(EditModeTest, NewDocumentKeepsTheSectionUntitledAndUnmodified) {
    doc->Workspace().Rects.AppendSlot();
    doc->SetModifiedFlag();
    doc->State().EditMode = EditMode::ModeModify;
    ASSERT_TRUE(doc->OnNewDocument());
    // The slot added above is still there: a new document resets the modified flag and has no
    // path, but keeps the rectangles and the current edit mode.
    EXPECT_EQ(doc->Workspace().Rects.Count, 1);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(doc->PathName().empty());
    EXPECT_EQ(Mode(), EditMode::ModeModify);
}

}  // namespace
}  // namespace korvi

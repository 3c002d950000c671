// The document's history of edits: the modified flag follows the saved state, a calculation
// is no step, a result comes back with its section, and each kind of edit drops what its reset
// rule says.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "document/CKorviDoc.h"
#include "document/CommandIds.h"
#include "editing/CMoveDlg.h"
#include "editing/CPanDlg.h"
#include "editing/EditKinds.h"
#include "editing/RectCopies.h"
#include "platform/headless/ScriptedUiServices.h"
#include "support/DocumentTable.h"

namespace korvi {
namespace {

class EditHistoryCommandsTest : public ::testing::Test {
protected:
    ViewGeometry view;
    ScriptedUiServices ui;
    std::unique_ptr<CKorviDoc> doc = std::make_unique<CKorviDoc>(view, ui);
    std::string saved =
        (std::filesystem::temp_directory_path() / ("korvi-history-" + std::to_string(getpid()) + ".kvd")).string();

    void SetUp() override { ASSERT_TRUE(doc->OnOpenDocument(std::string(KORVI_EXAMPLES_DIR) + "/wall-corner.kvd")); }
    void TearDown() override { std::filesystem::remove(saved); }

    void Move(int slot, float dx) {
        ui.QueueAnswer([dx](DialogModel& m) {
            auto& d = dynamic_cast<CMoveDlg&>(m);
            d.m_X = dx;
            d.m_Y = 0;
            return DialogResult::Ok;
        });
        ASSERT_EQ(MoveRectByClick(doc->Editing(), slot), 1);
    }
    /// An edit that keeps the section solvable: a specific heat, which the steady field does not read.
    void Modify(float specificHeat) {
        test::EditSection(*doc, EditKind::Modify, [=](Section& s) { s.Rects.Item(0).SpecificHeat = specificHeat; });
    }
    void Calculate() { ASSERT_TRUE(doc->RunCalculation().Computed()); }
    bool Undo() { return doc->UpdateCommand(ID_EDIT_UNDO).enabled && doc->OnCommand(ID_EDIT_UNDO); }
    bool Redo() { return doc->UpdateCommand(ID_EDIT_REDO).enabled && doc->OnCommand(ID_EDIT_REDO); }
};

TEST_F(EditHistoryCommandsTest, TheModifiedFlagFollowsTheSavedStateAcrossSaveUndoAndRedo) {
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->UpdateCommand(ID_EDIT_UNDO).enabled);
    doc->OnCommand(ID_ROTATE);
    EXPECT_TRUE(doc->IsModified());
    ASSERT_TRUE(Undo());
    EXPECT_FALSE(doc->IsModified());  // back at the opened file: closing asks nothing
    ASSERT_TRUE(Redo());
    EXPECT_TRUE(doc->IsModified());

    ASSERT_TRUE(doc->OnSaveDocument(saved));
    EXPECT_FALSE(doc->IsModified());
    ASSERT_TRUE(Undo());
    EXPECT_TRUE(doc->IsModified());  // the file holds the rotated section
    ASSERT_TRUE(Redo());
    EXPECT_FALSE(doc->IsModified());

    Move(0, -50);
    ASSERT_TRUE(Undo());
    EXPECT_FALSE(doc->IsModified());
    Move(0, -70);  // a new edit after an undo forgets the step undone
    EXPECT_FALSE(doc->UpdateCommand(ID_EDIT_REDO).enabled);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(EditHistoryCommandsTest, ACalculationIsNoStepButMovesTheDocumentOffItsSavedState) {
    Modify(5);
    Calculate();
    EXPECT_EQ(doc->UndoPrompt(), "恢复：修改矩形");  // the last step is still the move
    ASSERT_TRUE(Undo());
    EXPECT_TRUE(doc->IsModified());  // the file has no such result
    EXPECT_FALSE(doc->UpdateCommand(ID_EDIT_UNDO).enabled);
    ASSERT_TRUE(doc->OnSaveDocument(saved));
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(EditHistoryCommandsTest, UndoingBackToTheSolvedSectionShowsItsResultAgain) {
    Calculate();
    TempField& ws = doc->Workspace();
    ws.ShowColourScale = 0;  // the pictures come back as they were shown
    Modify(5);
    EXPECT_EQ(ws.Computed, 0);
    EXPECT_EQ(ws.ShowColourMap, 0);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(ws.Computed, 1);
    EXPECT_EQ(ws.ShowColourMap, 1);
    EXPECT_EQ(ws.ShowColourScale, 0);
    EXPECT_TRUE(doc->UpdateCommand(ID_LINEAR_TRANSMITTANCE).enabled);
    ASSERT_TRUE(Redo());
    EXPECT_EQ(ws.Computed, 0);

    // A result of another section: the old one is gone, and undoing does not bring it back.
    Calculate();
    ASSERT_TRUE(Undo());
    EXPECT_EQ(ws.Computed, 0);
    ASSERT_TRUE(Redo());
    EXPECT_EQ(ws.Computed, 1);  // the moved section is the one solved now
}

TEST_F(EditHistoryCommandsTest, APanAndItsUndoMoveTheResultWithTheSection) {
    Calculate();
    TempField& ws = doc->Workspace();
    const float xx0 = ws.XX[0];
    ui.QueueAnswer([](DialogModel& m) {
        auto& d = dynamic_cast<CPanDlg&>(m);
        d.m_X = 40;
        d.m_Y = 0;
        return DialogResult::Ok;
    });
    doc->OnCommand(ID_PAN);
    EXPECT_EQ(ws.Computed, 1);
    EXPECT_FLOAT_EQ(ws.XX[0], xx0 + 40);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(ws.Computed, 1);
    EXPECT_FLOAT_EQ(ws.XX[0], xx0);
    Modify(5);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(ws.Computed, 1);  // the result followed the pan and its undo
}

TEST_F(EditHistoryCommandsTest, UndoAndRedoWaitWhileACalculationRuns) {
    Modify(5);
    ASSERT_TRUE(Undo());
    Move(0, -60);
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(doc->CanUndo() || doc->CanRedo());
    doc->SetCalculationRunning(true);
    EXPECT_FALSE(doc->UpdateCommand(ID_EDIT_UNDO).enabled);
    EXPECT_FALSE(doc->UpdateCommand(ID_EDIT_REDO).enabled);
    const float x1 = doc->Section().Rects.Item(0).X1;
    doc->OnCommand(ID_EDIT_REDO);  // refused
    EXPECT_EQ(doc->Section().Rects.Item(0).X1, x1);
    doc->SetCalculationRunning(false);
    EXPECT_TRUE(doc->UpdateCommand(ID_EDIT_REDO).enabled);
}

// ---- the reset table ----------------------------------------------------------------------

/// The flags of a result shown with every display on.
void ShowEverything(TempField& w) {
    w.Computed = w.ShowColourMap = w.ShowBoundaryTempCurve = w.ShowColourScale = w.ShowPointTemp = 1;
    w.ShowHeatFlowCurve = w.ShowBoundaryLabels = w.ShowMesh = w.ShowIsotherms = 1;
}

struct ResetCase {
    EditKind kind;
    bool resultKept;           // Computed and the result's displays
    bool sectionDisplaysKept;  // the mesh display and the boundary labels
};

class ResetTable : public EditHistoryCommandsTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetTable, EachKindOfEditDropsWhatItsRuleSays) {
    const ResetCase c = GetParam();
    Calculate();
    TempField& ws = doc->Workspace();
    ShowEverything(ws);
    test::EditSection(*doc, c.kind, [&](Section& s) {
        if (c.kind == EditKind::Catalogue) {
            s.Catalogue.Density[2] += 1;
        } else if (c.kind == EditKind::Pan) {
            for (int i = 0; i < s.Rects.Count; ++i) s.Rects.Item(i).X1 += 10, s.Rects.Item(i).X2 += 10;
        } else {
            s.Rects.Item(0).SpecificHeat += 1;
        }
    });
    EXPECT_TRUE(doc->IsModified());
    const int result = ws.Computed + ws.ShowColourMap + ws.ShowBoundaryTempCurve + ws.ShowColourScale +
                       ws.ShowPointTemp + ws.ShowHeatFlowCurve + ws.ShowIsotherms;
    EXPECT_EQ(result, c.resultKept ? 7 : 0);
    EXPECT_EQ(ws.ShowMesh + ws.ShowBoundaryLabels, c.sectionDisplaysKept ? 2 : 0);
    EXPECT_EQ(doc->UndoPrompt(), std::string("恢复：") + EditKindRowOf(c.kind).Label);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ResetTable,
    ::testing::Values(ResetCase{EditKind::Draw, false, true}, ResetCase{EditKind::Modify, false, false},
                      ResetCase{EditKind::Delete, false, false}, ResetCase{EditKind::Move, false, false},
                      ResetCase{EditKind::Copy, false, true}, ResetCase{EditKind::CopyRow, false, true},
                      ResetCase{EditKind::CopyColumn, false, true}, ResetCase{EditKind::Pan, true, true},
                      ResetCase{EditKind::Flip, false, true}, ResetCase{EditKind::Rotate, false, true},
                      ResetCase{EditKind::ChangeMaterial, false, true},
                      ResetCase{EditKind::InternalBoundaries, false, true}, ResetCase{EditKind::Catalogue, true, true}),
    [](const auto& info) { return std::to_string(static_cast<int>(info.param.kind)); });

}  // namespace
}  // namespace korvi

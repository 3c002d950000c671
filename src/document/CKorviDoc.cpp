#include "document/CKorviDoc.h"

#include <limits>

#include "document/ProjectFile.h"
#include "editing/CMaterialDlg.h"
#include "model/ViewReadouts.h"
#include "platform/Format.h"
#include "results/PointTempCommand.h"
#include "solver/StoredResultCheck.h"

namespace korvi {
namespace {

/// A clean point no state of the section has: the document stays modified until it is saved.
constexpr EditHistory::StateId kNoCleanState = std::numeric_limits<EditHistory::StateId>::max();

}  // namespace

CKorviDoc::CKorviDoc(ViewGeometry& view, UiServices& ui)
    : view_(view), ui_(ui), workspace_(std::make_unique<TempField>()) {}

void CKorviDoc::GiveTableToWorkspace() { workspace_->Rects = history_.Current().Rects; }

void CKorviDoc::SetModifiedFlag(bool modified) { cleanId_ = modified ? kNoCleanState : history_.CurrentId(); }

void CKorviDoc::ReplaceSection(const korvi::Section& section) {
    history_.Reset(section);
    GiveTableToWorkspace();
    cleanId_ = history_.CurrentId();
}

bool CKorviDoc::OnNewDocument() {
    path_.clear();
    // The section stays on the screen; its history belongs to the document that ends.
    history_.Forget();
    cleanId_ = history_.CurrentId();
    return true;
}

bool CKorviDoc::OnOpenDocument(const std::string& path) {
    MaterialCatalogue catalogue = history_.Current().Catalogue;
    const ProjectFileLoad load = LoadProjectFile(path, *workspace_, catalogue);
    if (!load.Loaded()) {
        ui_.MessageBox(load.OpenMessage(path));
        return false;
    }
    // The file's table was read into the workspace, whose result belongs to it; the section
    // takes it from there.
    ReplaceSection(korvi::Section{workspace_->Rects, catalogue});
    solved_.Calculated(*workspace_);
    if (workspace_->SavedScale != view_.Scale) view_.ChangeScale(workspace_->SavedScale);
    path_ = path;
    if (workspace_->Computed == 1) {
        const StoredResultCheck check = CheckStoredResult(*workspace_);
        if (!check.Usable()) {
            RefuseStoredResult(check.Problem);
        } else if (check.StoppedAtCap) {
            ui_.MessageBox(check.CapWarning());
        }
    }
    UpdateAllViews();
    return true;
}

bool CKorviDoc::TrustStoredResult() {
    if (workspace_->Computed != 1) return true;
    const StoredResultCheck check = CheckStoredResult(*workspace_);
    if (check.Usable()) return true;
    RefuseStoredResult(check.Problem);
    UpdateAllViews();
    return false;
}

void CKorviDoc::RefuseStoredResult(const std::string& problem) {
    ui_.MessageBox(Format("保存的计算结果不能使用：\n%s\n请重新计算温度场（F5）。", problem.c_str()));
    workspace_->ResetAfterTransform();
    // No undo may bring it back either, nor the automatic mesh's figures beside it.
    solved_.Calculated(*workspace_);
    automatic_.reset();
}

bool CKorviDoc::OnSaveDocument(const std::string& path) {
    workspace_->SavedScale = view_.Scale;
    std::string notice;
    const std::string problem = SaveProjectFile(path, *workspace_, history_.Current().Catalogue, &notice);
    if (!problem.empty()) {
        ui_.MessageBox(problem);
        return false;
    }
    if (!notice.empty()) ui_.MessageBox(notice);
    path_ = path;
    SetModifiedFlag(false);
    return true;
}

bool CKorviDoc::HasHandler(int id) const { return FindCommand(Commands(), id) != nullptr; }

bool CKorviDoc::OnCommand(int id) {
    const DocumentCommand* command = FindCommand(Commands(), id);
    if (!command) return false;
    if (command->enable != EnableRule::WhenComputed || TrustStoredResult()) (this->*command->run)();
    return true;
}

CommandState CKorviDoc::UpdateCommand(int id) const {
    const DocumentCommand* command = FindCommand(Commands(), id);
    if (!command) return {};
    CommandState state = EvaluateCommand(*command, state_, *workspace_, {CanUndo(), CanRedo()});
    // A running calculation works on a copy of the workspace that it hands back at its end:
    // until then no command may change the section or the workspace.
    if (calculating_) state.enabled = false;
    return state;
}

void CKorviDoc::SwitchEditMode(EditMode mode) {
    workspace_->ShowPointTemp = 0;
    ShowViewCornerInStatusBar();
    state_.EditMode = (state_.EditMode == mode) ? EditMode::ModeNone : mode;
    if (mode == EditMode::ModeDraw && state_.EditMode == EditMode::ModeDraw) {
        CMaterialDlg dialog(state_, history_.Current().Catalogue);
        if (ui_.RunModal(dialog) == DialogResult::Ok) {
            // The catalogue is saved with the section: an edit of it is an edit of the section.
            SectionEdit edit = BeginEdit(EditKind::Catalogue);
            dialog.ApplyToCatalogue(edit.Section().Catalogue);
            edit.Commit();
        }
    }
}

void CKorviDoc::OnChangeMaterial() { workspace_->ChangeMaterialMode = workspace_->ChangeMaterialMode ? 0 : 1; }

void CKorviDoc::OnPointTemp() {
    TogglePointTemp(*workspace_, [this] { ShowViewCornerInStatusBar(); });
}

void CKorviDoc::EndModifyAndCopyModes() {
    if (state_.EditMode == EditMode::ModeModify || state_.EditMode == EditMode::ModeCopy) {
        state_.EditMode = EditMode::ModeNone;
    }
}

void CKorviDoc::ShowViewCornerInStatusBar() { ShowCornerReadout(view_, ui_); }

}  // namespace korvi

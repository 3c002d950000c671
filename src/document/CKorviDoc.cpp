#include "document/CKorviDoc.h"

#include <cstring>

#include "document/ProjectFile.h"
#include "editing/CMaterialDlg.h"
#include "model/ViewReadouts.h"
#include "platform/Format.h"
#include "results/PointTempCommand.h"
#include "solver/StoredResultCheck.h"

namespace korvi {

CKorviDoc::CKorviDoc(ViewGeometry& view, UiServices& ui)
    : view_(view), ui_(ui), section_(std::make_unique<korvi::Section>()), workspace_(std::make_unique<TempField>()) {}

void CKorviDoc::GiveTableToWorkspace() { workspace_->Rects = section_->Rects; }

void CKorviDoc::SectionEdited() {
    GiveTableToWorkspace();
    SetModifiedFlag();
}

bool CKorviDoc::OnNewDocument() {
    path_.clear();
    modified_ = false;
    return true;
}

bool CKorviDoc::OnOpenDocument(const std::string& path) {
    MaterialCatalogue catalogue = section_->Catalogue;
    const ProjectFileLoad load = LoadProjectFile(path, *workspace_, catalogue);
    if (!load.Loaded()) {
        ui_.MessageBox(load.OpenMessage(path));
        return false;
    }
    // The file's table was read into the workspace, which calculated it; the section takes it
    // from there.
    section_->Rects = workspace_->Rects;
    section_->Catalogue = catalogue;
    if (workspace_->SavedScale != view_.Scale) view_.ChangeScale(workspace_->SavedScale);
    path_ = path;
    modified_ = false;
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
}

bool CKorviDoc::OnSaveDocument(const std::string& path) {
    workspace_->SavedScale = view_.Scale;
    const std::string problem = SaveProjectFile(path, *workspace_, section_->Catalogue);
    if (!problem.empty()) {
        ui_.MessageBox(problem);
        return false;
    }
    path_ = path;
    modified_ = false;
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
    return command ? EvaluateCommand(*command, state_, *workspace_) : CommandState{};
}

void CKorviDoc::SwitchEditMode(EditMode mode) {
    workspace_->ShowPointTemp = 0;
    ShowViewCornerInStatusBar();
    state_.EditMode = (state_.EditMode == mode) ? EditMode::ModeNone : mode;
    if (mode == EditMode::ModeDraw && state_.EditMode == EditMode::ModeDraw) {
        CMaterialDlg dialog(state_, section_->Catalogue);
        if (ui_.RunModal(dialog) == DialogResult::Ok) {
            const MaterialCatalogue before = section_->Catalogue;
            dialog.ApplyToCatalogue(section_->Catalogue);
            // The catalogue is saved with the section: an edit of it is a change to save.
            if (std::memcmp(&before, &section_->Catalogue, sizeof before) != 0) SetModifiedFlag();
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

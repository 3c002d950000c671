#include "document/CKorviDoc.h"

#include <cstring>

#include "document/ProjectFile.h"
#include "editing/CMaterialDlg.h"
#include "model/ViewReadouts.h"
#include "platform/Format.h"
#include "results/PointTempCommand.h"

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
    UpdateAllViews();
    return true;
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

bool CKorviDoc::OnCommand(int id) { return RunCommand(Commands(), *this, id); }

CommandState CKorviDoc::UpdateCommand(int id) const {
    const DocumentCommand* command = FindCommand(Commands(), id);
    if (!command) return {};
    CommandState state = EvaluateCommand(*command, state_, *workspace_);
    // A running calculation works on a copy of the workspace that it hands back at its end:
    // until then no command may change the section or the workspace.
    if (calculationRunning_) state.enabled = false;
    return state;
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

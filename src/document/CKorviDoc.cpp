#include "document/CKorviDoc.h"

#include <vector>

#include "document/CommandIds.h"
#include "document/ProjectFile.h"
#include "editing/CMaterialDlg.h"
#include "model/ViewReadouts.h"
#include "platform/Format.h"

namespace korvi {
namespace {

/// The mode each edit-mode command switches.
bool ModeOfCommand(int id, EditMode& mode) {
    switch (id) {
        case ID_DRAW_RECT: mode = EditMode::ModeDraw; return true;
        case ID_MODIFY_RECT: mode = EditMode::ModeModify; return true;
        case ID_COPY_RECT: mode = EditMode::ModeCopy; return true;
        case ID_MOVE_RECT: mode = EditMode::ModeMove; return true;
        case ID_COPY_ROW: mode = EditMode::ModeCopyRow; return true;
        case ID_COPY_COLUMN: mode = EditMode::ModeCopyColumn; return true;
        default: return false;
    }
}

}  // namespace

CKorviDoc::CKorviDoc(ViewGeometry& view, UiServices& ui)
    : view_(view), ui_(ui), workspace_(std::make_unique<TempField>()) {}

bool CKorviDoc::OnNewDocument() {
    path_.clear();
    modified_ = false;
    return true;
}

bool CKorviDoc::OnOpenDocument(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (const std::string problem = ReadWholeFile(path, bytes); !problem.empty()) {
        ui_.MessageBox(problem);
        return false;
    }
    if (const std::string problem = LoadProject(bytes, *workspace_, state_.Catalogue, view_); !problem.empty()) {
        ui_.MessageBox(Format("不能打开文件 %s ：\n%s", path.c_str(), problem.c_str()));
        return false;
    }
    path_ = path;
    modified_ = false;
    UpdateAllViews();
    return true;
}

bool CKorviDoc::OnSaveDocument(const std::string& path) {
    workspace_->SavedScale = view_.Scale;
    const std::string problem = WriteFileReplacing(path, EncodeProject(*workspace_, state_.Catalogue));
    if (!problem.empty()) {
        ui_.MessageBox(problem);
        return false;
    }
    path_ = path;
    modified_ = false;
    return true;
}

bool CKorviDoc::HasHandler(int id) const {
    EditMode mode;
    return ModeOfCommand(id, mode) || id == ID_CHANGE_MATERIAL;
}

bool CKorviDoc::OnCommand(int id) {
    EditMode mode;
    if (ModeOfCommand(id, mode)) {
        SwitchEditMode(mode);
        return true;
    }
    if (id == ID_CHANGE_MATERIAL) {
        workspace_->ChangeMaterialMode = workspace_->ChangeMaterialMode ? 0 : 1;
        return true;
    }
    return false;
}

CommandState CKorviDoc::UpdateCommand(int id) const {
    const CommandInfo* command = FindDocumentCommand(id);
    return command ? EvaluateCommand(*command, state_, *workspace_) : CommandState{};
}

void CKorviDoc::SwitchEditMode(EditMode mode) {
    workspace_->ShowPointTemp = 0;
    ShowViewCornerInStatusBar();
    state_.EditMode = (state_.EditMode == mode) ? EditMode::ModeNone : mode;
    if (mode == EditMode::ModeDraw && state_.EditMode == EditMode::ModeDraw) {
        CMaterialDlg dialog(state_);
        if (ui_.RunModal(dialog) == DialogResult::Ok) dialog.ApplyToCatalogue(state_.Catalogue);
    }
}

void CKorviDoc::ShowViewCornerInStatusBar() { ShowCornerReadout(view_, ui_); }

}  // namespace korvi

#include "document/CKorviDoc.h"

#include <cstring>

#include "document/CommandIds.h"
#include "document/ProjectFile.h"
#include "editing/CMaterialDlg.h"
#include "model/ViewReadouts.h"
#include "platform/Format.h"
#include "results/PointTempCommand.h"

namespace korvi {

CKorviDoc::CKorviDoc(ViewGeometry& view, UiServices& ui)
    : view_(view), ui_(ui), workspace_(std::make_unique<TempField>()) {}

bool CKorviDoc::OnNewDocument() {
    path_.clear();
    modified_ = false;
    return true;
}

bool CKorviDoc::OnOpenDocument(const std::string& path) {
    const ProjectFileLoad load = LoadProjectFile(path, *workspace_, state_.Catalogue);
    if (!load.Loaded()) {
        ui_.MessageBox(load.Refused ? Format("不能打开文件 %s ：\n%s", path.c_str(), load.Problem.c_str()) : load.Problem);
        return false;
    }
    if (workspace_->SavedScale != view_.Scale) view_.ChangeScale(workspace_->SavedScale);
    path_ = path;
    modified_ = false;
    UpdateAllViews();
    return true;
}

bool CKorviDoc::OnSaveDocument(const std::string& path) {
    workspace_->SavedScale = view_.Scale;
    const std::string problem = SaveProjectFile(path, *workspace_, state_.Catalogue);
    if (!problem.empty()) {
        ui_.MessageBox(problem);
        return false;
    }
    path_ = path;
    modified_ = false;
    return true;
}

const std::map<int, CKorviDoc::Handler>& CKorviDoc::Handlers() {
    static const std::map<int, Handler> handlers = {
        {ID_DRAW_RECT, [](CKorviDoc& d) { d.SwitchEditMode(EditMode::ModeDraw); }},
        {ID_MODIFY_RECT, [](CKorviDoc& d) { d.SwitchEditMode(EditMode::ModeModify); }},
        {ID_COPY_RECT, [](CKorviDoc& d) { d.SwitchEditMode(EditMode::ModeCopy); }},
        {ID_MOVE_RECT, [](CKorviDoc& d) { d.SwitchEditMode(EditMode::ModeMove); }},
        {ID_COPY_ROW, [](CKorviDoc& d) { d.SwitchEditMode(EditMode::ModeCopyRow); }},
        {ID_COPY_COLUMN, [](CKorviDoc& d) { d.SwitchEditMode(EditMode::ModeCopyColumn); }},
        {ID_CHANGE_MATERIAL,
         [](CKorviDoc& d) { d.workspace_->ChangeMaterialMode = d.workspace_->ChangeMaterialMode ? 0 : 1; }},
        {ID_POINT_TEMP,
         [](CKorviDoc& d) { TogglePointTemp(*d.workspace_, [&d] { d.ShowViewCornerInStatusBar(); }); }},
        {ID_CALCULATE, [](CKorviDoc& d) { d.RunCalculation(); }},
        {ID_END_CONDITION, [](CKorviDoc& d) { d.OnEndCondition(); }},
        {ID_COLOUR_MAP, [](CKorviDoc& d) { d.OnColourMap(); }},
        {ID_COLOUR_SCALE, [](CKorviDoc& d) { d.OnColourScale(); }},
        {ID_ISOTHERMS, [](CKorviDoc& d) { d.OnIsotherms(); }},
        {ID_SCALE_BOUNDS, [](CKorviDoc& d) { d.OnScaleBounds(); }},
        {ID_SET_INTERNAL_BOUNDARIES, [](CKorviDoc& d) { d.OnSetInternalBoundaries(); }},
        {ID_SHOW_MESH, [](CKorviDoc& d) { d.OnShowMesh(); }},
        {ID_MESH_TOTALS, [](CKorviDoc& d) { d.OnMeshTotals(); }},
        {ID_BOUNDARY_TEMP_CURVE, [](CKorviDoc& d) { d.OnBoundaryTempCurve(); }},
        {ID_HEAT_FLOW_CURVE, [](CKorviDoc& d) { d.OnHeatFlowCurve(); }},
        {ID_BOUNDARY_LABELS, [](CKorviDoc& d) { d.OnBoundaryLabels(); }},
        {ID_LINEAR_TRANSMITTANCE, [](CKorviDoc& d) { d.OnLinearTransmittance(); }},
        {ID_HEAT_FLOW_SUMMARY, [](CKorviDoc& d) { d.OnHeatFlowSummary(); }},
        {ID_DEW_POINT, [](CKorviDoc& d) { d.OnDewPoint(); }},
        {ID_PAN, [](CKorviDoc& d) { d.OnPan(); }},
        {ID_FLIP, [](CKorviDoc& d) { d.OnFlip(); }},
        {ID_ROTATE, [](CKorviDoc& d) { d.OnRotate(); }},
    };
    return handlers;
}

bool CKorviDoc::HasHandler(int id) const { return Handlers().count(id) != 0; }

bool CKorviDoc::OnCommand(int id) {
    const auto it = Handlers().find(id);
    if (it == Handlers().end()) return false;
    it->second(*this);
    return true;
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
        if (ui_.RunModal(dialog) == DialogResult::Ok) {
            const MaterialCatalogue before = state_.Catalogue;
            dialog.ApplyToCatalogue(state_.Catalogue);
            // The catalogue is saved with the section: an edit of it is a change to save.
            if (std::memcmp(&before, &state_.Catalogue, sizeof before) != 0) SetModifiedFlag();
        }
    }
}

void CKorviDoc::EndModifyAndCopyModes() {
    if (state_.EditMode == EditMode::ModeModify || state_.EditMode == EditMode::ModeCopy) {
        state_.EditMode = EditMode::ModeNone;
    }
}

void CKorviDoc::ShowViewCornerInStatusBar() { ShowCornerReadout(view_, ui_); }

}  // namespace korvi

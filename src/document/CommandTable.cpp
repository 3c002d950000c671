/*
 * Holds the document's command table and turns a row of it into the enabled and checked state of a
 * menu item. A row ties an id to an enable rule, an optional check rule and a member handler;
 * FindCommand looks the row up by id and RunCommand calls its handler. EvaluateCommand reads the
 * editing state, the workspace and the history without changing them, so a flag that a handler
 * switches shows up in the menu at the next evaluation.
 */
#include "document/CommandTable.h"

#include "document/CKorviDoc.h"
#include "document/CommandIds.h"

namespace korvi {

// The document's commands, one row each: the id, when the item is enabled, what checks it, and
// the member that runs it.
std::span<const DocumentCommand> CKorviDoc::Commands() {
    using enum EnableRule;
    using enum EditMode;
    // A typed null pointer: rows that name it carry no check mark, and EvaluateCommand tests for
    // it before calling the rule.
    constexpr CheckRule kNever = nullptr;
    // Static storage, because the returned span merely points at these rows and they must outlive
    // the call.
    static const DocumentCommand commands[] = {
        {ID_DRAW_RECT, Always, InMode<ModeDraw>, &CKorviDoc::OnEditMode<ModeDraw>},
        {ID_MODIFY_RECT, WhenSlots, InMode<ModeModify>, &CKorviDoc::OnEditMode<ModeModify>},
        {ID_CALCULATE, WhenSlots, kNever, &CKorviDoc::OnCalculate},
        {ID_POINT_TEMP, WhenComputed, FlagSet<&TempField::ShowPointTemp>, &CKorviDoc::OnPointTemp},
        {ID_COLOUR_MAP, WhenComputed, FlagSet<&TempField::ShowColourMap>, &CKorviDoc::OnColourMap},
        {ID_BOUNDARY_TEMP_CURVE, WhenComputed, FlagSet<&TempField::ShowBoundaryTempCurve>, &CKorviDoc::OnBoundaryTempCurve},
        {ID_COLOUR_SCALE, WhenComputed, FlagSet<&TempField::ShowColourScale>, &CKorviDoc::OnColourScale},
        {ID_HEAT_FLOW_CURVE, WhenComputed, FlagSet<&TempField::ShowHeatFlowCurve>, &CKorviDoc::OnHeatFlowCurve},
        {ID_BOUNDARY_LABELS, WhenSlots, FlagSet<&TempField::ShowBoundaryLabels>, &CKorviDoc::OnBoundaryLabels},
        {ID_SHOW_MESH, Always, FlagSet<&TempField::ShowMesh>, &CKorviDoc::OnShowMesh},
        {ID_ISOTHERMS, Always, kNever, &CKorviDoc::OnIsotherms},
        {ID_END_CONDITION, Always, kNever, &CKorviDoc::OnEndCondition},
        {ID_CHANGE_MATERIAL, WhenSlots, FlagSet<&TempField::ChangeMaterialMode>, &CKorviDoc::OnChangeMaterial},
        {ID_PAN, WhenSlots, kNever, &CKorviDoc::OnPan},
        {ID_FLIP, WhenSlots, kNever, &CKorviDoc::OnFlip},
        {ID_ROTATE, WhenSlots, kNever, &CKorviDoc::OnRotate},
        {ID_SCALE_BOUNDS, WhenComputed, kNever, &CKorviDoc::OnScaleBounds},
        {ID_MESH_TOTALS, WhenSlots, kNever, &CKorviDoc::OnMeshTotals},
        {ID_COPY_RECT, WhenSlots, InMode<ModeCopy>, &CKorviDoc::OnEditMode<ModeCopy>},
        {ID_HEAT_FLOW_SUMMARY, WhenComputed, kNever, &CKorviDoc::OnHeatFlowSummary},
        {ID_MOVE_RECT, WhenSlots, InMode<ModeMove>, &CKorviDoc::OnEditMode<ModeMove>},
        {ID_COPY_ROW, WhenSlots, InMode<ModeCopyRow>, &CKorviDoc::OnEditMode<ModeCopyRow>},
        {ID_COPY_COLUMN, WhenSlots, InMode<ModeCopyColumn>, &CKorviDoc::OnEditMode<ModeCopyColumn>},
        {ID_LINEAR_TRANSMITTANCE, WhenComputed, kNever, &CKorviDoc::OnLinearTransmittance},
        {ID_SET_INTERNAL_BOUNDARIES, WhenSlots, kNever, &CKorviDoc::OnSetInternalBoundaries},
        {ID_DEW_POINT, WhenComputed, kNever, &CKorviDoc::OnDewPoint},
        {ID_EDIT_UNDO, WhenUndo, kNever, &CKorviDoc::OnUndo},
        {ID_EDIT_REDO, WhenRedo, kNever, &CKorviDoc::OnRedo},
    };
    return commands;
}

// With history left at its default, undo and redo both come out disabled, so a caller that
// evaluates those two rows has to pass the real state.
CommandState EvaluateCommand(const DocumentCommand& command, const ProcessState& state, const TempField& workspace,
                             HistoryState history) {
    CommandState result;
    switch (command.enable) {
        case EnableRule::Always: result.enabled = true; break;
        case EnableRule::WhenSlots: result.enabled = workspace.Rects.Count > 0; break;
        case EnableRule::WhenComputed: result.enabled = workspace.Computed == 1; break;
        case EnableRule::WhenUndo: result.enabled = history.CanUndo; break;
        case EnableRule::WhenRedo: result.enabled = history.CanRedo; break;
    }
    // The check mark does not depend on the enable rule: with Computed 0 and ShowColourMap 1, the
    // colour-map row gives enabled false and checked true.
    result.checked = command.checked != nullptr && command.checked(state, workspace);
    return result;
}

}  // namespace korvi

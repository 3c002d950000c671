// The document's one edit path for the section, and the undo and redo of its steps.

#include <array>

#include "document/CKorviDoc.h"
#include "document/ResetRules.h"

namespace korvi {
namespace {

/// The displays a repaint draws, to tell whether a change switched any of them.
std::array<std::int32_t, 9> Displays(const TempField& w) {
    return {w.Computed,           w.ShowColourMap, w.ShowBoundaryTempCurve,
            w.ShowColourScale,    w.ShowPointTemp, w.ShowHeatFlowCurve,
            w.ShowBoundaryLabels, w.ShowMesh,      w.ShowIsotherms};
}

}  // namespace

SectionEdit CKorviDoc::BeginEdit(EditKind kind) {
    return SectionEdit(history_, kind, [this](EditKind committed) { SectionChanged(committed, true); });
}

void CKorviDoc::SectionChanged(EditKind kind, bool committed) {
    TempField& ws = *workspace_;
    const auto shown = Displays(ws);
    const ResetRule rule = EditKindRowOf(kind).Reset;
    if (rule == ResetRule::Result || rule == ResetRule::ResultAndSectionDisplays) solved_.Dropping(ws);
    GiveTableToWorkspace();
    ApplyResetRule(rule, ws, ui_);
    if (rule == ResetRule::MeshFollows) {
        // The mesh lines were rebuilt for the new table: a result there is has moved with it,
        // and an old one dropped before no longer matches any mesh.
        solved_.Followed(ws);
    } else if (rule != ResetRule::None) {
        solved_.ShowAgainIfSolved(ws);
    }
    // A rectangle just drawn is on the screen already; everything else repaints.
    if (!committed || kind != EditKind::Draw || Displays(ws) != shown) UpdateAllViews();
}

bool CKorviDoc::CanUndo() const { return !calculating_ && history_.UndoKind().has_value(); }

bool CKorviDoc::CanRedo() const { return !calculating_ && history_.RedoKind().has_value(); }

std::string CKorviDoc::UndoPrompt() const {
    const auto kind = history_.UndoKind();
    return kind ? std::string("恢复：") + EditKindRowOf(*kind).Label : std::string();
}

std::string CKorviDoc::RedoPrompt() const {
    const auto kind = history_.RedoKind();
    return kind ? std::string("重做：") + EditKindRowOf(*kind).Label : std::string();
}

void CKorviDoc::OnUndo() {
    if (!CanUndo()) return;
    SectionChanged(history_.Undo(), false);
}

void CKorviDoc::OnRedo() {
    if (!CanRedo()) return;
    SectionChanged(history_.Redo(), false);
}

}  // namespace korvi

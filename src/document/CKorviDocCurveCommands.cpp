// The document's commands that switch the click modes along the sides: boundary temperature
// curves, heat-flux curves and boundary labels. At most one click mode is on after one of them
// switches itself on; switching off changes nothing else. Nothing is redrawn.

#include "document/CKorviDoc.h"
#include "document/ClickModes.h"

namespace korvi {

void CKorviDoc::OnBoundaryTempCurve() {
    if (SwitchMode(&TempField::ShowBoundaryTempCurve)) EndModifyAndCopyModes();
}

void CKorviDoc::OnHeatFlowCurve() {
    if (SwitchMode(&TempField::ShowHeatFlowCurve)) EndModifyAndCopyModes();
}

void CKorviDoc::OnBoundaryLabels() { SwitchMode(&TempField::ShowBoundaryLabels); }

bool CKorviDoc::SwitchMode(std::int32_t TempField::*mode) {
    const bool labelled = workspace_->ShowBoundaryLabels == 1;
    const bool on = SwitchClickMode(*workspace_, mode);
    // The labels are drawn by clicks straight onto the window: a repaint takes them off.
    if (labelled && workspace_->ShowBoundaryLabels == 0) UpdateAllViews();
    return on;
}

}  // namespace korvi

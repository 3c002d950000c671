// The document's commands that switch the click modes along the sides: boundary temperature
// curves, heat-flux curves and boundary labels. At most one click mode is on after one of them
// switches itself on; switching off changes nothing else. Nothing is redrawn.

#include "document/CKorviDoc.h"
#include "document/ClickModes.h"

namespace korvi {

void CKorviDoc::OnBoundaryTempCurve() {
    if (SwitchClickMode(*workspace_, &TempField::ShowBoundaryTempCurve)) EndModifyAndCopyModes();
}

void CKorviDoc::OnHeatFlowCurve() {
    if (SwitchClickMode(*workspace_, &TempField::ShowHeatFlowCurve)) EndModifyAndCopyModes();
}

void CKorviDoc::OnBoundaryLabels() { SwitchClickMode(*workspace_, &TempField::ShowBoundaryLabels); }

}  // namespace korvi

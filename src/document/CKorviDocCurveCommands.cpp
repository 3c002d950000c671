// The document's commands that switch the click modes along the sides: boundary temperature
// curves, heat-flux curves and boundary labels. At most one click mode is on after one of them
// switches itself on; switching off changes nothing else. Nothing is redrawn.

#include "document/CKorviDoc.h"

namespace korvi {

void CKorviDoc::OnBoundaryTempCurve() {
    TempField& ws = *workspace_;
    ws.ShowBoundaryTempCurve = 1 - ws.ShowBoundaryTempCurve;
    if (!ws.ShowBoundaryTempCurve) return;
    ws.ShowHeatFlowCurve = 0;
    ws.ShowIsotherms = 0;
    ws.ShowBoundaryLabels = 0;
    EndModifyAndCopyModes();
}

void CKorviDoc::OnHeatFlowCurve() {
    TempField& ws = *workspace_;
    ws.ShowHeatFlowCurve = 1 - ws.ShowHeatFlowCurve;
    if (!ws.ShowHeatFlowCurve) return;
    ws.ShowBoundaryLabels = 0;
    ws.ShowIsotherms = 0;
    ws.ShowBoundaryTempCurve = 0;
    EndModifyAndCopyModes();
}

void CKorviDoc::OnBoundaryLabels() {
    TempField& ws = *workspace_;
    ws.ShowBoundaryLabels = 1 - ws.ShowBoundaryLabels;
    if (!ws.ShowBoundaryLabels) return;
    ws.ShowIsotherms = 0;
    ws.ShowHeatFlowCurve = 0;
    ws.ShowBoundaryTempCurve = 0;
}

}  // namespace korvi

// The document's commands that switch the result pictures: colour map, colour scale, isotherm
// mode and the colour-scale bounds.

#include "document/CKorviDoc.h"
#include "document/ClickModes.h"
#include "platform/Canvas.h"
#include "results/CScaleBoundsDlg.h"
#include "results/ColourMap.h"
#include "results/ResultLayers.h"

namespace korvi {

void CKorviDoc::OnColourMap() {
    TempField& ws = *workspace_;
    ws.ShowColourMap = 1 - ws.ShowColourMap;
    ws.ShowColourScale = ws.ShowColourMap;
    if (ws.ShowColourMap == 0) ws.ShowMouldHatch = 0;
    // Either way the whole view repaints, and the repaint draws the map and its scale from the
    // flags. Drawing the map over the window instead would leave the rectangles' outlines
    // wherever the map paints no pixel, and isotherms drawn before under the map.
    if (window_) window_->Invalidate(true);
}

void CKorviDoc::OnColourScale() {
    TempField& ws = *workspace_;
    ws.ShowColourScale = 1 - ws.ShowColourScale;
    if (!window_) return;
    if (ws.ShowColourScale) {
        Canvas& canvas = window_->BeginDraw();
        DrawResultLayers(ws, canvas, view_, ColourScaleLayer(ws));
        window_->EndDraw();
    } else {
        window_->InvalidateRect(kColourScaleArea, true);
    }
}

void CKorviDoc::OnIsotherms() {
    TempField& ws = *workspace_;
    if (SwitchMode(&TempField::ShowIsotherms)) {
        ws.ShowPointTemp = 1;
        ws.IsothermCount = 0;
        EndModifyAndCopyModes();
    } else {
        const bool hadLevels = ws.IsothermCount > 0;
        ws.IsothermCount = 0;
        if (hadLevels) UpdateAllViews();
    }
}

void CKorviDoc::OnScaleBounds() {
    TempField& ws = *workspace_;
    CScaleBoundsDlg dialog;
    dialog.Load(ws);
    if (ui_.RunModal(dialog) == DialogResult::Ok) {
        dialog.Store(ws);
        ws.ShowMouldHatch = 0;  // the hatch belonged to the dew-point check's bounds
        SetModifiedFlag();
    }
    // Inverting the flag first makes the colour-map command keep it: a shown map is redrawn
    // with the new bounds, a hidden one repaints the view.
    ws.ShowColourMap = 1 - ws.ShowColourMap;
    OnColourMap();
}

}  // namespace korvi

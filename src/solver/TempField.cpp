/*
 * Builds the palette at construction and clears flags in two tiers, the wider reset calling the
 * narrower.
 */
#include "solver/TempField.h"

#include "solver/Palette.h"

namespace korvi {

TempField::TempField() : Palette(MakeTemperaturePalette()) {}

void TempField::ResetAfterTransform() {
    // TField1 keeps its old numbers; this flag alone marks them stale.
    Computed = 0;
    ShowColourMap = 0;
    ShowBoundaryTempCurve = 0;
    ShowColourScale = 0;
    ShowPointTemp = 0;
    ShowHeatFlowCurve = 0;
    ShowIsotherms = 0;
    ShowMouldHatch = 0;
}

void TempField::ResetAfterEdit() {
    ResetAfterTransform();
    ShowBoundaryLabels = 0;
    ShowMesh = 0;
}

}  // namespace korvi

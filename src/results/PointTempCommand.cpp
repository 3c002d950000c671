/*
 * Toggles the read-out flag and formats the status text.
 */
#include "results/PointTempCommand.h"

#include "platform/Format.h"
#include "results/PointTemp.h"

namespace korvi {

void TogglePointTemp(TempField& ws, const std::function<void()>& restoreCornerReadout) {
    ws.ShowPointTemp = ws.ShowPointTemp ? 0 : 1;
    if (ws.ShowPointTemp == 0 && restoreCornerReadout) restoreCornerReadout();
}

std::string PointTempReadout(float temp, bool onCalculationMesh) {
    // Six blanks make this as long as "temp = " with a five-character number. The exact comparison
    // suits a sentinel passed through unchanged.
    if (temp == kNoPointTemp) return "temp =      ";
    return Format("temp = %5.1f", static_cast<double>(temp)) +
           (onCalculationMesh ? "  (calculation mesh)" : "  (user mesh)");
}

}  // namespace korvi

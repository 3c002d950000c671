#pragma once

#include <functional>
#include <string>

#include "solver/TempField.h"

namespace korvi {

/// Command 32776: switches the temperature read-out under the mouse on or off. Switching it
/// off calls restoreCornerReadout, which puts the view's corner position back into status
/// pane 1; switching it on changes nothing else (the next mouse move writes the read-out).
void TogglePointTemp(TempField& ws, const std::function<void()>& restoreCornerReadout);

/// The text status pane 1 shows under the mouse while the read-out is on: "temp = %5.1f"
/// and the mesh the temperature came from, "(user mesh)" or "(calculation mesh)", or "temp ="
/// and six blanks when there is no temperature (kNoPointTemp).
std::string PointTempReadout(float temp, bool onCalculationMesh);

}  // namespace korvi

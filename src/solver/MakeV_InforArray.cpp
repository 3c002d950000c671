#include "solver/MakeV_InforArray.h"

#include "solver/LineScan.h"

namespace korvi {

int MakeV_InforArray(TempField& ws, UiServices& ui) { return ScanLines(ws, ui, LineDirection::Columns); }

}  // namespace korvi

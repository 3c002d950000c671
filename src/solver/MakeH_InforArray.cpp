#include "solver/MakeH_InforArray.h"

#include "solver/LineScan.h"

namespace korvi {

int MakeH_InforArray(TempField& ws, UiServices& ui) { return ScanLines(ws, ui, LineDirection::Rows); }

}  // namespace korvi

/*
 * Runs the segment search shared with the rows along the columns.
 */
#include "solver/MakeV_InforArray.h"

#include "solver/FindLineSegments.h"

namespace korvi {

int MakeV_InforArray(TempField& ws, UiServices& ui) { return FindLineSegments(ws, ui, LineDirection::Columns); }

}  // namespace korvi

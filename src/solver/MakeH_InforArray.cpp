/*
 * Runs the segment search shared with the columns along the rows.
 */
#include "solver/MakeH_InforArray.h"

#include "solver/FindLineSegments.h"

namespace korvi {

int MakeH_InforArray(TempField& ws, UiServices& ui) { return FindLineSegments(ws, ui, LineDirection::Rows); }

}  // namespace korvi

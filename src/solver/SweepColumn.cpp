/*
 * Runs the shared line sweep on one mesh column through ColumnAxis.
 */
#include "solver/SweepColumn.h"

#include "solver/PlainLineSweep.h"

namespace korvi {

int SweepColumn(TempField& ws, UiServices& ui, int column, int counter) {
    return SweepLine(ws, ui, ColumnAxis(ws), column, counter);
}

}  // namespace korvi

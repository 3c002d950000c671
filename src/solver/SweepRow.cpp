/*
 * Solves one mesh row by passing SweepLine the workspace's row axis.
 */
#include "solver/SweepRow.h"

#include "solver/PlainLineSweep.h"

namespace korvi {

int SweepRow(TempField& ws, UiServices& ui, int row, int counter) {
    return SweepLine(ws, ui, RowAxis(ws), row, counter);
}

}  // namespace korvi

/*
 * Hands one row to the line builder shared with the columns.
 */
#include "solver/MakeRowMatrix.h"

#include "solver/PlainLineSweep.h"

namespace korvi {

int MakeRowMatrix(TempField& ws, UiServices& ui, int row, int counter) {
    return BuildLineMatrix(ws, ui, RowAxis(ws), row, counter);
}

}  // namespace korvi

/*
 * Hands one column to the line builder shared with the rows.
 */
#include "solver/MakeColumnMatrix.h"

#include "solver/PlainLineSweep.h"

namespace korvi {

int MakeColumnMatrix(TempField& ws, UiServices& ui, int column, int counter) {
    return BuildLineMatrix(ws, ui, ColumnAxis(ws), column, counter);
}

}  // namespace korvi

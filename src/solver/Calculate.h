#pragma once

#include "platform/Canvas.h"
#include "platform/UiServices.h"
#include "solver/CalculationMonitor.h"
#include "solver/TempField.h"

namespace korvi {

/// Runs the whole calculation of the section: the checks, the global mesh, the line
/// information, the coefficients, the initial field and the line matrices, then row and column
/// sweeps until the convergence test passes or Repeat reaches MaxRepeat, then the evaluation.
/// Each step's text is drawn in red at (10, 10) of dc. A failing step shows its message and its
/// failure text and returns 0, leaving Computed as it was; success ends with Computed = 1.
/// The values of the section are checked before any mesh is built (BoundaryValuesCheck, under
/// the boundary check's texts).
///
/// With DirectSolve 1 the node equations are first solved directly and the sweeps and the test
/// run from that field, whatever TField1 held, in double precision on a working copy that is
/// written into TField1 before every progress refresh and at the end. With DirectSolve 0 the
/// plain single-precision iteration runs on TField1 alone. On either path an iteration that
/// the cap stops above the tolerance says so after "Repeat = %d" and sets StoppedAtCap (the
/// field reached is kept, Computed = 1); a residual or a field that stops being a finite
/// number ends the calculation with a message naming the first rectangle where it appears,
/// with Computed = 0 and nothing evaluated.
int Calculate(TempField& workspace, Canvas& dc, UiServices& ui, CalculationMonitor& monitor);

}  // namespace korvi

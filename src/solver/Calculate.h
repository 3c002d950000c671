#pragma once

#include <functional>

#include "platform/UiServices.h"
#include "solver/CalculationMonitor.h"
#include "solver/CalculationReport.h"
#include "solver/TempField.h"

namespace korvi {

/// Runs the whole calculation of the section: the checks, the global mesh, the line
/// information, the coefficients, the initial field and the line matrices, then row and column
/// sweeps until the convergence test passes or Repeat reaches MaxRepeat, then the evaluation.
/// The monitor is told each step, each test every 100 counts and the final one, and every
/// message with its level (the steps' own messages are errors). A failing step's message and
/// failure text end the calculation, leaving Computed as it was; success ends with
/// Computed = 1. The values of the section are checked before any mesh is built
/// (BoundaryValuesCheck, under the boundary check's step).
///
/// The sweeps and the test run in double precision on a working copy of TField1 that is written
/// into TField1 (single precision, as the project file keeps it) before every progress refresh
/// and at the end. With DirectSolve 1 the node equations are first solved directly and the
/// iteration runs from that field, whatever TField1 held; with DirectSolve 0 the plain
/// iteration runs alone, from TField1. On either path an iteration that
/// the cap stops above the tolerance warns so after "Repeat = %d" and sets StoppedAtCap (the
/// field reached is kept, Computed = 1); a residual or a field that stops being a finite
/// number ends the calculation with a message naming the first rectangle where it appears,
/// with Computed = 0 and nothing evaluated. The monitor's Cancelled, asked every 100 counts,
/// stops the iteration with a warning: the field reached is kept in TField1, Computed stays as
/// it was and nothing is evaluated.
CalculationReport Calculate(TempField& workspace, CalculationMonitor& monitor);

/// The calculation's steps before the initial field, in its order: the checks of the section,
/// the global mesh, the line information and the coefficients. started(text) is told each
/// step's text as it begins; a failing step shows its own message through ui. Returns the
/// failure text of the step that failed, or nullptr when all passed.
const char* PrepareCalculation(TempField& workspace, UiServices& ui, const std::function<void(const char*)>& started);

/// Makes room for the large arrays of a calculation on the workspace's mesh (COLUMS × ROWS),
/// as much as they take at their peak, from memory that does not fault page by page
/// (ReserveLargePageHeap).
void ReserveCalculationMemory(const TempField& workspace);

}  // namespace korvi

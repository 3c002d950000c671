#pragma once

#include "platform/Canvas.h"
#include "platform/UiServices.h"
#include "solver/CalculationMonitor.h"
#include "solver/DirectSolve.h"
#include "solver/TempField.h"

namespace korvi {

/// The direct solve of the calculation: the multigrid solve (MultigridSolve) within the
/// workspace's MultigridBudget on a mesh of at least MultigridLeastNodes nodes, and where it does not reach its residual the sparse
/// factorisation (DirectSolve), with the reason drawn on dc as the second progress line.
/// Arguments and result as DirectSolve.
DirectSolveResult SolveNodeEquations(TempField& ws, UiServices& ui, Canvas& dc, CalculationMonitor& monitor, double* t);

}  // namespace korvi

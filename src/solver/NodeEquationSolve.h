#pragma once

#include "platform/UiServices.h"
#include "solver/CalculationMonitor.h"
#include "solver/DirectSolve.h"
#include "solver/TempField.h"

namespace korvi {

/// The direct solve of the calculation: the multigrid solve (MultigridSolve) within the
/// workspace's MultigridBudget on a mesh of at least MultigridLeastNodes nodes, and where it
/// does not reach its residual the sparse factorisation (DirectSolve), with the reason told to
/// the monitor as the step's detail. method is set to the solver that solved the equations
/// (None when neither did). Arguments and result as DirectSolve.
DirectSolveResult SolveNodeEquations(TempField& ws, UiServices& ui, CalculationMonitor& monitor, double* t,
                                     DirectMethod& method);

}  // namespace korvi

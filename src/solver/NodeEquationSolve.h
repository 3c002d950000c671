#pragma once

#include "solver/CalculationMonitor.h"
#include "solver/DirectSolve.h"
#include "solver/NodeNetwork.h"
#include "solver/TempField.h"

namespace korvi {

/// The direct solve of the calculation: the node equations of the network laid out once, then
/// the multigrid solve (MultigridSolve) within the workspace's MultigridBudget on a mesh of at
/// least MultigridLeastNodes cells, and where it does not reach its residual the sparse
/// factorisation (DirectSolve), with the reason told to the monitor as the step's detail.
/// method is set to the solver that solved the equations (None when neither did). t is laid
/// out as the network's cells; result as DirectSolve.
DirectSolveResult SolveNodeEquations(const TempField& ws, const NodeNetwork& network, CalculationMonitor& monitor,
                                     double* t, DirectMethod& method);

}  // namespace korvi

/*
 * Assembles the network's equations once, then tries up to two solvers on that one system, the
 * iterative one first and the factorisation as fallback. A result of Solved can also mean that the
 * multigrid attempt was cancelled, so the caller has to ask the monitor to tell the two apart.
 */
#include "solver/NodeEquationSolve.h"

#include "platform/Format.h"
#include "solver/MultigridSolve.h"
#include "solver/NodeEquations.h"

namespace korvi {

DirectSolveResult SolveNodeEquations(const TempField& ws, const NodeNetwork& network, CalculationMonitor& monitor,
                                     double* t, DirectMethod& method) {
    method = DirectMethod::None;
    NodeEquations eq;
    AssembleNodeEquations(network, eq);
    // A budget of 0 or less turns multigrid off, and smaller meshes go straight to the
    // factorisation.
    if (ws.MultigridBudget > 0 && network.Cells() >= ws.MultigridLeastNodes) {
        const MultigridOutcome outcome =
            MultigridSolve(eq, t, ws.MultigridBudget, [&monitor] { return monitor.Cancelled(); });
        if (outcome.Result == DirectSolveResult::Solved || outcome.Cancelled) {
            // A cancelled solve hands the iteration the field it reached; the iteration stops
            // at its first check and keeps it.
            method = DirectMethod::Multigrid;
            return DirectSolveResult::Solved;
        }
        monitor.StepDetail(Format(" 多重网格迭代 %d 次后相对残差为 %.2e，未达到 %.0e，改用稀疏分解求解 ",
                                  outcome.Iterations, outcome.RelativeResidual, kMultigridResidual));
    }
    const DirectSolveResult result = DirectSolve(eq, t);
    if (result == DirectSolveResult::Solved) method = DirectMethod::Factorisation;
    return result;
}

}  // namespace korvi

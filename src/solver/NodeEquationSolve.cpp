#include "solver/NodeEquationSolve.h"

#include "platform/Format.h"
#include "solver/MultigridSolve.h"

namespace korvi {

DirectSolveResult SolveNodeEquations(TempField& ws, UiServices& ui, CalculationMonitor& monitor, double* t,
                                     DirectMethod& method) {
    method = DirectMethod::None;
    const long long meshNodes = static_cast<long long>(ws.COLUMS) * ws.ROWS;
    if (ws.MultigridBudget > 0 && meshNodes >= ws.MultigridLeastNodes) {
        const MultigridOutcome outcome = MultigridSolve(ws, ui, t, ws.MultigridBudget);
        if (outcome.Result == DirectSolveResult::Solved) method = DirectMethod::Multigrid;
        if (outcome.Result != DirectSolveResult::NotSolved) return outcome.Result;
        monitor.StepDetail(Format(" 多重网格迭代 %d 次后相对残差为 %.2e，未达到 %.0e，改用稀疏分解求解 ",
                                  outcome.Iterations, outcome.RelativeResidual, kMultigridResidual));
    }
    const DirectSolveResult result = DirectSolve(ws, ui, t);
    if (result == DirectSolveResult::Solved) method = DirectMethod::Factorisation;
    return result;
}

}  // namespace korvi

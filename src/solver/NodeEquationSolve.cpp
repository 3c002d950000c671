#include "solver/NodeEquationSolve.h"

#include "platform/Format.h"
#include "solver/MultigridSolve.h"
#include "solver/ProgressLine.h"

namespace korvi {

DirectSolveResult SolveNodeEquations(TempField& ws, UiServices& ui, Canvas& dc, CalculationMonitor& monitor, double* t) {
    const long long meshNodes = static_cast<long long>(ws.COLUMS) * ws.ROWS;
    if (ws.MultigridBudget > 0 && meshNodes >= ws.MultigridLeastNodes) {
        const MultigridOutcome outcome = MultigridSolve(ws, ui, t, ws.MultigridBudget);
        if (outcome.Result != DirectSolveResult::NotSolved) return outcome.Result;
        // On the second progress line, under the step's text, until the test's lines replace it.
        DrawClearedProgressLine(dc, 10 + kProgressLinePitch,
                                Format(" 多重网格迭代 %d 次后相对残差为 %.2e，未达到 %.0e，改用稀疏分解求解 ",
                                       outcome.Iterations, outcome.RelativeResidual, kMultigridResidual));
        monitor.Present();
    }
    return DirectSolve(ws, ui, t);
}

}  // namespace korvi

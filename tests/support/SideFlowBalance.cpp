#include "support/SideFlowBalance.h"

#include <cmath>

#include "model/ViewGeometry.h"
#include "platform/Format.h"
#include "platform/headless/ScriptedUiServices.h"
#include "results/ResultsMonitor.h"
#include "solver/Calculate.h"
#include "solver/CanvasMonitor.h"

namespace korvi::test {

std::string SolveWithResults(TempField& ws) {
    ScriptedUiServices ui;
    const ViewGeometry view;
    Canvas canvas(640, 480);
    CanvasMonitor shown(canvas, ui);
    ResultsMonitor monitor(view, ui, &canvas, shown);
    if (Calculate(ws, monitor).Computed()) return {};
    std::string messages;
    for (const std::string& m : ui.Messages()) messages += (messages.empty() ? "" : " / ") + m;
    return messages.empty() ? std::string("the calculation failed") : messages;
}

::testing::AssertionResult SideFlowsBalance(const TempField& ws, double relative) {
    const double in = ws.TotalInflow;
    const double out = ws.TotalOutflow;
    const std::string totals = Format("TotalInflow %.6f W/m, TotalOutflow %.6f W/m", in, out);
    if (!(in > 0.0)) return ::testing::AssertionFailure() << "no heat flows in: " << totals;
    if (std::fabs(in + out) <= relative * in) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "unbalanced by " << std::fabs(in + out) / in << " of the inflow: " << totals;
}

}  // namespace korvi::test

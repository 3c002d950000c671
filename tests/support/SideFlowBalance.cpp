/*
 * Runs a whole calculation with no user present and judges whether the heat flowing into a section
 * matches the heat flowing out. SolveWithResults fills the workspace through the two chained
 * monitors and turns a failure into text. SideFlowsBalance then only reads the totals stored
 * there, so the workspace must have been evaluated first.
 */
#include "support/SideFlowBalance.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/BoundaryKind.h"
#include "model/ViewGeometry.h"
#include "platform/Format.h"
#include "platform/headless/ScriptedUiServices.h"
#include "results/ResultsMonitor.h"
#include "solver/Calculate.h"
#include "solver/CanvasMonitor.h"
#include "solver/RecordPlace.h"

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
    // A failure that showed no message still needs a text of its own, because callers take an
    // empty result as success.
    return messages.empty() ? std::string("the calculation failed") : messages;
}

namespace {

/// What rounding the stored temperatures can move the sum of the third-kind side flows by,
/// W/m: Σ α·length over those sides times four float spacings at the largest air temperature.
double StorageRounding(const TempField& ws) {
    double conductance = 0, air = 0;
    for (int k = 0; k < TableRecords(ws.Rects); ++k) {
        if (!ws.Rects.IsLive(k)) continue;
        const RectItem& r = ws.Rects.Item(k);
        for (int s = 0; s < 4; ++s) {
            if (r.Kind[s] != ThirdKind) continue;
            // Corners are in mm, so a 200 mm side counts as 0.2 m and with α = 8.7 adds 1.74
            // W/(m·K).
            const double length = 0.001 * (IsVertical(s) ? r.Y2 - r.Y1 : r.X2 - r.X1);
            conductance += static_cast<double>(r.Alpha[s]) * length;
            air = std::max(air, std::fabs(static_cast<double>(r.Temp[s])));
        }
    }
    // With a conductance of 1.74 and air at 20 °C this is 1.74 · 4 · 20 · 1.19e-7, about 1.7e-5
    // W/m.
    return conductance * 4 * air * std::numeric_limits<float>::epsilon();
}

}  // namespace

::testing::AssertionResult SideFlowsBalance(const TempField& ws, double relative) {
    const double in = ws.TotalInflow;
    const double out = ws.TotalOutflow;
    const std::string totals = Format("TotalInflow %.6f W/m, TotalOutflow %.6f W/m", in, out);
    // Written as a negated comparison so that a NaN inflow is refused too; it also keeps the
    // division by the inflow below away from zero.
    if (!(in > 0.0)) return ::testing::AssertionFailure() << "no heat flows in: " << totals;
    // The outflow carries the opposite sign, so the sum is the imbalance. A NaN outflow makes the
    // comparison false and ends in the failure.
    if (std::fabs(in + out) <= std::max(relative * in, StorageRounding(ws))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "unbalanced by " << std::fabs(in + out) / in << " of the inflow: " << totals;
}

}  // namespace korvi::test

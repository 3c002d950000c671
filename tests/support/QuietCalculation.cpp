/*
 * Runs Calculate with a 16 by 16 canvas as its drawing target; given a view, it wraps the field
 * monitor in a ResultsMonitor, which then receives the calculation's progress.
 */
#include "support/QuietCalculation.h"

#include "results/ResultsMonitor.h"
#include "solver/Calculate.h"
#include "solver/CanvasMonitor.h"

namespace korvi::test {

int CalculateQuietly(TempField& ws, UiServices& ui, const ViewGeometry* results) {
    Canvas dc(16, 16);
    CanvasMonitor fieldOnly(dc, ui);
    if (!results) return Calculate(ws, fieldOnly).Computed() ? 1 : 0;
    ResultsMonitor monitor(*results, ui, nullptr, fieldOnly);
    return Calculate(ws, monitor).Computed() ? 1 : 0;
}

}  // namespace korvi::test

#include "support/QuietCalculation.h"

#include "solver/Calculate.h"

namespace korvi::test {
namespace {

/// Shows nothing and evaluates nothing.
class FieldOnlyMonitor : public CalculationMonitor {
public:
    void ShowProgress(TempField&, Canvas&) override {}
    int Evaluate(TempField&) override { return 1; }
};

}  // namespace

int CalculateQuietly(TempField& ws, UiServices& ui, CalculationMonitor* monitor) {
    Canvas dc(16, 16);
    FieldOnlyMonitor fieldOnly;
    return Calculate(ws, dc, ui, monitor ? *monitor : fieldOnly);
}

}  // namespace korvi::test

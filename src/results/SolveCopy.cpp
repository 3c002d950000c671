/*
 * Runs a full calculation away from any window by wrapping a message sink and a quiet or
 * caller-supplied monitor in a ResultsMonitor and handing that to Calculate. SolveCopy first
 * clones the section and so leaves the original unwritten, while CalculateCopy works directly in
 * the workspace it is given.
 */
#include "results/SolveCopy.h"

#include <string>
#include <vector>

#include "model/ViewGeometry.h"
#include "platform/ConsoleUiServices.h"
#include "results/ResultsMonitor.h"
#include "solver/Calculate.h"
#include "solver/StepMessages.h"

namespace korvi {
namespace {

/// Shows nothing of a calculation and keeps its messages with the evaluation's message boxes,
/// in the order they came.
class QuietMonitor : public CalculationMonitor {
public:
    explicit QuietMonitor(ConsoleUiServices& ui) : ui_(ui) {}

    void Begin() override {}
    void End(const CalculationReport&) override {}
    void StepStarted(std::string_view) override {}
    void IterationStarted(std::string_view) override {}
    void StepDetail(std::string_view) override {}
    void TestMade(const TestReading&) override {}
    void Message(MessageLevel, std::string_view text) override { ui_.MessageBox(text); }
    void ShowProgress(TempField&) override {}
    // Calculate takes 0 from Evaluate as a failed evaluation and ends without a result; there is
    // nothing to do here, so this reports success.
    int Evaluate(TempField&) override { return 1; }
    bool Cancelled() override { return false; }

private:
    ConsoleUiServices& ui_;
};

}  // namespace

SolvedCopy SolveCopy(const TempField& section, const std::function<void(TempField&)>& change) {
    SolvedCopy result;
    result.Workspace = std::make_unique<TempField>(section);
    if (change) change(*result.Workspace);
    // Declared before the monitors because quiet keeps a reference to it, and read again after the
    // calculation for the collected messages.
    ConsoleUiServices ui;
    QuietMonitor quiet(ui);
    const ViewGeometry view;
    ResultsMonitor monitor(view, ui, nullptr, quiet);
    result.Report = Calculate(*result.Workspace, monitor);
    // Messages of a calculation that did give a result are dropped, so Problem stays empty then.
    if (result.Computed()) return result;
    for (const std::string& m : ui.Messages()) result.Problem += (result.Problem.empty() ? "" : "; ") + m;
    return result;
}

CalculationReport CalculateCopy(TempField& workspace, CalculationMonitor& shown) {
    StepMessages ui(shown);
    const ViewGeometry view;  // nothing is drawn
    ResultsMonitor monitor(view, ui, nullptr, shown);
    return Calculate(workspace, monitor);
}

}  // namespace korvi

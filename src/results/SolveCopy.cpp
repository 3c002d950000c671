#include "results/SolveCopy.h"

#include <string>
#include <vector>

#include "model/ViewGeometry.h"
#include "platform/UnattendedUiServices.h"
#include "results/ResultsMonitor.h"
#include "solver/Calculate.h"

namespace korvi {
namespace {

/// Keeps every message of the calculation, from the steps and from the evaluation's message
/// boxes alike, and shows nothing.
class RecordedMessages : public UnattendedUiServices, public CalculationMonitor {
public:
    std::string Joined() const {
        std::string joined;
        for (const std::string& m : messages_) joined += (joined.empty() ? "" : "; ") + m;
        return joined;
    }

    void MessageBox(std::string_view text) override { messages_.emplace_back(text); }

    void Begin() override {}
    void End(const CalculationReport&) override {}
    void StepStarted(std::string_view) override {}
    void IterationStarted(std::string_view) override {}
    void StepDetail(std::string_view) override {}
    void TestMade(const TestReading&) override {}
    void Message(MessageLevel, std::string_view text) override { messages_.emplace_back(text); }
    void ShowProgress(TempField&) override {}
    int Evaluate(TempField&) override { return 1; }
    bool Cancelled() override { return false; }

private:
    std::vector<std::string> messages_;
};

}  // namespace

SolvedCopy SolveCopy(const TempField& section, const std::function<void(TempField&)>& change) {
    SolvedCopy result;
    result.Workspace = std::make_unique<TempField>(section);
    if (change) change(*result.Workspace);
    RecordedMessages recorded;
    const ViewGeometry view;
    ResultsMonitor monitor(view, recorded, nullptr, recorded);
    result.Report = Calculate(*result.Workspace, monitor);
    if (!result.Computed()) result.Problem = recorded.Joined();
    return result;
}

}  // namespace korvi

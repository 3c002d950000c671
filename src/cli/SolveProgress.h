#pragma once

#include <ostream>
#include <string_view>

#include "platform/UiServices.h"
#include "solver/CalculationMonitor.h"

namespace korvi {

/// How korvi-cli shows a calculation: each step, detail and test line on out (when given),
/// without the blanks that pad them for the window; warnings and errors handed to ui, which
/// keeps them for standard error. Information is left out: the command prints the iteration
/// count from the report.
class SolveProgress : public CalculationMonitor {
public:
    SolveProgress(std::ostream* out, UiServices& ui) : out_(out), ui_(ui) {}

    void Begin() override {}
    void End(const CalculationReport&) override {}
    void StepStarted(std::string_view text) override { Print(text); }
    void IterationStarted(std::string_view text) override { Print(text); }
    void StepDetail(std::string_view text) override { Print(text); }
    void TestMade(const TestReading& test) override;
    void Message(MessageLevel level, std::string_view text) override;
    void ShowProgress(TempField&) override {}
    int Evaluate(TempField&) override { return 1; }
    bool Cancelled() override { return false; }

private:
    void Print(std::string_view text);

    std::ostream* out_;
    UiServices& ui_;
};

}  // namespace korvi

#pragma once

#include "model/ViewGeometry.h"
#include "platform/Canvas.h"
#include "platform/UiServices.h"
#include "solver/CalculationMonitor.h"

namespace korvi {

/// The results' side of a running calculation: boundary temperatures and the colour map on
/// canvas as progress (no map without a canvas), boundary temperatures and side heat flows at
/// the end. Every event, after its own part, goes on to shown, which shows the calculation.
/// The boundary temperatures read what lies across each side off the calculation's node
/// equations (EquationsDescribed), so that no cell's neighbour is searched for.
class ResultsMonitor : public CalculationMonitor {
public:
    ResultsMonitor(const ViewGeometry& view, UiServices& ui, Canvas* canvas, CalculationMonitor& shown)
        : view_(view), ui_(ui), canvas_(canvas), shown_(shown) {}

    void Begin() override { shown_.Begin(); }
    void End(const CalculationReport& report) override {
        network_ = nullptr;
        shown_.End(report);
    }
    void StepStarted(std::string_view text) override { shown_.StepStarted(text); }
    void IterationStarted(std::string_view text) override { shown_.IterationStarted(text); }
    void StepDetail(std::string_view text) override { shown_.StepDetail(text); }
    void TestMade(const TestReading& test) override { shown_.TestMade(test); }
    void Message(MessageLevel level, std::string_view text) override { shown_.Message(level, text); }
    void EquationsDescribed(const NodeNetwork& network) override {
        network_ = &network;
        shown_.EquationsDescribed(network);
    }
    void ShowProgress(TempField& workspace) override;
    int Evaluate(TempField& workspace) override;
    bool Cancelled() override { return shown_.Cancelled(); }

private:
    const ViewGeometry& view_;
    UiServices& ui_;
    Canvas* canvas_;
    CalculationMonitor& shown_;
    const NodeNetwork* network_ = nullptr;  // the calculation's, from EquationsDescribed to End

    /// The boundary temperatures, reading the calculation's mesh where it has been told it.
    int BoundaryTemps(TempField& workspace);
};

}  // namespace korvi

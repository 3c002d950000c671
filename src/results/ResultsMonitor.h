#pragma once

#include <functional>

#include "model/ViewGeometry.h"
#include "platform/UiServices.h"
#include "solver/CalculationMonitor.h"

namespace korvi {

/// The results' side of a running calculation: boundary temperatures and the colour map as
/// progress, boundary temperatures and side heat flows at the end. present brings the drawing
/// to the screen (the desktop program's window); without it drawing stays on the canvas.
class ResultsMonitor : public CalculationMonitor {
public:
    ResultsMonitor(const ViewGeometry& view, UiServices& ui, std::function<void()> present = {})
        : view_(view), ui_(ui), present_(std::move(present)) {}

    void ShowProgress(TempField& workspace, Canvas& canvas) override;
    int Evaluate(TempField& workspace) override;
    void Present() override {
        if (present_) present_();
    }

private:
    const ViewGeometry& view_;
    UiServices& ui_;
    std::function<void()> present_;
};

}  // namespace korvi

#pragma once

#include <functional>
#include <string_view>

#include "platform/Canvas.h"
#include "platform/UiServices.h"
#include "solver/CalculationMonitor.h"

namespace korvi {

/// Shows a calculation as the desktop program does: while it runs the cursor waits and the text
/// colour is red; each step's text is drawn at the first progress line, a step after the
/// iteration began over a cleared line, since it is shorter than the iteration's; a step's detail on the cleared second line; each
/// test's two lines; every message in a message box. present brings the drawing to the screen
/// after each step, detail and progress refresh; cancelled answers the iteration's poll.
/// Without them the drawing stays on the canvas and nothing cancels.
class CanvasMonitor : public CalculationMonitor {
public:
    CanvasMonitor(Canvas& canvas, UiServices& ui, std::function<void()> present = {},
                  std::function<bool()> cancelled = {})
        : canvas_(canvas), ui_(ui), present_(std::move(present)), cancelled_(std::move(cancelled)) {}

    void Begin() override;
    void End(const CalculationReport& report) override;
    void StepStarted(std::string_view text) override;
    void IterationStarted(std::string_view text) override;
    void StepDetail(std::string_view text) override;
    void TestMade(const TestReading& test) override;
    void Message(MessageLevel level, std::string_view text) override;
    void ShowProgress(TempField& workspace) override;
    int Evaluate(TempField& workspace) override;
    bool Cancelled() override { return cancelled_ && cancelled_(); }

private:
    void Present();

    Canvas& canvas_;
    UiServices& ui_;
    std::function<void()> present_;
    std::function<bool()> cancelled_;
    Colour textColour_ = kBlack;  // before the calculation
    bool iterating_ = false;      // the iteration has begun
};

}  // namespace korvi

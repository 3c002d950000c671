/*
 * Shows a running calculation as text on two canvas lines and hands its messages to the UI. Begin
 * and End bracket the run, since End puts back the colour that Begin saved. IterationStarted sets
 * iterating_, which makes later steps clear the line before they draw.
 */
#include "solver/CanvasMonitor.h"

#include "solver/ProgressLine.h"

namespace korvi {

void CanvasMonitor::Begin() {
    // The call hands back the colour in force before; a second Begin without an End would save red
    // as the colour to restore.
    textColour_ = canvas_.SetTextColour(kRed);
    ui_.SetCursor(CursorShape::Wait);
    iterating_ = false;
}

void CanvasMonitor::End(const CalculationReport&) {
    canvas_.SetTextColour(textColour_);
    ui_.SetCursor(CursorShape::Arrow);
}

void CanvasMonitor::StepStarted(std::string_view text) {
    if (iterating_) {
        DrawClearedProgressLine(canvas_, kProgressTop, text);
    } else {
        canvas_.TextOut(kProgressLeft, kProgressTop, text);
    }
    Present();
}

void CanvasMonitor::IterationStarted(std::string_view text) {
    canvas_.TextOut(kProgressLeft, kProgressTop, text);
    iterating_ = true;
    Present();
}

void CanvasMonitor::StepDetail(std::string_view text) {
    // Under the step's text, until the test's lines replace it.
    DrawClearedProgressLine(canvas_, kProgressTop + kProgressLinePitch, text);
    Present();
}

// Draws without presenting, so the lines reach the screen with the next call that presents, such
// as ShowProgress.
void CanvasMonitor::TestMade(const TestReading& test) {
    const auto lines = TestLines(test);
    const int first = kProgressTop;
    const int second = kProgressTop + kProgressLinePitch;
    if (test.Converged) {
        // The final lines are shorter than the running ones they replace.
        DrawClearedProgressLine(canvas_, first, lines[0]);
        DrawClearedProgressLine(canvas_, second, lines[1]);
    } else {
        canvas_.TextOut(kProgressLeft, first, lines[0]);
        canvas_.TextOut(kProgressLeft, second, lines[1]);
    }
}

void CanvasMonitor::Message(MessageLevel, std::string_view text) { ui_.MessageBox(text); }

void CanvasMonitor::ShowProgress(TempField&) { Present(); }

int CanvasMonitor::Evaluate(TempField&) { return 1; }

void CanvasMonitor::Present() {
    // Calling an empty std::function would throw std::bad_function_call.
    if (present_) present_();
}

}  // namespace korvi

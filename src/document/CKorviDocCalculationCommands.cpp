// The document's commands that run the calculation and set its end conditions.

#include "document/CKorviDoc.h"
#include "platform/Canvas.h"
#include "results/ResultsMonitor.h"
#include "solver/CEndConditionDlg.h"
#include "solver/Calculate.h"
#include "solver/CanvasMonitor.h"

namespace korvi {
namespace {

/// Where a calculation without a window draws its progress; nobody looks at it.
constexpr int kOffscreenWidth = 1024;
constexpr int kOffscreenHeight = 768;

}  // namespace

void CKorviDoc::OnCalculate() { RunCalculation(); }

CalculationReport CKorviDoc::RunCalculation(CalculationMonitor* shown) {
    TempField& ws = *workspace_;
    CalculationReport report;
    // Undo and redo wait while the calculation runs (its progress lets window events through).
    calculating_ = true;
    if (shown) {
        ResultsMonitor monitor(view_, ui_, nullptr, *shown);
        report = Calculate(ws, monitor);
    } else if (window_) {
        Canvas& canvas = window_->BeginDraw();
        CanvasMonitor drawn(
            canvas, ui_, [this] { window_->Flush(); }, [this] { return window_->CancelRequested(); });
        ResultsMonitor monitor(view_, ui_, &canvas, drawn);
        report = Calculate(ws, monitor);
        window_->EndDraw();
    } else {
        Canvas canvas(kOffscreenWidth, kOffscreenHeight);
        CanvasMonitor drawn(canvas, ui_);
        ResultsMonitor monitor(view_, ui_, &canvas, drawn);
        report = Calculate(ws, monitor);
    }
    calculating_ = false;
    // A calculation is no edit, but the result it leaves belongs to this table.
    solved_.Calculated(ws);
    if (!report.Computed()) return report;
    ws.ShowColourMap = 1;
    ws.ShowColourScale = 1;
    EndModifyAndCopyModes();
    UpdateAllViews();
    SetModifiedFlag();
    return report;
}

void CKorviDoc::OnEndCondition() {
    CEndConditionDlg dialog;
    dialog.Load(*workspace_);
    if (ui_.RunModal(dialog) == DialogResult::Ok) dialog.Store(*workspace_);
}

}  // namespace korvi

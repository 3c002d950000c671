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

void CKorviDoc::OnCalculate() {
    if (startCalculation_) {
        startCalculation_();
    } else {
        RunCalculation();
    }
}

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
    automatic_.reset();
    ShowCalculated(report);
    return report;
}

void CKorviDoc::ShowCalculated(const CalculationReport& report) {
    if (!report.Computed()) return;
    workspace_->ShowColourMap = 1;
    workspace_->ShowColourScale = 1;
    EndModifyAndCopyModes();
    UpdateAllViews();
    SetModifiedFlag();
}

std::unique_ptr<TempField> CKorviDoc::StartCalculation() {
    calculating_ = true;
    return std::make_unique<TempField>(*workspace_);
}

void CKorviDoc::FinishCalculation(std::unique_ptr<TempField> calculated, const CalculationReport& report,
                                  std::optional<AutoMeshResult> automatic) {
    // Nothing could change the workspace while its copy was calculated: the copy replaces it
    // whole. Assigned, not swapped, as views and edits keep references to the workspace.
    *workspace_ = *calculated;
    calculating_ = false;
    solved_.Calculated(*workspace_);
    // The automatic mesh's figures go with the result beside which they were calculated.
    automatic_.reset();
    if (report.Computed() && automatic && automatic->Solved()) automatic_ = std::move(automatic);
    automaticState_ = history_.CurrentId();
    if (report.Computed()) {
        ShowCalculated(report);
    } else {
        UpdateAllViews();
    }
}

const AutoMeshResult* CKorviDoc::AutomaticResult() const {
    // Every change of the section gives it a state of the history it had not (undo and redo
    // go back to earlier ones): the one test of whether the section is the one calculated.
    if (!automatic_ || history_.CurrentId() != automaticState_ || workspace_->Computed != 1) return nullptr;
    return &*automatic_;
}

void CKorviDoc::OnEndCondition() {
    CEndConditionDlg dialog;
    dialog.Load(*workspace_);
    if (ui_.RunModal(dialog) == DialogResult::Ok) dialog.Store(*workspace_);
}

}  // namespace korvi

// The document's commands that run the calculation and set its end conditions.

#include "document/CKorviDoc.h"
#include "platform/Canvas.h"
#include "results/ResultsMonitor.h"
#include "solver/CEndConditionDlg.h"
#include "solver/Calculate.h"

namespace korvi {
namespace {

/// Where a calculation without a window draws its progress; nobody looks at it.
constexpr int kOffscreenWidth = 1024;
constexpr int kOffscreenHeight = 768;

}  // namespace

int CKorviDoc::RunCalculation() {
    TempField& ws = *workspace_;
    int result;
    if (window_) {
        Canvas& canvas = window_->BeginDraw();
        ResultsMonitor monitor(view_, ui_, [this] { window_->Flush(); });
        result = Calculate(ws, canvas, ui_, monitor);
        window_->EndDraw();
    } else {
        Canvas canvas(kOffscreenWidth, kOffscreenHeight);
        ResultsMonitor monitor(view_, ui_);
        result = Calculate(ws, canvas, ui_, monitor);
    }
    if (result != 1) return 0;
    ws.ShowColourMap = 1;
    ws.ShowColourScale = 1;
    EndModifyAndCopyModes();
    UpdateAllViews();
    SetModifiedFlag();
    return 1;
}

void CKorviDoc::OnEndCondition() {
    CEndConditionDlg dialog;
    dialog.Load(*workspace_);
    if (ui_.RunModal(dialog) == DialogResult::Ok) dialog.Store(*workspace_);
}

}  // namespace korvi

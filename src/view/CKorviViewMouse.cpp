// The mouse of CKorviView: which mode's tool each mouse message goes to. Every message has
// its own order of conditions; the first mode on in it takes the message, so an edit mode
// wins over the display modes for a left press, while the right button looks at the display
// modes alone.

#include "view/CKorviView.h"

namespace korvi {
namespace {

using enum MouseMode;

// The change-material mode takes a left press no edit mode takes: its right double click comes
// after the right press, which opens the attribute dialog first.
constexpr MouseMode kLeftPressOrder[] = {
    Draw, Modify, Move, Copy, CopyRow, CopyColumn, ChangeMaterial, BoundaryLabels, HeatFlowCurve, BoundaryTempCurve,
    Isotherms};
// The draw gesture works on button-up; no other mode uses the release.
constexpr MouseMode kLeftReleaseOrder[] = {Draw};
constexpr MouseMode kLeftDoubleClickOrder[] = {HeatFlowCurve, BoundaryTempCurve};
// A right click no display mode takes opens the attribute dialog, in every edit mode.
constexpr MouseMode kRightPressOrder[] = {HeatFlowCurve, BoundaryTempCurve, BoundaryLabels, ModifyByRightClick};
constexpr MouseMode kRightDoubleClickOrder[] = {ChangeMaterial};

}  // namespace

bool CKorviView::IsOn(MouseMode mode) const {
    const TempField& w = document_.Workspace();
    const EditMode edit = document_.State().EditMode;
    switch (mode) {
        case Readout:
        case ModifyByRightClick: return true;
        case Draw: return edit == EditMode::ModeDraw;
        case Modify: return edit == EditMode::ModeModify;
        case Move: return edit == EditMode::ModeMove;
        case Copy: return edit == EditMode::ModeCopy;
        case CopyRow: return edit == EditMode::ModeCopyRow;
        case CopyColumn: return edit == EditMode::ModeCopyColumn;
        case BoundaryLabels: return w.ShowBoundaryLabels == 1;
        case HeatFlowCurve: return w.ShowHeatFlowCurve == 1;
        case BoundaryTempCurve: return w.ShowBoundaryTempCurve == 1;
        case Isotherms: return w.ShowIsotherms == 1;
        case PointTemp: return w.ShowPointTemp == 1;
        case ChangeMaterial: return w.ChangeMaterialMode == 1;
    }
    return false;
}

void CKorviView::FollowModes() {
    tools_.Follow([this](MouseMode mode) { return IsOn(mode); });
}

void CKorviView::BeginCommand() { capture_.Suspend(); }

void CKorviView::EndCommand() {
    FollowModes();
    capture_.Resume();
}

void CKorviView::Send(MouseMode mode, void (ViewTool::*handler)(PixelPoint), PixelPoint p) {
    if (ViewTool* tool = tools_.Of(mode)) (tool->*handler)(p);
}

void CKorviView::Dispatch(std::span<const MouseMode> order, void (ViewTool::*handler)(PixelPoint), PixelPoint p) {
    FollowModes();
    for (MouseMode mode : order) {
        if (IsOn(mode)) {
            Send(mode, handler, p);
            return;
        }
    }
}

void CKorviView::OnMouseMove(PixelPoint p) {
    FollowModes();
    Send(Readout, &ViewTool::Move, p);
    if (IsOn(Draw) && Dragging == 1) {
        Send(Draw, &ViewTool::Move, p);
    } else if (IsOn(PointTemp)) {
        Send(PointTemp, &ViewTool::Move, p);
    }
}

void CKorviView::OnLButtonDown(PixelPoint p) { Dispatch(kLeftPressOrder, &ViewTool::Press, p); }

void CKorviView::OnLButtonUp(PixelPoint p) { Dispatch(kLeftReleaseOrder, &ViewTool::Release, p); }

void CKorviView::OnLButtonDblClk(PixelPoint p) { Dispatch(kLeftDoubleClickOrder, &ViewTool::DoubleClick, p); }

void CKorviView::OnRButtonDown(PixelPoint p) { Dispatch(kRightPressOrder, &ViewTool::RightPress, p); }

void CKorviView::OnRButtonDblClk(PixelPoint p) { Dispatch(kRightDoubleClickOrder, &ViewTool::RightDoubleClick, p); }

void CKorviView::SetTool(MouseMode mode, std::unique_ptr<ViewTool> tool) { tools_.Set(mode, std::move(tool)); }

}  // namespace korvi

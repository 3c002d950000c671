#include "view/CKorviView.h"

#include "model/ViewReadouts.h"
#include "platform/Format.h"

namespace korvi {
namespace {

constexpr PixelSize kPageStep{50, 50};
constexpr PixelSize kLineStep{5, 5};

}  // namespace

CKorviView::CKorviView(ViewGeometry& geometry, CKorviDoc& document, UiServices& ui, Window& window,
                       ScrollViewHost& host)
    : geometry_(geometry), document_(document), ui_(ui), window_(window), host_(host) {
    geometry_.WorldWidth = 5000.0f;
    geometry_.WorldHeight = 5000.0f;
    geometry_.Scale = 1.0f;
    geometry_.PrevScale = 1.0f;
    SetScrollSizesForScale();
    geometry_.ViewLeft = 0;
    geometry_.GeometryDirty = 1;
    geometry_.ViewTop = TotalHeight;
    document_.SetUpdateAllViews([this] { OnUpdate(); });
    InstallTools();
}

CKorviView::~CKorviView() { document_.SetUpdateAllViews({}); }

void CKorviView::SetScrollSizesForScale() {
    TotalWidth = TruncToPixel(geometry_.WorldWidth / geometry_.Scale);
    TotalHeight = TruncToPixel(geometry_.WorldHeight / geometry_.Scale);
    PageStep = kPageStep;
    LineStep = kLineStep;
    host_.SetScrollSizes({TotalWidth, TotalHeight}, PageStep, LineStep);
}

void CKorviView::MeasureClient() {
    ClientRect = window_.ClientRect();
    geometry_.ClientWidth = ClientRect.right;
    geometry_.ClientHeight = ClientRect.bottom;
    MaxScrollX = TotalWidth - geometry_.ClientWidth;
    MaxScrollY = TotalHeight - geometry_.ClientHeight;
}

void CKorviView::OnInitialUpdate() {
    // A section without a result shows none: display flags left from the previous section
    // would draw its colour scale over this one, ticked in a menu that cannot untick it.
    TempField& workspace = document_.Workspace();
    if (workspace.Computed == 0) workspace.ResetAfterTransform();
    OnUpdate();
    // A file may have brought another scale: the scroll bars follow it, and so does the view at
    // its next repaint, which returns to the world's lower-left corner; scroll positions and
    // bars meet again, so the thumb reaches both ends of the world.
    host_.SetScrollSizes({TruncToPixel(geometry_.WorldWidth / geometry_.Scale),
                          TruncToPixel(geometry_.WorldHeight / geometry_.Scale)},
                         kPageStep, kLineStep);
    geometry_.GeometryDirty = 1;
}

void CKorviView::OnUpdate() { window_.Invalidate(true); }

void CKorviView::OnSize() {
    geometry_.GeometryDirty = 1;
    window_.Invalidate(true);
}

void CKorviView::RecomputeGeometry() {
    SetScrollSizesForScale();
    geometry_.GeometryDirty = 0;
    MeasureClient();
    host_.ScrollToPosition(0, TotalHeight - geometry_.ClientHeight);
    geometry_.ViewLeft = 0;
    geometry_.ViewRight = geometry_.ClientWidth;
    geometry_.ViewBottom = 0;
    geometry_.ViewTop = geometry_.ClientHeight;
    ScrollX = 0;
    ScrollY = MaxScrollY;
}

bool CKorviView::OnPreparePrinting() { return host_.DoPreparePrinting(); }

void CKorviView::OnBeginPrinting(const Canvas& dc) {
    const DeviceCaps caps = dc.GetDeviceCaps();
    PageHeight = caps.vertRes;
    PageWidth = caps.horzRes;
    Printing = 1;
}

void CKorviView::OnEndPrinting() { Printing = 0; }

void CKorviView::ShowCornerReadout() { korvi::ShowCornerReadout(geometry_, ui_); }

}  // namespace korvi

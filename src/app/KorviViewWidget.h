#pragma once

#include <QAbstractScrollArea>
#include <QRegion>
#include <functional>
#include <memory>

#include "document/CKorviDoc.h"
#include "platform/Canvas.h"
#include "platform/Window.h"
#include "qtgui/QtTextRasterizer.h"
#include "view/CKorviView.h"
#include "view/ScrollViewHost.h"

class QScrollBar;

namespace korvi {

/// The view's window: a scrolling widget whose client area is a core canvas of the client's
/// size, blitted to the screen. Repaints run CKorviView::OnDraw on a copy of the canvas and take
/// back only the invalidated parts, so drawing outside them stays as it was. The scroll bars
/// show what CKorviView tells them; their events go to the view, which moves its geometry and
/// then lets this widget move the bar and the picture.
class KorviViewWidget : public QAbstractScrollArea, public Window, public ScrollViewHost {
public:
    KorviViewWidget(ViewGeometry& geometry, CKorviDoc& document, UiServices& ui, QWidget* parent = nullptr);
    ~KorviViewWidget() override;

    CKorviView& View() { return *view_; }
    /// What the client area shows now.
    const Canvas& Surface() const { return canvas_; }
    /// The text rasteriser every canvas of this view draws with (the printed page's too).
    QtTextRasterizer& Text() { return text_; }

    /// Drawn over every repainted picture while set (a running calculation's progress).
    void SetOverlay(std::function<void(Canvas&)> overlay) { overlay_ = std::move(overlay); }

    /// The print dialog, shown when printing is prepared; without one printing is refused.
    void SetPrintPreparation(std::function<bool()> prepare) { preparePrinting_ = std::move(prepare); }

    // Window
    Canvas& BeginDraw() override;
    void EndDraw() override;
    void Flush() override;
    void Invalidate(bool erase = true) override;
    void InvalidateRect(const PixelRect& area, bool erase = true) override;
    PixelRect ClientRect() const override;
    void SetCapture() override;
    void ReleaseCapture() override;

    // ScrollViewHost
    void SetScrollSizes(PixelSize total, PixelSize page, PixelSize line) override;
    void ScrollToPosition(int x, int y) override;
    void DefaultScroll(ScrollBar bar, ScrollCode code, int pos) override;
    bool DoPreparePrinting() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// The view gets a double click as such: Qt's own handling would replay it as a press.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    /// Runs the pending repaint, unless the program is drawing on the window right now.
    void RepaintPending();
    /// Scroll-bar ranges from the scrollable size and the client size.
    void UpdateScrollRanges();
    /// Takes the viewport's size as the client size: a new canvas, the scroll ranges, and the
    /// view told of the resize. Waits while the program draws on the window.
    void FollowClientSize();
    /// A user action on a scroll bar, handed to the view as its scroll code.
    void OnScrollAction(ScrollBar bar, int action);
    /// The bar's value moved: the picture follows.
    void OnScrollValue(ScrollBar bar, int value);
    void SendScroll(ScrollBar bar, ScrollCode code, int pos);
    QScrollBar* BarOf(ScrollBar bar) const;

    Canvas canvas_{0, 0};
    QSize clientSize_{0, 0};  // the client size the canvas, the bars and the view were given
    Canvas scratch_{0, 0};
    QtTextRasterizer text_;
    QRegion pending_;       // to be repainted
    QRegion pendingErase_;  // to be erased before repainting
    int drawing_ = 0;       // open BeginDraw calls
    PixelSize total_;
    PixelSize page_;
    PixelSize line_;
    int shownX_ = 0;  // bar positions the picture is drawn for
    int shownY_ = 0;
    std::function<bool()> preparePrinting_;
    std::function<void(Canvas&)> overlay_;
    const CKorviDoc& document_;
    std::unique_ptr<CKorviView> view_;
};

}  // namespace korvi

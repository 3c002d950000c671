#include "app/KorviViewWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>

#include "app/CanvasImage.h"

namespace korvi {
namespace {

QRect ToQRect(const PixelRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

PixelPoint ClientPoint(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

/// Lines moved per notch of the mouse wheel.
constexpr int kWheelLines = 3;

}  // namespace

KorviViewWidget::KorviViewWidget(ViewGeometry& geometry, CKorviDoc& document, UiServices& ui, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setCursor(Qt::ArrowCursor);
    canvas_.SetTextRasterizer(&text_);
    for (ScrollBar bar : {ScrollBar::Horizontal, ScrollBar::Vertical}) {
        QScrollBar* sb = BarOf(bar);
        connect(sb, &QAbstractSlider::actionTriggered, this, [this, bar](int action) { OnScrollAction(bar, action); });
        connect(sb, &QAbstractSlider::sliderReleased, this,
                [this, bar] { SendScroll(bar, ScrollCode::ThumbPosition, BarOf(bar)->value()); });
        connect(sb, &QAbstractSlider::valueChanged, this, [this, bar](int value) { OnScrollValue(bar, value); });
    }
    view_ = std::make_unique<CKorviView>(geometry, document, ui, *this, *this);
}

KorviViewWidget::~KorviViewWidget() = default;

QScrollBar* KorviViewWidget::BarOf(ScrollBar bar) const {
    return bar == ScrollBar::Horizontal ? horizontalScrollBar() : verticalScrollBar();
}

Canvas& KorviViewWidget::BeginDraw() {
    ++drawing_;
    canvas_.ResetState();
    return canvas_;
}

void KorviViewWidget::EndDraw() {
    drawing_ = std::max(drawing_ - 1, 0);
    if (drawing_ == 0) FollowClientSize();
    viewport()->update();
}

void KorviViewWidget::Flush() {
    // Painted at once, not at the next turn of the event loop: what the point table and the
    // rectangle search draw must be on the screen before their message box opens over it (the
    // box's own loop repaints only what it uncovers). No input is handed on meanwhile.
    viewport()->repaint();
}

void KorviViewWidget::Invalidate(bool erase) { InvalidateRect(ClientRect(), erase); }

void KorviViewWidget::InvalidateRect(const PixelRect& area, bool erase) {
    const QRect r = ToQRect(area);
    pending_ += r;
    if (erase) pendingErase_ += r;
    viewport()->update(r);
}

PixelRect KorviViewWidget::ClientRect() const { return {0, 0, canvas_.Width(), canvas_.Height()}; }

void KorviViewWidget::SetCapture() { viewport()->grabMouse(); }

void KorviViewWidget::ReleaseCapture() { viewport()->releaseMouse(); }

void KorviViewWidget::SetScrollSizes(PixelSize total, PixelSize page, PixelSize line) {
    total_ = total;
    page_ = page;
    line_ = line;
    UpdateScrollRanges();
}

void KorviViewWidget::UpdateScrollRanges() {
    // The thumb shows the client's share of the world; the steps the bars take are the view's.
    const QSize client = viewport()->size();
    const struct {
        QScrollBar* bar;
        int total, client;
        int* shown;
    } bars[] = {{horizontalScrollBar(), total_.cx, client.width(), &shownX_},
                {verticalScrollBar(), total_.cy, client.height(), &shownY_}};
    for (const auto& b : bars) {
        const QSignalBlocker block(b.bar);
        b.bar->setRange(0, std::max(b.total - b.client, 0));
        b.bar->setPageStep(std::max(b.client, 1));
        b.bar->setSingleStep(std::max(b.bar == horizontalScrollBar() ? line_.cx : line_.cy, 1));
        *b.shown = b.bar->value();
    }
}

void KorviViewWidget::ScrollToPosition(int x, int y) {
    // The view may ask for a negative x when the world is narrower than the window.
    const QSignalBlocker blockH(horizontalScrollBar());
    const QSignalBlocker blockV(verticalScrollBar());
    horizontalScrollBar()->setValue(std::max(x, 0));
    verticalScrollBar()->setValue(std::max(y, 0));
    shownX_ = horizontalScrollBar()->value();
    shownY_ = verticalScrollBar()->value();
}

void KorviViewWidget::DefaultScroll(ScrollBar bar, ScrollCode code, int pos) {
    QScrollBar* sb = BarOf(bar);
    const int line = bar == ScrollBar::Horizontal ? line_.cx : line_.cy;
    const int page = bar == ScrollBar::Horizontal ? page_.cx : page_.cy;
    int target = sb->value();
    switch (code) {
        case ScrollCode::LineUp: target -= line; break;
        case ScrollCode::LineDown: target += line; break;
        case ScrollCode::PageUp: target -= page; break;
        case ScrollCode::PageDown: target += page; break;
        case ScrollCode::ThumbPosition:
        case ScrollCode::ThumbTrack: target = pos; break;
        case ScrollCode::Top: target = sb->minimum(); break;
        case ScrollCode::Bottom: target = sb->maximum(); break;
        case ScrollCode::EndScroll: return;
    }
    sb->setValue(target);  // clamps; the picture follows through OnScrollValue
}

bool KorviViewWidget::DoPreparePrinting() { return preparePrinting_ && preparePrinting_(); }

void KorviViewWidget::OnScrollAction(ScrollBar bar, int action) {
    QScrollBar* sb = BarOf(bar);
    ScrollCode code;
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub: code = ScrollCode::LineUp; break;
        case QAbstractSlider::SliderSingleStepAdd: code = ScrollCode::LineDown; break;
        case QAbstractSlider::SliderPageStepSub: code = ScrollCode::PageUp; break;
        case QAbstractSlider::SliderPageStepAdd: code = ScrollCode::PageDown; break;
        case QAbstractSlider::SliderToMinimum: code = ScrollCode::Top; break;
        case QAbstractSlider::SliderToMaximum: code = ScrollCode::Bottom; break;
        case QAbstractSlider::SliderMove:
            // Dragging: the picture follows the thumb; the view's geometry waits for the release.
            SendScroll(bar, ScrollCode::ThumbTrack, sb->sliderPosition());
            return;
        default: return;
    }
    // The view decides how far a step goes: undo Qt's own step first.
    sb->setSliderPosition(sb->value());
    SendScroll(bar, code, sb->value());
}

void KorviViewWidget::SendScroll(ScrollBar bar, ScrollCode code, int pos) {
    if (bar == ScrollBar::Horizontal) {
        view_->OnHScroll(code, pos);
    } else {
        view_->OnVScroll(code, pos);
    }
}

void KorviViewWidget::OnScrollValue(ScrollBar bar, int value) {
    int& shown = bar == ScrollBar::Horizontal ? shownX_ : shownY_;
    const int delta = shown - value;
    shown = value;
    if (delta == 0) return;
    if (!BarOf(bar)->isSliderDown()) {
        // The view's geometry has moved with the bar: the whole window is repainted there.
        // Moving the old pixels along instead would keep the colour scale, which stays at its
        // place in the window, moving with the picture, and hatches and dashes that are laid
        // on the window's pixel grid would no longer meet those of the repainted strips.
        Invalidate(true);
        return;
    }
    // While the thumb is dragged the geometry waits for the release: the picture follows the
    // thumb, and what comes into view is drawn with the geometry as it still is.
    const int dx = bar == ScrollBar::Horizontal ? delta : 0;
    const int dy = bar == ScrollBar::Vertical ? delta : 0;
    ShiftPixels(canvas_, dx, dy);
    const QRect client(0, 0, canvas_.Width(), canvas_.Height());
    // Parts waiting for their repaint have moved with the pixels.
    pending_ = pending_.translated(dx, dy) & client;
    pendingErase_ = pendingErase_.translated(dx, dy) & client;
    const QRegion exposed = QRegion(client) - QRegion(client.translated(dx, dy));
    pending_ += exposed;
    pendingErase_ += exposed;
    viewport()->update();
}

void KorviViewWidget::scrollContentsBy(int, int) {
    // The picture moves in OnScrollValue, which also sees moves made with signals blocked.
}

void KorviViewWidget::RepaintPending() {
    if (drawing_ > 0 || pending_.isEmpty()) return;
    const QRegion area = pending_;
    const QRegion erase = pendingErase_;
    pending_ = QRegion();
    pendingErase_ = QRegion();
    // OnDraw paints the whole client area; only the invalidated parts are taken from it, as a
    // repaint clipped to them would.
    scratch_ = canvas_;
    for (const QRect& r : erase) EraseArea(scratch_, r);
    scratch_.ResetState();
    scratch_.SetTextRasterizer(&text_);
    view_->OnDraw(scratch_);
    if (overlay_) {
        scratch_.ResetState();
        overlay_(scratch_);
    }
    for (const QRect& r : area) CopyArea(scratch_, canvas_, r);
}

void KorviViewWidget::paintEvent(QPaintEvent*) {
    RepaintPending();
    QPainter painter(viewport());
    painter.drawImage(0, 0, ImageOf(canvas_));
    // While a calculation keeps the canvas at its old size, the rest of a grown window is white.
    const QRegion outside = QRegion(viewport()->rect()) - QRegion(0, 0, canvas_.Width(), canvas_.Height());
    for (const QRect& r : outside) painter.fillRect(r, Qt::white);
}

void KorviViewWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // While the program draws on the window (a calculation with its progress texts) the canvas
    // keeps its size, pixels and state; the window follows its new size when the drawing ends.
    if (drawing_ == 0) FollowClientSize();
}

void KorviViewWidget::FollowClientSize() {
    const QSize client = viewport()->size();
    if (client == clientSize_) return;
    clientSize_ = client;
    if (client.width() != canvas_.Width() || client.height() != canvas_.Height()) {
        canvas_ = Canvas(client.width(), client.height());
        canvas_.SetTextRasterizer(&text_);
    }
    UpdateScrollRanges();
    if (view_) view_->OnSize();
}

void KorviViewWidget::mouseMoveEvent(QMouseEvent* event) { view_->OnMouseMove(ClientPoint(event)); }

void KorviViewWidget::mousePressEvent(QMouseEvent* event) {
    // A running calculation works on a copy of the section: no click may edit it meanwhile.
    if (document_.CalculationRunning()) return;
    if (event->button() == Qt::LeftButton) {
        view_->OnLButtonDown(ClientPoint(event));
    } else if (event->button() == Qt::RightButton) {
        view_->OnRButtonDown(ClientPoint(event));
    } else {
        QAbstractScrollArea::mousePressEvent(event);
    }
}

void KorviViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (document_.CalculationRunning()) return;
    // The view has no use for the release of the right button.
    if (event->button() == Qt::LeftButton) {
        view_->OnLButtonUp(ClientPoint(event));
    } else {
        QAbstractScrollArea::mouseReleaseEvent(event);
    }
}

void KorviViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (document_.CalculationRunning()) return;
    if (event->button() == Qt::LeftButton) {
        view_->OnLButtonDblClk(ClientPoint(event));
    } else if (event->button() == Qt::RightButton) {
        view_->OnRButtonDblClk(ClientPoint(event));
    } else {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
    }
}

void KorviViewWidget::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        // With Ctrl the wheel zooms, one ladder step per event, around the mouse.
        const int notches = event->angleDelta().y() / 120;
        if (notches != 0) {
            const QPoint at = event->position().toPoint();
            view_->OnWheelZoom(notches > 0, {at.x(), at.y()});
        }
        event->accept();
        return;
    }
    // The wheel steps like the scroll bars' arrows, so the view's geometry follows it.
    const QPoint notches = event->angleDelta() / 120;
    for (int k = 0; k < std::abs(notches.y()) * kWheelLines; ++k) {
        SendScroll(ScrollBar::Vertical, notches.y() > 0 ? ScrollCode::LineUp : ScrollCode::LineDown, 0);
    }
    for (int k = 0; k < std::abs(notches.x()) * kWheelLines; ++k) {
        SendScroll(ScrollBar::Horizontal, notches.x() > 0 ? ScrollCode::LineLeft : ScrollCode::LineRight, 0);
    }
    event->accept();
}

}  // namespace korvi

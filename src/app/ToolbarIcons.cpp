/*
 * Draws small toolbar pictures in code, one per command id. ToolbarIcon prepares a transparent
 * pixmap and a fresh painter, Draw picks the shapes by id, and the helpers above it supply the
 * motifs that several pictures share. Because the painter is new for each picture, a case may
 * leave its pen, brush or font changed. Coordinates are pixels in an image of kToolbarImageWidth
 * by kToolbarImageHeight, so a change of that size means redrawing the shapes.
 */
#include "app/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "app/ShellCommandIds.h"
#include "app/ToolbarResource.h"
#include "document/CommandIds.h"
#include "view/ViewCommandIds.h"

namespace korvi {
namespace {

const QColor kInk(0, 0, 0);
const QColor kBlue(0, 0, 200);
const QColor kRed(200, 0, 0);

// Draws a white sheet whose top right corner is folded over by 4 pixels. QRect's right() is left +
// width - 1, so QRect(3, 1, 12, 15) ends at x = 14 and its corner is cut from (10, 1) to (14, 5).
void Page(QPainter& p, const QRect& r) {
    p.setPen(kInk);
    p.setBrush(Qt::white);
    QPolygon page;
    page << r.topLeft() << QPoint(r.right() - 4, r.top()) << QPoint(r.right(), r.top() + 4) << r.bottomRight()
         << r.bottomLeft();
    p.drawPolygon(page);
    // These two lines complete the fold, inside the cut that the polygon has already outlined.
    p.drawLine(r.right() - 4, r.top(), r.right() - 4, r.top() + 4);
    p.drawLine(r.right() - 4, r.top() + 4, r.right(), r.top() + 4);
}

// The lens fills the square from (2, 1) with side 11, so its centre is (7.5, 6.5). The horizontal
// bar, and the vertical one that turns minus into plus, are both centred there; move them together
// with the lens.
void Magnifier(QPainter& p, bool plus) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(220, 240, 255));
    p.drawEllipse(QRectF(2, 1, 11, 11));
    p.setPen(QPen(kInk, 3));
    p.drawLine(QPointF(12, 11), QPointF(17, 16));
    p.setPen(QPen(kBlue, 1.5));
    p.drawLine(QPointF(5, 6.5), QPointF(10, 6.5));
    if (plus) p.drawLine(QPointF(7.5, 4), QPointF(7.5, 9));
}

// With a one-pixel pen drawRect outlines one pixel more than the rectangle's width and height.
// Neighbours that start where the previous one ends therefore share a border: the cells at x = 1
// and x = 6, each 5 wide, both draw the line at x = 6. Later rectangles cover earlier ones where
// they overlap.
void Rects(QPainter& p, const QList<QRect>& rects, const QColor& fill) {
    p.setPen(kInk);
    p.setBrush(fill);
    for (const QRect& r : rects) p.drawRect(r);
}

// The font size is given in pixels, not points, so that the text keeps its proportion to the fixed
// image whatever the screen's resolution.
void Letters(QPainter& p, const QString& text, const QColor& colour) {
    QFont font = p.font();
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRect(0, 0, kToolbarImageWidth, kToolbarImageHeight), Qt::AlignCenter, text);
}

// Blue lies at from, green halfway and red at to. Since y grows downwards, callers pass the lower
// point first to put the cold end at the bottom.
QLinearGradient Temperatures(QPointF from, QPointF to) {
    QLinearGradient g(from, to);
    g.setColorAt(0.0, QColor(0, 0, 255));
    g.setColorAt(0.5, QColor(0, 255, 0));
    g.setColorAt(1.0, QColor(255, 0, 0));
    return g;
}

/// Draws the picture of one command; false when it has none.
bool Draw(QPainter& p, int id) {
    const QColor hatch(230, 230, 255);
    switch (id) {
        case ID_FILE_NEW: Page(p, QRect(3, 1, 12, 15)); return true;
        case ID_FILE_OPEN:
            p.setPen(kInk);
            p.setBrush(QColor(240, 200, 60));
            p.drawRect(1, 5, 15, 10);
            p.drawRect(1, 3, 6, 2);
            return true;
        case ID_FILE_SAVE:
            p.setPen(kInk);
            p.setBrush(QColor(60, 60, 160));
            p.drawRect(2, 1, 14, 15);
            p.setBrush(Qt::white);
            p.drawRect(5, 2, 8, 5);
            p.setBrush(QColor(200, 200, 200));
            p.drawRect(5, 10, 8, 6);
            return true;
        case ID_EDIT_CUT:
            p.setPen(QPen(kRed, 2));
            p.drawLine(4, 3, 14, 14);
            p.drawLine(14, 3, 4, 14);
            return true;
        // The second sheet is drawn last, and its white filling hides the part of the first that
        // lies beneath it.
        case ID_EDIT_COPY:
            Page(p, QRect(1, 1, 10, 11));
            Page(p, QRect(7, 5, 10, 11));
            return true;
        case ID_EDIT_PASTE:
            p.setPen(kInk);
            p.setBrush(QColor(190, 140, 80));
            p.drawRect(2, 2, 11, 14);
            p.setBrush(QColor(160, 160, 160));
            p.drawRect(5, 1, 5, 3);
            Page(p, QRect(8, 7, 9, 10));
            return true;
        // The order matters: the grey body covers the lower edge of the upper sheet, and the lower
        // sheet is then drawn over the body.
        case ID_FILE_PRINT:
            p.setPen(kInk);
            p.setBrush(Qt::white);
            p.drawRect(5, 1, 8, 6);
            p.setBrush(QColor(180, 180, 180));
            p.drawRect(1, 7, 16, 6);
            p.setBrush(Qt::white);
            p.drawRect(5, 11, 8, 5);
            return true;
        case ID_APP_ABOUT:
            p.setPen(kInk);
            p.setBrush(QColor(255, 255, 190));
            p.drawEllipse(2, 1, 14, 14);
            Letters(p, QStringLiteral("?"), kBlue);
            return true;
        // No brush is set here; a new painter has none, so the inside of the dashed frame stays
        // transparent.
        case ID_DRAW_RECT:
            p.setPen(QPen(kBlue, 1, Qt::DashLine));
            p.drawRect(2, 3, 14, 11);
            p.setPen(kInk);
            p.drawLine(14, 12, 17, 15);
            return true;
        case ID_MODIFY_RECT:
            Rects(p, {QRect(2, 3, 12, 10)}, hatch);
            p.setPen(QPen(kRed, 2));
            p.drawLine(9, 15, 16, 8);
            return true;
        case ID_COPY_RECT: Rects(p, {QRect(1, 2, 9, 7), QRect(7, 8, 9, 7)}, hatch); return true;
        case ID_COPY_ROW: Rects(p, {QRect(1, 6, 5, 5), QRect(6, 6, 5, 5), QRect(11, 6, 5, 5)}, hatch); return true;
        case ID_COPY_COLUMN: Rects(p, {QRect(6, 1, 6, 5), QRect(6, 6, 6, 5), QRect(6, 11, 6, 5)}, hatch); return true;
        case ID_ZOOM_IN: Magnifier(p, true); return true;
        case ID_ZOOM_OUT: Magnifier(p, false); return true;
        case ID_ZOOM_ALL:
            // A frame's four corners around a section.
            Rects(p, {QRect(5, 5, 8, 8)}, hatch);
            p.setPen(QPen(kBlue, 1.5));
            p.drawPolyline(QPolygonF({QPointF(1, 5), QPointF(1, 1), QPointF(5, 1)}));
            p.drawPolyline(QPolygonF({QPointF(13, 1), QPointF(17, 1), QPointF(17, 5)}));
            p.drawPolyline(QPolygonF({QPointF(17, 13), QPointF(17, 17), QPointF(13, 17)}));
            p.drawPolyline(QPolygonF({QPointF(5, 17), QPointF(1, 17), QPointF(1, 13)}));
            return true;
        case ID_SHOW_MESH:
            p.setPen(kInk);
            p.setBrush(Qt::white);
            p.drawRect(2, 2, 14, 13);
            // Multiplying before the integer division spreads the rounding: the vertical lines
            // fall at x = 5, 9 and 12 and the horizontal ones at y = 5, 8 and 11. Dividing first
            // would put the third vertical at 11 and leave a wider last column.
            for (int k = 1; k < 4; ++k) {
                p.drawLine(2 + k * 14 / 4, 2, 2 + k * 14 / 4, 15);
                p.drawLine(2, 2 + k * 13 / 4, 16, 2 + k * 13 / 4);
            }
            return true;
        case ID_BOUNDARY_LABELS:
            Rects(p, {QRect(6, 5, 11, 11)}, hatch);
            p.setPen(kRed);
            p.drawText(QRect(0, 0, 12, 9), Qt::AlignCenter, QStringLiteral("Tf"));
            return true;
        case ID_COLOUR_MAP:
            p.setPen(kInk);
            p.setBrush(Temperatures(QPointF(2, 15), QPointF(16, 2)));
            p.drawRect(2, 2, 14, 13);
            return true;
        case ID_COLOUR_SCALE:
            p.setPen(kInk);
            p.setBrush(Temperatures(QPointF(0, 16), QPointF(0, 1)));
            p.drawRect(4, 1, 5, 15);
            // Gives four tick marks, at y = 3, 7, 11 and 15, just right of the bar.
            for (int y = 3; y < 16; y += 4) p.drawLine(10, y, 13, y);
            return true;
        case ID_SCALE_BOUNDS:
            p.setPen(kInk);
            p.setBrush(Temperatures(QPointF(0, 14), QPointF(0, 4)));
            p.drawRect(3, 4, 5, 10);
            p.setBrush(kInk);
            // The upper triangle points up and the lower one down, beside a bar that runs from y =
            // 4 to 14.
            p.drawPolygon(QPolygon({QPoint(11, 5), QPoint(17, 5), QPoint(14, 1)}));
            p.drawPolygon(QPolygon({QPoint(11, 12), QPoint(17, 12), QPoint(14, 16)}));
            return true;
        case ID_LINEAR_TRANSMITTANCE: Letters(p, QStringLiteral("ψ"), kBlue); return true;
        case ID_DEW_POINT: {
            QPainterPath drop;
            drop.moveTo(9, 1);
            drop.cubicTo(13, 7, 15, 10, 15, 12);
            // The arc starts at angle 0, the point (15, 12) where the first curve ended. A
            // negative sweep runs clockwise, so it passes the bottom at (9, 17) and stops at (3,
            // 12), from where the last curve returns to the tip.
            drop.arcTo(QRectF(3, 7, 12, 10), 0, -180);
            drop.cubicTo(3, 10, 5, 7, 9, 1);
            p.setPen(kInk);
            p.setBrush(QColor(80, 160, 255));
            p.drawPath(drop);
            return true;
        }
        default: return false;
    }
}

}  // namespace

// Needs a running QGuiApplication, as any QPixmap does.
QIcon ToolbarIcon(int id) {
    QPixmap picture(kToolbarImageWidth, kToolbarImageHeight);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // Without smoothing, the one-pixel lines stay crisp at this small size.
    p.setRenderHint(QPainter::Antialiasing, false);
    const bool drawn = Draw(p, id);
    // Painting has to be finished before the pixmap is handed to the icon.
    p.end();
    return drawn ? QIcon(picture) : QIcon();
}

}  // namespace korvi

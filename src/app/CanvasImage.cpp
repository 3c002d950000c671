/*
 * Lends the canvas's pixel vector to Qt as an image, and copies, whitens or shifts rectangles of
 * it. The rectangle functions clip to the canvas first and then work row by row through Row, so
 * the pointers they form stay inside the vector.
 */
#include "app/CanvasImage.h"

#include <algorithm>
#include <vector>

namespace korvi {
namespace {

QRect Bounds(const Canvas& canvas) { return {0, 0, canvas.Width(), canvas.Height()}; }

// Rows follow one another without padding: on a canvas 100 wide, row 3 starts at index 300. The
// casts make the product in size_t, not int.
Colour* Row(Canvas& canvas, int y) { return canvas.Pixels().data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas.Width()); }

const Colour* Row(const Canvas& canvas, int y) {
    return canvas.Pixels().data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas.Width());
}

}  // namespace

QImage ImageOf(const Canvas& canvas) {
    return QImage(reinterpret_cast<const uchar*>(canvas.Pixels().data()), canvas.Width(), canvas.Height(),
                  canvas.Width() * static_cast<int>(sizeof(Colour)), QImage::Format_RGBX8888);
}

// The two formats differ, so the conversion builds a new image that no longer depends on the
// canvas's pixels.
QImage OpaqueImageOf(const Canvas& canvas) { return ImageOf(canvas).convertToFormat(QImage::Format_RGB32); }

void CopyArea(const Canvas& from, Canvas& to, const QRect& area) {
    const QRect clipped = area.intersected(Bounds(from)).intersected(Bounds(to));
    if (clipped.isEmpty()) return;
    // QRect's bottom() is the last row inside the rectangle, hence <=.
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        std::copy_n(Row(from, y) + clipped.left(), clipped.width(), Row(to, y) + clipped.left());
    }
}

void EraseArea(Canvas& canvas, const QRect& area) {
    const QRect clipped = area.intersected(Bounds(canvas));
    if (clipped.isEmpty()) return;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        std::fill_n(Row(canvas, y) + clipped.left(), clipped.width(), kWhite);
    }
}

void ShiftPixels(Canvas& canvas, int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    // The rows to read and to write overlap, and Clear wipes them all, so the picture is moved
    // from a copy.
    const Canvas::PixelVector before = canvas.Pixels();
    canvas.Clear();
    // The part still in view after the move: with width 100 and dx = 10 the target is columns 10
    // to 99, read from column 0; with dx = -10 it is columns 0 to 89, read from column 10.
    const QRect target = Bounds(canvas).translated(dx, dy).intersected(Bounds(canvas));
    if (target.isEmpty()) return;
    const std::size_t width = static_cast<std::size_t>(canvas.Width());
    for (int y = target.top(); y <= target.bottom(); ++y) {
        const Colour* source = before.data() + static_cast<std::size_t>(y - dy) * width + static_cast<std::size_t>(target.left() - dx);
        std::copy_n(source, target.width(), Row(canvas, y) + target.left());
    }
}

}  // namespace korvi

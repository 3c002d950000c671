#pragma once

#include <QImage>
#include <QRect>

#include "platform/Canvas.h"

namespace korvi {

// The core's canvas seen by Qt. Its 0x00BBGGRR words are RGBX8888 in memory on a little-endian
// machine, so a QImage can share the pixels without copying.

/// An image over the canvas's own pixels; valid while the canvas keeps its size. For the
/// screen only: its fourth byte is zero, which paint devices that keep an alpha channel (a PDF
/// file, a printer) take as fully transparent.
QImage ImageOf(const Canvas& canvas);

/// A copy of the canvas's pixels with an opaque fourth byte, for printing.
QImage OpaqueImageOf(const Canvas& canvas);

/// Copies the pixels of area (clipped to both canvases) from one canvas to another.
void CopyArea(const Canvas& from, Canvas& to, const QRect& area);

/// Fills the pixels of area (clipped) with white.
void EraseArea(Canvas& canvas, const QRect& area);

/// Moves the whole picture by (dx, dy) pixels; what comes into view is white.
void ShiftPixels(Canvas& canvas, int dx, int dy);

}  // namespace korvi

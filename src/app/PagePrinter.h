#pragma once

#include "platform/Canvas.h"

class QPrinter;

namespace korvi {

class CKorviView;
class TextRasterizer;
class UiServices;

/// The printed page of the view: a canvas of width × height device pixels painted by the view's
/// OnDraw between OnBeginPrinting (which shows the page size) and OnEndPrinting.
Canvas PaintPage(CKorviView& view, int width, int height, TextRasterizer& text);

/// Prints the view's picture as one page: the page canvas is the printer's printable area in
/// device pixels, placed on the paper one canvas pixel per device pixel, so a printer finer
/// than the screen gives a smaller picture. The printer's resolution is first limited to
/// kMaxPrintDpi, which bounds the page canvas (an A4 page at 300 dpi is 35 MB).
void PrintViewPage(CKorviView& view, QPrinter& printer, TextRasterizer& text, UiServices& ui);

constexpr int kMaxPrintDpi = 300;

}  // namespace korvi

#pragma once

class QPrinter;

namespace korvi {

class CKorviView;
class TextRasterizer;
class UiServices;

/// Prints the view's picture as one page. The page is a canvas of the printer's printable area
/// in device pixels, painted by the view's OnDraw between OnBeginPrinting and OnEndPrinting,
/// and placed on the paper one canvas pixel per device pixel: a printer finer than the screen
/// gives a smaller picture. The printer's resolution is first limited to kMaxPrintDpi, which
/// bounds the page canvas (an A4 page at 300 dpi is 35 MB).
void PrintViewPage(CKorviView& view, QPrinter& printer, TextRasterizer& text, UiServices& ui);

constexpr int kMaxPrintDpi = 300;

}  // namespace korvi

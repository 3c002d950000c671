/*
 * Paints the view into an off-screen canvas of the page's pixel size, then sends that canvas to
 * the printer as a single image.
 */
#include "app/PagePrinter.h"

#include <QPainter>
#include <QPrinter>

#include "app/CanvasImage.h"
#include "view/CKorviView.h"

namespace korvi {

Canvas PaintPage(CKorviView& view, int width, int height, TextRasterizer& text) {
    Canvas canvas(width, height);
    canvas.SetTextRasterizer(&text);
    view.OnBeginPrinting(canvas);
    view.OnDraw(canvas);
    view.OnEndPrinting();
    return canvas;
}

void PrintViewPage(CKorviView& view, QPrinter& printer, TextRasterizer& text, UiServices& ui) {
    // The limit must come before the page rectangle is read, whose pixel size depends on it: a 600
    // dpi printer drops to 300, which halves both sides of the canvas.
    if (printer.resolution() > kMaxPrintDpi) printer.setResolution(kMaxPrintDpi);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const Canvas canvas = PaintPage(view, page.width(), page.height(), text);
    QPainter painter;
    if (!painter.begin(&printer)) {
        ui.MessageBox("不能开始打印。");
        return;
    }
    // Hatch lines one pixel wide do not survive JPEG, which a PDF file would use otherwise.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(0, 0, OpaqueImageOf(canvas));
    painter.end();
}

}  // namespace korvi

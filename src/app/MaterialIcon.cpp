/*
 * Paints one material's swatch on a temporary canvas and returns it as a pixmap, from a copy of
 * the pixels that outlives the canvas.
 */
#include "app/MaterialIcon.h"

#include "app/CanvasImage.h"
#include "model/RectDrawing.h"

namespace korvi {

QPixmap MaterialIcon(int material, const MaterialColourTable& colours) {
    constexpr int kSize = 16;
    Canvas canvas(kSize, kSize);
    canvas.SelectPen(Pen{PenStyle::Solid, 1, colours[0]});
    canvas.SelectBrush(MaterialHatch(material, colours));
    canvas.Rectangle(0, 0, kSize, kSize);
    return QPixmap::fromImage(ImageOf(canvas).copy());
}

}  // namespace korvi

/*
 * Encodes a canvas as PNG bytes in memory through Qt.
 */
#include "qtgui/PngExport.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "platform/Canvas.h"

namespace korvi {

std::vector<std::uint8_t> EncodePng(const Canvas& canvas, std::string& problem) {
    // The image borrows the canvas's pixels without a copy. The row length in bytes is given
    // because the canvas packs its rows without padding.
    const QImage image(reinterpret_cast<const uchar*>(canvas.Pixels().data()), canvas.Width(), canvas.Height(),
                       canvas.Width() * static_cast<int>(sizeof(canvas.Pixels()[0])), QImage::Format_RGBX8888);
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        problem = "不能把图片编码为 PNG";
        return {};
    }
    problem.clear();
    return {encoded.begin(), encoded.end()};
}

}  // namespace korvi

#include "qtgui/PngExport.h"

#include <QImage>
#include <QString>

#include "platform/Canvas.h"

namespace korvi {

std::string WritePng(const Canvas& canvas, const std::string& path) {
    const QImage image(reinterpret_cast<const uchar*>(canvas.Pixels().data()), canvas.Width(), canvas.Height(),
                       canvas.Width() * static_cast<int>(sizeof(canvas.Pixels()[0])), QImage::Format_RGBX8888);
    if (!image.save(QString::fromStdString(path), "PNG")) return "不能写入图片文件 " + path;
    return {};
}

}  // namespace korvi

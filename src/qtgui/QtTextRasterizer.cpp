/*
 * Paints text into a canvas with Qt, one fixed cell per character, and measures it by the same
 * column rule, so both agree without asking the font. The constructor starts a thread that makes
 * Qt resolve the font; drawing and destruction wait for it, while measuring does not need it.
 */
#include "qtgui/QtTextRasterizer.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include "platform/Canvas.h"

namespace korvi {
namespace {

// "A中" takes 1 + 2 columns, 21 pixels at 7 a column.
int ColumnsOf(char32_t c) { return c < 0x80 ? 1 : 2; }

QColor ToQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

}  // namespace

QtTextRasterizer::QtTextRasterizer() : font_(QStringLiteral("WenQuanYi Micro Hei Mono")) {
    font_.setPixelSize(12);
    font_.setStyleHint(QFont::Monospace);
    font_.setHintingPreference(QFont::PreferFullHinting);
    // Must come after the font's settings: from here the thread reads font_. The height is asked
    // for only to make Qt load the font.
    lookup_ = std::thread([this] { QFontMetrics(font_).height(); });
}

QtTextRasterizer::~QtTextRasterizer() {
    // Destroying a joinable std::thread ends the program, so a rasteriser that never drew must
    // still wait here.
    if (lookup_.joinable()) lookup_.join();
}

int QtTextRasterizer::TextWidth(std::string_view utf8) {
    int columns = 0;
    for (char32_t c : QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUcs4()) {
        columns += ColumnsOf(c);
    }
    return columns * kColumnWidth;
}

void QtTextRasterizer::DrawText(Canvas& canvas, int x, int y, std::string_view utf8, Colour text,
                                std::optional<Colour> background) {
    if (lookup_.joinable()) lookup_.join();
    // The canvas stores 0x00BBGGRR words, which is RGBX8888 in memory on a little-endian machine:
    // Qt paints straight into the canvas's own pixels.
    QImage image(reinterpret_cast<uchar*>(canvas.Pixels().data()), canvas.Width(), canvas.Height(),
                 canvas.Width() * static_cast<int>(sizeof(Colour)), QImage::Format_RGBX8888);
    QPainter painter(&image);
    painter.setFont(font_);
    painter.setPen(ToQColor(text));
    const QList<uint> characters = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUcs4();
    int left = x;
    for (uint c : characters) {
        const int width = ColumnsOf(c) * kColumnWidth;
        const QRect cell(left, y, width, kLineHeight);
        if (background) painter.fillRect(cell, ToQColor(*background));
        const char32_t one[1] = {c};
        painter.drawText(cell, Qt::AlignHCenter | Qt::AlignVCenter, QString::fromUcs4(one, 1));
        left += width;
    }
    painter.end();
    // Qt fills the unused fourth byte with 0xFF; the canvas keeps it zero.
    const QRect painted = QRect(x, y, left - x, kLineHeight).intersected(image.rect());
    // QRect's bottom and right are inclusive, hence the <=. A text wholly outside the canvas gives
    // an empty rectangle with bottom -1, and the loop does not run.
    for (int row = painted.top(); row <= painted.bottom(); ++row) {
        Colour* line = canvas.Pixels().data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(canvas.Width());
        for (int col = painted.left(); col <= painted.right(); ++col) line[col] &= 0x00FFFFFFu;
    }
}

}  // namespace korvi

/*
 * Lays a report out with Qt's rich text and prints it page by page into a PDF held in memory.
 * Pictures are registered as resources of the document while the HTML naming them is built, so
 * they are there when the HTML is set. The body is laid out in CSS pixels and scaled onto the
 * device, while the running head and foot are drawn in device pixels.
 */
#include "qtgui/ReportPdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include "platform/PngExport.h"
#include "qtgui/ReportHtml.h"

namespace korvi {
namespace {

constexpr int kResolution = 300;          // device pixels per inch of the PDF's painter
constexpr double kHeaderMm = 10.0;        // above the body, the running head
constexpr double kFooterMm = 9.0;         // below it, the running foot
constexpr const char* kFontFamily = "WenQuanYi Micro Hei";

// The 10 mm of the head come to 10 × 300 / 25.4 = 118.1 device pixels.
double MmToDevice(double mm) { return mm * kResolution / 25.4; }

QString Text(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Serves both as the resource's URL and as the src in the HTML; the two must match for Qt to find
// the picture.
QString PictureName(int index) { return QStringLiteral("report-picture-%1.png").arg(index); }

/// The running head and foot of one page, in the painter's device pixels.
void DrawPageFrame(QPainter& p, const ReportDocument& report, int page, int pages, double width, double height) {
    QFont font(QString::fromUtf8(kFontFamily));
    font.setPointSizeF(8);
    p.setFont(font);
    p.setPen(QColor(80, 80, 80));
    // Text takes the outer 0.6 of each band and the rule lies at 0.7, which leaves 3 mm clear
    // between the head's rule and the body and 2.7 mm above the foot's.
    const double head = MmToDevice(kHeaderMm), foot = MmToDevice(kFooterMm);
    const QRectF top(0, 0, width, head * 0.6);
    p.drawText(top, Qt::AlignLeft | Qt::AlignVCenter, Text(report.Title));
    p.drawText(top, Qt::AlignRight | Qt::AlignVCenter, Text(report.FileName));
    p.drawLine(QPointF(0, head * 0.7), QPointF(width, head * 0.7));
    const QRectF bottom(0, height - foot * 0.6, width, foot * 0.6);
    p.drawLine(QPointF(0, height - foot * 0.7), QPointF(width, height - foot * 0.7));
    p.drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter, Text(report.Program + "，" + report.Date));
    p.drawText(bottom, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("第 %1 页，共 %2 页").arg(page).arg(pages));
}

}  // namespace

ReportPdfFile ReportPdf(const ReportDocument& report) {
    ReportPdfFile file;
    QTextDocument doc;
    QFont font(QString::fromUtf8(kFontFamily));
    font.setPointSizeF(10);
    doc.setDefaultFont(font);
    // Qt's default margin would inset the text within the body size set below.
    doc.setDocumentMargin(0);
    std::vector<QImage> pictures;
    const std::string html = ReportHtml(report, [&](const ReportPicture& picture, int index) {
        const std::vector<std::uint8_t> png = EncodePng(*picture.Image, file.Problem);
        pictures.push_back(QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG"));
        doc.addResource(QTextDocument::ImageResource, QUrl(PictureName(index)), pictures.back());
        return PictureName(index).toStdString();
    }, HtmlLayout::RichText);
    if (!file.Problem.empty()) return file;
    doc.setHtml(Text(html));

    // The body is laid out in CSS pixels, as the HTML page is, and scaled onto the device.
    const double bodyHeightMm = ReportPage::kHeightMm - 2 * ReportPage::kMarginMm - kHeaderMm - kFooterMm;
    // The bands for head and foot are already taken off the height here; drawing moves the body
    // down by kHeaderMm to match.
    const QSizeF body(ReportPage::kBodyWidthMm * kCssPixelsPerMm, bodyHeightMm * kCssPixelsPerMm);
    doc.setPageSize(body);
    // Read only after the page size is set, since the count follows from it. The foot of each page
    // needs the total before the first is drawn.
    file.Pages = doc.pageCount();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    // The painter's origin is the corner inside these margins, so width and height below measure
    // the area between them.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(ReportPage::kMarginMm, ReportPage::kMarginMm, ReportPage::kMarginMm,
                                               ReportPage::kMarginMm),
                                     QPageLayout::Millimeter));
    writer.setTitle(Text(report.Title + " — " + report.FileName));
    writer.setCreator(Text(report.Program));
    QPainter painter;
    if (!painter.begin(&writer)) {
        file.Problem = "cannot start the PDF writer";
        return file;
    }
    // Hatch lines one pixel wide would not survive the JPEG Qt stores pictures in otherwise.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const double width = MmToDevice(ReportPage::kBodyWidthMm);
    const double height = MmToDevice(ReportPage::kHeightMm - 2 * ReportPage::kMarginMm);
    // One CSS pixel is 300 / 96 = 3.125 device pixels.
    const double scale = kResolution / 96.0;
    for (int page = 0; page < file.Pages; ++page) {
        // The writer opens the first page itself when painting begins; a call for page 0 would
        // leave a blank one in front.
        if (page > 0) writer.newPage();
        DrawPageFrame(painter, report, page + 1, file.Pages, width, height);
        // Saved so that the next page's head and foot are drawn without this scale, shift and
        // clip.
        painter.save();
        // The steps act on a point from last to first. With a body 900 high, a line at 1850 on
        // page index 2 moves up 1800 to 50, scales to 156.25 and lands at 274.4 below the head's
        // top.
        painter.translate(0, MmToDevice(kHeaderMm));
        painter.scale(scale, scale);
        painter.translate(0, -page * body.height());
        QAbstractTextDocumentLayout::PaintContext context;
        // In document coordinates, as the painter now is. The layout uses it to pass over blocks
        // on other pages, and the painter's own clip cuts what still reaches past the edge.
        context.clip = QRectF(0, page * body.height(), body.width(), body.height());
        // Otherwise the text would take its colour from the application's palette, which is light
        // under a dark theme.
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(context.clip);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    // Ending the painter finishes the PDF, so the bytes are complete only after this.
    painter.end();
    file.Bytes.assign(bytes.begin(), bytes.end());
    return file;
}

}  // namespace korvi

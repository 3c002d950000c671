// Printing: one page per job, painted by the view's printing repaint, announced by its
// message box before every job.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "AppTestSupport.h"
#include "app/PagePrinter.h"
#include "document/CommandIds.h"
#include "platform/Canvas.h"

using namespace korvi;

namespace {

/// Counts the page objects of a PDF file (not the page tree).
int PdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QString text = QString::fromLatin1(file.readAll());
    return static_cast<int>(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

}  // namespace

class PrintTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        rig = std::make_unique<test::FrameRig>();
        test::SetClientSize(rig->frame->ViewWidget(), QSize(800, 600));
        QVERIFY(rig->document.OnOpenDocument(test::ExamplePath("plain-wall.kvd").toStdString()));
        test::Repaint(rig->frame->ViewWidget());
        // The screen would show the colour map; paper never does.
        rig->document.Workspace().ShowColourMap = 1;
        rig->document.Workspace().ShowColourScale = 1;
    }
    void cleanup() { rig.reset(); }

    void printingToAPdfFileGivesOnePage() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("section.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        rig->frame->PrintPage(printer);
        QCOMPARE(PdfPages(path), 1);
        QCOMPARE(printer.resolution(), kMaxPrintDpi);
        QVERIFY(rig->messages.empty());  // no box of the page's numbers before the job
        QCOMPARE(rig->frame->View().Printing, 0);
    }

    void aPdfPageShowsTheSolvedSectionHatchedWithItsOutline() {
        QVERIFY(test::SolveExample(*rig, "wall-corner.kvd"));
        QCOMPARE(rig->document.Workspace().Computed, 1);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("corner.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // A page of whole points at 72 dots per inch: a canvas pixel is a PDF point. Rasterised
        // four times finer, each canvas pixel is a block of 4 × 4 page pixels (at the printer's
        // own resolution the rasteriser smooths the picture's pixels into each other).
        printer.setPageSize(QPageSize(QSizeF(600, 840), QPageSize::Point));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
        printer.setResolution(72);
        rig->frame->PrintPage(printer);

        QProcess poppler;
        poppler.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(4 * printer.resolution()),
                                                   QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                                                   dir.filePath(QStringLiteral("page"))});
        QVERIFY2(poppler.waitForFinished(60000) && poppler.exitCode() == 0, poppler.readAllStandardError().constData());
        const QImage page(dir.filePath(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());
        const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
        const Canvas painted = PaintPage(rig->frame->View(), area.width(), area.height(), rig->frame->ViewWidget().Text());
        // Where the printing repaint put a hatch line or an outline, the page shows it.
        const auto& materials = rig->document.State().MaterialColours;
        int hatch = 0, hatchShown = 0, outline = 0, outlineShown = 0;
        QCOMPARE(page.size(), QSize(4 * painted.Width(), 4 * painted.Height()));
        for (int y = 0; y < painted.Height(); ++y) {
            for (int x = 0; x < painted.Width(); ++x) {
                const Colour want = painted.Pixel(x, y);
                const bool shown = page.pixel(4 * x + 2, 4 * y + 2) == qRgb(RedOf(want), GreenOf(want), BlueOf(want));
                if (want == kBlack) {
                    ++outline;
                    outlineShown += shown;
                } else if (want != kWhite && std::find(materials.begin(), materials.end(), want) != materials.end()) {
                    ++hatch;
                    hatchShown += shown;
                }
            }
        }
        QVERIFY2(hatch > 5000 && outline > 500, qPrintable(QStringLiteral("%1 %2").arg(hatch).arg(outline)));
        QCOMPARE(hatchShown, hatch);
        QCOMPARE(outlineShown, outline);
    }

    void aJobShowsNoMessage() {
        PaintPage(rig->frame->View(), 1000, 1400, rig->frame->ViewWidget().Text());
        PaintPage(rig->frame->View(), 1000, 1400, rig->frame->ViewWidget().Text());
        QVERIFY(rig->messages.empty());
    }

    void thePageShowsTheHatchedSectionAndNoColourMap() {
        const Canvas page = PaintPage(rig->frame->View(), 1000, 1400, rig->frame->ViewWidget().Text());
        // The window's bottom edge lands 50 pixels above the page's: client row 599 is page row
        // 1400 − 600 − 50 + 599.
        const int offset = 1400 - 600 - 50;
        QCOMPARE(page.Pixel(20, offset + 590), kBlack);
        const TempField& ws = rig->document.Workspace();
        int hatch = 0;
        int mapped = 0;
        for (int y = 0; y < page.Height(); ++y) {
            for (int x = 0; x < page.Width(); ++x) {
                const Colour p = page.Pixel(x, y);
                hatch += p == rig->document.State().MaterialColours[1];
                if (p != kWhite && p != kBlack && std::find(ws.Palette.begin(), ws.Palette.end(), p) != ws.Palette.end() &&
                    std::find(rig->document.State().MaterialColours.begin(), rig->document.State().MaterialColours.end(), p) ==
                        rig->document.State().MaterialColours.end()) {
                    ++mapped;
                }
            }
        }
        QVERIFY(hatch > 100);
        QCOMPARE(mapped, 0);
        // Right of the section the page stays white.
        for (int y = 0; y < page.Height(); y += 7) QCOMPARE(page.Pixel(500, y), kWhite);
    }

private:
    std::unique_ptr<test::FrameRig> rig;
};

QTEST_MAIN(PrintTest)
#include "PrintTest.moc"

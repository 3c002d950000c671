// What the window shows after scrolling, zooming, switching pictures and opening another file:
// always what a full repaint at the same place would show.

#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <set>

#include "AppTestSupport.h"
#include "app/FileCommands.h"
#include "document/CommandIds.h"
#include "platform/Canvas.h"
#include "results/ColourMap.h"
#include "view/ViewCommandIds.h"

using namespace korvi;

namespace {

/// The window's picture as a full repaint at the current place draws it.
Canvas FullRepaint(KorviViewWidget& w) {
    // Invalidating the whole window makes the repaint draw every pixel anew, so nothing kept from
    // scrolling can survive in the returned picture.
    w.Invalidate(true);
    test::Repaint(w);
    return w.Surface();
}

/// The first pixel where two pictures differ, for the failure message.
QString FirstDifference(const Canvas& a, const Canvas& b) {
    // Sizes are compared first, so the loops below stay inside both pictures.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return QStringLiteral("sizes differ");
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.Pixel(x, y) != b.Pixel(x, y)) {
                // Colours are written in hexadecimal, padded to six places.
                return QStringLiteral("(%1, %2): %3 against %4").arg(x).arg(y).arg(a.Pixel(x, y), 6, 16).arg(b.Pixel(x, y), 6, 16);
            }
        }
    }
    // An empty text means the pictures are equal; the tests compare with QString(), so a failure
    // prints the place and both colours.
    return {};
}

void Wheel(KorviViewWidget& w, QPoint notches) {
    const QPointF at(200, 200);
    // One wheel notch is 120 units of angle, so QPoint(0, 2) is sent as (0, 240). The pixel delta
    // stays empty, which leaves the angle as the only measure of the movement.
    QWheelEvent event(at, w.viewport()->mapToGlobal(at), QPoint(), notches * 120, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w.viewport(), &event);
}

/// A text's dark pixels are its ink; the label boxes and the page are white.
bool IsInk(Colour c) { return RedOf(c) < 160 && GreenOf(c) < 160 && BlueOf(c) < 160; }

}  // namespace

// Checks partial updates against full ones: a test moves or changes the view, repaints, keeps the
// picture, and then compares it pixel by pixel with what FullRepaint() draws at the same place.
// Other tests check the scroll bars against rig->geometry, or read single pixels of the colour
// scale.
class ViewRepaintTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        rig = std::make_unique<test::FrameRig>();
        // The fixed size keeps the pixel positions read by the colour scale tests valid, and the
        // first repaint gives every test a painted window to start from.
        test::SetClientSize(w(), QSize(800, 600));
        test::Repaint(w());
    }
    void cleanup() { rig.reset(); }

    void wheelScrollingEqualsAFullRepaint_data() {
        QTest::addColumn<QPoint>("notches");
        QTest::newRow("up") << QPoint(0, 1);
        QTest::newRow("up twice") << QPoint(0, 2);
        // A negative x scrolls to the right: ViewLeft grows by 15 for one notch.
        QTest::newRow("right") << QPoint(-1, 0);
    }
    void wheelScrollingEqualsAFullRepaint() {
        QFETCH(QPoint, notches);
        solveWallCorner();
        if (notches.x() == 0) {
            // Start higher up, so the wheel can move both ways.
            w().verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
            test::Repaint(w());
        }
        // The place is noted after the page step, so only the wheel's own movement is measured.
        const int left = rig->geometry.ViewLeft;
        const int top = rig->geometry.ViewTop;
        Wheel(w(), notches);
        test::Repaint(w());
        QCOMPARE(rig->geometry.ViewLeft, left - notches.x() * 15);
        // ViewTop counts upwards in the world, so wheel up makes it larger: two notches add 30.
        QCOMPARE(rig->geometry.ViewTop, top + notches.y() * 15);
        // Kept as a separate picture, because FullRepaint() draws on the window's surface before
        // the two are compared.
        const Canvas scrolled = w().Surface();
        QCOMPARE(FirstDifference(scrolled, FullRepaint(w())), QString());
    }

    void arrowPageAndThumbScrollingEqualAFullRepaint() {
        solveWallCorner();
        QScrollBar* h = w().horizontalScrollBar();
        QScrollBar* v = w().verticalScrollBar();
        // The steps build on each other, each starting where the last one ended. Page up comes
        // first, so the line step down has room even from the bottom of the world.
        for (const auto& [bar, action] : {std::pair{v, QAbstractSlider::SliderPageStepSub},
                                          std::pair{v, QAbstractSlider::SliderSingleStepAdd},
                                          std::pair{h, QAbstractSlider::SliderSingleStepAdd},
                                          std::pair{h, QAbstractSlider::SliderPageStepAdd}}) {
            bar->triggerAction(action);
            test::Repaint(w());
            const Canvas scrolled = w().Surface();
            QCOMPARE(FirstDifference(scrolled, FullRepaint(w())), QString());
        }
        // A drag of the thumb: setSliderDown() begins and ends it. The repaint in between covers
        // the picture shown during the drag, and after the release the view must stand at the
        // thumb's position, 37.
        h->setSliderDown(true);
        h->setSliderPosition(37);
        test::Repaint(w());
        h->setSliderDown(false);
        test::Repaint(w());
        QCOMPARE(rig->geometry.ViewLeft, 37);
        const Canvas released = w().Surface();
        QCOMPARE(FirstDifference(released, FullRepaint(w())), QString());
    }

    void theThumbReachesBothEndsAfterZooming() {
        // Zooms in until the command is disabled; the limit of nine keeps the loop finite if that
        // does not happen.
        for (int k = 0; k < 9 && rig->frame->Action(ID_ZOOM_IN)->isEnabled(); ++k) {
            QVERIFY(rig->frame->RunCommand(ID_ZOOM_IN));
            test::Repaint(w());
        }
        // Zooming in makes Scale smaller, and 0.2 is where it ends. QCOMPARE compares floats with
        // a tolerance, so rounding from the repeated steps does no harm.
        QCOMPARE(rig->geometry.Scale, 0.2f);
        // The view must be away from the left end, or the drag to the minimum would prove nothing.
        QVERIFY(rig->geometry.ViewLeft > 0);
        QScrollBar* h = w().horizontalScrollBar();
        QCOMPARE(h->value(), rig->geometry.ViewLeft);

        h->setSliderDown(true);
        h->setSliderPosition(h->minimum());
        h->setSliderDown(false);
        test::Repaint(w());
        QCOMPARE(rig->geometry.ViewLeft, 0);
        QVERIFY(rig->frame->Pane(0)->text().startsWith(QStringLiteral("当前窗口左下角坐标：X=0 ")));

        h->setSliderDown(true);
        h->setSliderPosition(h->maximum());
        h->setSliderDown(false);
        test::Repaint(w());
        // At the right end it is the view's right edge that meets the world's edge; ViewLeft stops
        // short of it by the visible width.
        QCOMPARE(rig->geometry.ViewRight, w().View().TotalWidth);

        // The same holds for the vertical bar: its top end shows the world's top.
        QScrollBar* v = w().verticalScrollBar();
        v->setSliderDown(true);
        v->setSliderPosition(v->minimum());
        v->setSliderDown(false);
        QCOMPARE(rig->geometry.ViewTop, w().View().TotalHeight);
        // The bottom is reached by a scroll action instead of a drag, and the geometry must follow
        // without a repaint in between.
        v->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(rig->geometry.ViewBottom, 0);
        QCOMPARE(v->value(), v->maximum());
    }

    void mapOffAndOnEqualsAFullRepaint_data() {
        QTest::addColumn<int>("zoom");
        // The sign gives the direction and the size gives the number of steps: -4 zooms in four
        // times, 3 zooms out three times, 0 leaves the scale alone.
        for (int zoom : {-4, -2, -1, 0, 1, 2, 3, 5}) QTest::newRow(qPrintable(QString::number(zoom))) << zoom;
    }
    void mapOffAndOnEqualsAFullRepaint() {
        QFETCH(int, zoom);
        solveWallCorner();
        for (int k = 0; k < std::abs(zoom); ++k) QVERIFY(rig->frame->RunCommand(zoom > 0 ? ID_ZOOM_OUT : ID_ZOOM_IN));
        test::Repaint(w());
        // The map is on after solving, so the first run hides it and the second shows it again.
        QVERIFY(rig->frame->RunCommand(ID_COLOUR_MAP));
        test::Repaint(w());
        QVERIFY(rig->frame->RunCommand(ID_COLOUR_MAP));
        test::Repaint(w());
        // Without this check, two equal pictures that both lack the map would pass.
        QCOMPARE(rig->document.Workspace().ShowColourMap, 1);
        const Canvas shown = w().Surface();
        QCOMPARE(FirstDifference(shown, FullRepaint(w())), QString());
    }

    void openingAnUnsolvedSectionAfterASolvedOneShowsNoResult() {
        solveWallCorner();
        FileCommands files(rig->document, rig->frame->View(), rig->frame);
        // Answers the question about saving in place of a message box, which would wait for a
        // user.
        files.Prompts().saveChanges = [](const QString&) { return QMessageBox::No; };
        QVERIFY(files.OpenFile(test::ExamplePath("plain-wall.kvd")));
        test::Repaint(w());
        // Refreshes the actions whose enabled and checked states are read below.
        rig->frame->UpdateCommandUi();
        const TempField& ws = rig->document.Workspace();
        QCOMPARE(ws.Computed, 0);
        for (int flag : {ws.ShowColourMap, ws.ShowColourScale, ws.ShowIsotherms, ws.ShowPointTemp, ws.ShowBoundaryTempCurve,
                         ws.ShowHeatFlowCurve}) {
            QCOMPARE(flag, 0);
        }
        for (int id : {ID_COLOUR_MAP, ID_COLOUR_SCALE}) {
            QVERIFY(!rig->frame->Action(id)->isEnabled());
            QVERIFY(!rig->frame->Action(id)->isChecked());
        }
        // Where the scale's bar was, no gradient is left.
        std::set<Colour> colours;
        // The set keeps distinct colours only. A gradient would put many into this one column,
        // while three leave room for the page and some drawing.
        for (int y = 100; y < 400; ++y) colours.insert(w().Surface().Pixel(20, y));
        QVERIFY(colours.size() <= 3);
    }

    void colourScaleLabelsFitTheirBoxes() {
        solveWallCorner();
        const Canvas& c = w().Surface();
        for (int k = 0; k <= 12; ++k) {
            // The labels stand 25 pixels apart from the bottom up: label 0 starts at row 398,
            // label 12 at row 98. Each is searched over 16 rows and 100 columns, x 37 to 136.
            const int top = 398 - 25 * k;
            // Stays -1 when the label has no dark pixel, which the check after the loops reports.
            int lastInk = -1;
            for (int y = top; y < top + 16; ++y) {
                for (int x = 37; x < 37 + 100; ++x) {
                    if (IsInk(c.Pixel(x, y))) lastInk = std::max(lastInk, x);
                }
            }
            QVERIFY2(lastInk > 37, qPrintable(QStringLiteral("label %1 has no ink").arg(k)));
            // Right of the last glyph the label's white box goes on for a column, on every row,
            // before the map shows again; all of it lies in the scale's area.
            for (int y = top; y < top + 16; ++y) {
                QVERIFY2(c.Pixel(lastInk + 1, y) == kWhite, qPrintable(QStringLiteral("label %1 row %2").arg(k).arg(y)));
            }
            QVERIFY(lastInk + 1 < kColourScaleArea.right);
        }
    }

private:
    /// The solved wall corner, shown with its colour map and scale.
    void solveWallCorner() {
        QVERIFY(rig->document.OnOpenDocument(test::ExamplePath("wall-corner.kvd").toStdString()));
        test::Repaint(w());
        QVERIFY(rig->frame->RunCommand(ID_CALCULATE));
        // Computed is read only after the wait, and the repaint at the end puts the map and scale
        // on the surface that the tests read.
        QVERIFY(test::WaitForCalculation(rig->document));
        QCOMPARE(rig->document.Workspace().Computed, 1);
        test::Repaint(w());
    }

    // Asks the current rig each time, since init() builds a new window for every test.
    KorviViewWidget& w() { return rig->frame->ViewWidget(); }
    std::unique_ptr<test::FrameRig> rig;
};

QTEST_MAIN(ViewRepaintTest)
#include "ViewRepaintTest.moc"

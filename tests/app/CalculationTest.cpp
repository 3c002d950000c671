// F5 on an opened section: the calculation runs on the window, its message box is answered,
// and the view shows the colour map with its scale.

#include <QTest>
#include <QTimer>
#include <set>

#include "AppTestSupport.h"
#include "document/CommandIds.h"
#include "platform/Canvas.h"

using namespace korvi;

namespace {

/// The distinct colours in an area: a hatch has two or three, a colour map a gradient of many.
std::size_t Colours(const Canvas& c, QRect area) {
    std::set<Colour> colours;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) colours.insert(c.Pixel(x, y));
    }
    return colours.size();
}

}  // namespace

class CalculationTest : public QObject {
    Q_OBJECT

private slots:
    void f5ComputesTheOpenedSectionAndShowsTheColourMap() {
        test::FrameRig rig;
        KorviViewWidget& w = rig.frame->ViewWidget();
        test::SetClientSize(w, QSize(800, 600));
        QVERIFY(rig.document.OnOpenDocument(test::ExamplePath("wall-corner.kvd").toStdString()));
        test::Repaint(w);
        rig.frame->UpdateCommandUi();
        const TempField& ws = rig.document.Workspace();
        QCOMPARE(ws.Computed, 0);
        const QRect section(5, 300, 90, 20);  // inside the insulation, where the field is steep
        QVERIFY(Colours(w.Surface(), section) <= 3);

        QTest::keyClick(rig.frame, Qt::Key_F5);

        QCOMPARE(ws.Computed, 1);
        QCOMPARE(ws.ShowColourMap, 1);
        QCOMPARE(ws.ShowColourScale, 1);
        QVERIFY(rig.document.IsModified());
        QCOMPARE(rig.messages.size(), std::size_t{1});
        QVERIFY(QString::fromStdString(rig.messages.front()).startsWith(QStringLiteral("Repeat = ")));
        test::Repaint(w);
        // The section is covered by the map; the scale sits at the left.
        QVERIFY(Colours(w.Surface(), section) > 20);
        QVERIFY(Colours(w.Surface(), QRect(10, 100, 20, 300)) > 100);
        rig.frame->UpdateCommandUi();
        QVERIFY(rig.frame->Action(ID_COLOUR_MAP)->isEnabled());
        QVERIFY(rig.frame->Action(ID_COLOUR_MAP)->isChecked());
    }

    void aResizeDuringTheCalculationWaitsForItsEnd() {
        test::FrameRig rig;
        KorviViewWidget& w = rig.frame->ViewWidget();
        test::SetClientSize(w, QSize(800, 600));
        QVERIFY(rig.document.OnOpenDocument(test::ExamplePath("wall-corner.kvd").toStdString()));
        rig.document.Workspace().DirectSolve = 0;  // the iteration: many progress lines
        test::Repaint(w);
        // The window grows at the calculation's first look at the event queue.
        QTimer::singleShot(0, rig.frame, [&] { rig.frame->resize(rig.frame->size() + QSize(120, 90)); });
        int red = 0;
        int black = 0;
        QSize canvasAtTheEnd;
        rig.ui.SetMessageHook([&](std::string_view text) {
            rig.messages.emplace_back(text);
            if (rig.messages.size() != 1) return;
            // The last progress lines are on the window now, at the top left.
            const Canvas& c = w.Surface();
            for (int y = 10; y < 28; ++y) {
                for (int x = 10; x < 400; ++x) {
                    const Colour p = c.Pixel(x, y);
                    red += RedOf(p) > 160 && GreenOf(p) < 96 && BlueOf(p) < 96;
                    black += RedOf(p) < 96 && GreenOf(p) < 96 && BlueOf(p) < 96;
                }
            }
            canvasAtTheEnd = QSize(c.Width(), c.Height());
        });
        QVERIFY(rig.frame->RunCommand(ID_CALCULATE));
        QCOMPARE(rig.document.Workspace().Computed, 1);
        QVERIFY(QString::fromStdString(rig.messages.front()).startsWith(QStringLiteral("Repeat = ")));
        QVERIFY(red > 50);
        QCOMPARE(black, 0);
        QCOMPARE(canvasAtTheEnd, QSize(800, 600));
        // Once the calculation has ended the window takes its new size, and the repaint shows
        // the map over all of it.
        QCoreApplication::processEvents();
        test::Repaint(w);
        QCOMPARE(QSize(w.Surface().Width(), w.Surface().Height()), w.viewport()->size());
        QCOMPARE(w.viewport()->size(), QSize(920, 690));
        QCOMPARE(rig.geometry.ClientWidth, 920);
        QVERIFY(Colours(w.Surface(), QRect(10, 100, 20, 300)) > 100);
    }

    void thePlainIterationStoppedAtTheCapWarnsAfterTheCount() {
        test::FrameRig rig;
        test::SetClientSize(rig.frame->ViewWidget(), QSize(800, 600));
        QVERIFY(rig.document.OnOpenDocument(test::ExamplePath("wall-corner.kvd").toStdString()));
        TempField& ws = rig.document.Workspace();
        ws.DirectSolve = 0;  // "直接求解" cleared: 5580 counts to meet this tolerance
        ws.Tolerance = 1e-9f;
        ws.MaxRepeat = 1000;
        rig.frame->UpdateCommandUi();

        QTest::keyClick(rig.frame, Qt::Key_F5);

        QCOMPARE(ws.Repeat, 1000);
        QCOMPARE(ws.Computed, 1);  // the field reached stays on screen
        QCOMPARE(rig.messages.size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(rig.messages[0]), QStringLiteral("Repeat = 1000"));
        QVERIFY(QString::fromStdString(rig.messages[1]).startsWith(QStringLiteral("迭代次数已达到上限 1000，最大热流残差 ")));
    }

    void escDuringAPlainIterationCancelsItAndHoldsBackTheOtherKeys() {
        test::FrameRig rig;
        test::SetClientSize(rig.frame->ViewWidget(), QSize(800, 600));
        QVERIFY(rig.document.OnOpenDocument(test::ExamplePath("wall-corner.kvd").toStdString()));
        TempField& ws = rig.document.Workspace();
        ws.DirectSolve = 0;  // the plain iteration, 5580 counts from this tolerance
        ws.Tolerance = 1e-9f;
        ws.MaxRepeat = 1000000;
        rig.frame->UpdateCommandUi();
        // Counts the key presses that reach the frame itself.
        struct KeyCounter : QObject {
            int presses = 0;
            bool eventFilter(QObject*, QEvent* e) override {
                presses += e->type() == QEvent::KeyPress;
                return false;
            }
        } counter;
        rig.frame->installEventFilter(&counter);
        // At the calculation's first look at the event queue: a key it holds back, then Esc.
        QTimer::singleShot(0, rig.frame, [&] {
            QTest::keyClick(rig.frame, Qt::Key_A);
            QTest::keyClick(rig.frame, Qt::Key_Escape);
        });
        int pressesDuring = -1;
        rig.ui.SetMessageHook([&](std::string_view text) {
            rig.messages.emplace_back(text);
            pressesDuring = counter.presses;
        });

        QTest::keyClick(rig.frame, Qt::Key_F5);

        QCOMPARE(ws.Repeat, 100);  // stopped at the first poll
        QCOMPARE(ws.Computed, 0);
        QCOMPARE(ws.ShowColourMap, 0);
        QVERIFY(!rig.document.IsModified());
        QCOMPARE(rig.messages.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(rig.messages[0]), QStringLiteral("计算已取消，保留第 100 次计算的温度场 !"));
        QCOMPARE(pressesDuring, 0);  // F5 ran as its shortcut; the A was held back
        // The held key reaches the frame once the calculation has ended; the Esc does not.
        QCoreApplication::processEvents();
        QCOMPARE(counter.presses, 1);
        rig.frame->removeEventFilter(&counter);
    }
};

QTEST_MAIN(CalculationTest)
#include "CalculationTest.moc"

// F5 on an opened section: the calculation runs on its worker thread while the window answers,
// its message box is answered, and the view shows the colour map with its scale.

#include <QTest>
#include <QTimer>
#include <set>

#include "AppTestSupport.h"
#include "app/ShellCommandIds.h"
#include "document/CommandIds.h"
#include "view/ViewCommandIds.h"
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
        QVERIFY(test::WaitForCalculation(rig.document));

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

    void theWindowAnswersWhileItCalculatesAndEscCancels() {
        test::FrameRig rig;
        KorviViewWidget& w = rig.frame->ViewWidget();
        test::SetClientSize(w, QSize(800, 600));
        QVERIFY(rig.document.OnOpenDocument(test::ExamplePath("wall-corner.kvd").toStdString()));
        TempField& ws = rig.document.Workspace();
        ws.DirectSolve = 0;  // the plain iteration, far from this tolerance for a long time
        ws.Tolerance = 1e-12f;
        ws.MaxRepeat = 100000000;
        rig.frame->UpdateCommandUi();

        QTest::keyClick(rig.frame, Qt::Key_F5);
        QVERIFY(rig.document.CalculationRunning());
        rig.frame->UpdateCommandUi();
        // What touches the section waits; the view's own commands do not.
        for (int id : {int(ID_CALCULATE), int(ID_DRAW_RECT), int(ID_MODIFY_RECT), int(ID_END_CONDITION), int(ID_FILE_OPEN), int(ID_FILE_NEW), int(ID_EDIT_UNDO)}) {
            QVERIFY2(!rig.frame->Action(id)->isEnabled(), qPrintable(QString::number(id)));
        }
        QVERIFY(rig.frame->Action(ID_ZOOM_OUT)->isEnabled());
        // The window follows a resize at once and shows the progress lines, red on their band.
        rig.frame->resize(rig.frame->size() + QSize(120, 90));
        int red = 0;
        for (int round = 0; round < 500 && red < 50; ++round) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            test::Repaint(w);
            red = 0;
            const Canvas& c = w.Surface();
            for (int y = 10; y < 50; ++y) {
                for (int x = 10; x < 400; ++x) {
                    const Colour p = c.Pixel(x, y);
                    red += RedOf(p) > 160 && GreenOf(p) < 96 && BlueOf(p) < 96;
                }
            }
        }
        QVERIFY(red >= 50);
        QCOMPARE(w.viewport()->size(), QSize(920, 690));
        QCOMPARE(QSize(w.Surface().Width(), w.Surface().Height()), QSize(920, 690));
        QVERIFY(rig.frame->RunCommand(ID_ZOOM_OUT));
        QVERIFY(rig.document.CalculationRunning());
        QVERIFY(ws.Repeat == 0);  // the document's own workspace is left alone meanwhile

        QTest::keyClick(rig.frame, Qt::Key_Escape);
        QVERIFY(test::WaitForCalculation(rig.document));
        // Stopped at a check, the field reached kept, nothing shown as a result.
        QVERIFY(ws.Repeat >= 100);
        QCOMPARE(ws.Repeat % 100, 0);
        QCOMPARE(ws.Computed, 0);
        QCOMPARE(ws.ShowColourMap, 0);
        QVERIFY(!rig.document.IsModified());
        QCOMPARE(rig.messages.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(rig.messages[0]),
                 QStringLiteral("计算已取消，保留第 %1 次计算的温度场 !").arg(ws.Repeat));
        rig.frame->UpdateCommandUi();
        QVERIFY(rig.frame->Action(ID_CALCULATE)->isEnabled());
        QVERIFY(rig.frame->Action(ID_FILE_OPEN)->isEnabled());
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
        QVERIFY(test::WaitForCalculation(rig.document));

        QCOMPARE(ws.Repeat, 1000);
        QCOMPARE(ws.Computed, 1);  // the field reached stays on screen
        QCOMPARE(rig.messages.size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(rig.messages[0]), QStringLiteral("Repeat = 1000"));
        QVERIFY(QString::fromStdString(rig.messages[1]).startsWith(QStringLiteral("迭代次数已达到上限 1000，最大热流残差 ")));
    }

    void theAutomaticMeshFollowsWithItsFiguresAndTheWorkspaceKeepsTheUserMesh() {
        test::FrameRig rig;
        test::SetClientSize(rig.frame->ViewWidget(), QSize(800, 600));
        QVERIFY(rig.document.OnOpenDocument(test::ExamplePath("wall-corner.kvd").toStdString()));
        TempField& ws = rig.document.Workspace();
        ws.AutoMesh = 1;  // "自动网格" checked in the end conditions
        rig.frame->UpdateCommandUi();

        QTest::keyClick(rig.frame, Qt::Key_F5);
        QVERIFY(test::WaitForCalculation(rig.document));
        QTRY_COMPARE_WITH_TIMEOUT(rig.messages.size(), std::size_t{2}, 20000);
        QVERIFY(QString::fromStdString(rig.messages[0]).startsWith(QStringLiteral("Repeat = ")));
        const QString figures = QString::fromStdString(rig.messages[1]);
        QVERIFY2(figures.startsWith(QStringLiteral("Mesh: user mesh, 60 x 60 nodes\nMesh: calculation mesh, ")),
                 qPrintable(figures));
        QVERIFY2(figures.contains(QStringLiteral("target reached")), qPrintable(figures));
        QCOMPARE(ws.Computed, 1);
        QCOMPARE(ws.COLUMS, 60);  // the result kept is the user mesh's
    }
};

QTEST_MAIN(CalculationTest)
#include "CalculationTest.moc"

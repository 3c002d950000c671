// The dew-point dialog on screen and the waits of the ψ command.

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "AppTestSupport.h"
#include "app/DewPointDialog.h"
#include "app/DialogFactory.h"
#include "app/QtUiServices.h"
#include "document/CommandIds.h"

using namespace korvi;

namespace {

// The edits carry their control id in decimal as object name; an unknown id gives nullptr, so
// callers must pass one the dialog has.
QLineEdit* Edit(QWidget& dialog, int id) { return dialog.findChild<QLineEdit*>(QString::number(id)); }

/// A widget that counts its repaints and the keys it receives.
class CountingWidget : public QWidget {
public:
    int paints = 0;
    int keys = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::white);
    }
    // Not calling the base class leaves the event accepted, so even Escape is only counted here.
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

}  // namespace

class AnalysesTest : public QObject {
    Q_OBJECT

private slots:
    void dewPointDialogRecalculatesWhileEitherFieldIsTyped() {
        CDewPointDlg model;
        model.Start({20.0f, -10.0f});
        QtUiServices ui;
        DewPointDialog dialog(model, ui, nullptr);
        dialog.ShowMembers();
        // Figures are padded to six characters, so the leading spaces belong to the expected text;
        // 101325 is six long already.
        QCOMPARE(Edit(dialog, CDewPointDlg::kOutdoorId)->text(), QStringLiteral(" -10.0"));
        QCOMPARE(Edit(dialog, CDewPointDlg::kPressureId)->text(), QStringLiteral("101325"));
        QCOMPARE(Edit(dialog, CDewPointDlg::kDewPointId)->text(), QStringLiteral("  12.0"));
        for (int id : {CDewPointDlg::kOutdoorId, CDewPointDlg::kPressureId, CDewPointDlg::kDewPointId})
            QVERIFY(Edit(dialog, id)->isReadOnly());

        QLineEdit* humidity = Edit(dialog, CDewPointDlg::kHumidityId);
        humidity->selectAll();
        QTest::keyClicks(humidity, QStringLiteral("50"));
        QCOMPARE(model.m_Humidity, 50.0f);
        QCOMPARE(Edit(dialog, CDewPointDlg::kDewPointId)->text(), QStringLiteral("  9.30"));
        // The recalculation rewrites the dew point but must leave the field being typed in as
        // typed.
        QCOMPARE(humidity->text(), QStringLiteral("50"));

        QLineEdit* indoor = Edit(dialog, CDewPointDlg::kIndoorId);
        indoor->selectAll();
        QTest::keyClicks(indoor, QStringLiteral("5x"));  // the leading number counts
        QCOMPARE(model.m_IndoorTemp, 5.0f);
        QCOMPARE(Edit(dialog, CDewPointDlg::kDewPointId)->text(), QStringLiteral(" -4.03"));

        // Typing in the middle keeps the cursor where the user types.
        indoor->setCursorPosition(0);
        // The 2 goes in front of 5x, which then reads as 25; a recalculation that set this text
        // again would move the cursor to the end.
        QTest::keyClicks(indoor, QStringLiteral("2"));
        QCOMPARE(indoor->text(), QStringLiteral("25x"));
        QCOMPARE(indoor->cursorPosition(), 1);
        QCOMPARE(model.m_IndoorTemp, 25.0f);

        humidity->selectAll();
        QTest::keyClick(humidity, Qt::Key_Backspace);  // no number: 0 %, no dew point
        QCOMPARE(Edit(dialog, CDewPointDlg::kDewPointId)->text(), QString());
    }

    void theDewPointModelGetsItsDialog() {
        CDewPointDlg model;
        QtUiServices ui;
        // The cast gives null for any other dialog class; the returned temporary lives until the
        // check is done.
        QVERIFY(dynamic_cast<DewPointDialog*>(MakeDialogFor(model, ui, nullptr).get()));
    }

    void sleepKeepsPaintingAndTakesNoInput() {
        QtUiServices ui;
        CountingWidget widget;
        widget.resize(100, 100);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        widget.setFocus();
        // Taken just before the wait, so paints from showing the window are left out.
        const int paintsBefore = widget.paints;
        // Fires some 50 ms into the wait, which works only if Sleep runs the event loop. update()
        // merely schedules a paint, so that too has to be processed before Sleep returns.
        QTimer::singleShot(50, &widget, [&] {
            widget.update();
            QTest::keyClick(&widget, Qt::Key_Escape);
            QTest::keyClick(&widget, Qt::Key_A);
        });
        QElapsedTimer clock;
        clock.start();
        ui.Sleep(300);
        // Leaves two milliseconds of slack under the 300 asked for.
        QVERIFY(clock.elapsed() >= 298);
        QVERIFY(widget.paints > paintsBefore);
        QCOMPARE(widget.keys, 0);

        // After the wait the keys arrive again.
        QTest::keyClick(&widget, Qt::Key_A);
        // One, not three: the Escape and the A sent during the wait are gone rather than delivered
        // late.
        QCOMPARE(widget.keys, 1);
    }

    void psiOnTheShippedCornerWaitsSixSecondsAndShowsItsMessage() {
        test::FrameRig rig;
        QVERIFY(rig.document.OnOpenDocument(test::ExamplePath("wall-corner.kvd").toStdString()));
        QVERIFY(rig.document.RunCalculation().Computed());
        // Drops whatever opening and calculating reported, so the count below covers the command
        // alone.
        rig.messages.clear();
        QElapsedTimer clock;
        clock.start();
        rig.document.OnCommand(ID_LINEAR_TRANSMITTANCE);
        // Six seconds less 5 ms of slack; the command must not return before its waits are over.
        QVERIFY(clock.elapsed() >= 5995);
        QCOMPARE(rig.messages.size(), std::size_t{1});
        // This line rounds the same ψ to two decimals: -0.0591 becomes -0.06.
        QVERIFY(rig.messages[0].find(" 热桥线传热系数： -0.06 W/(m*K)") != std::string::npos);
        // The second line as korvi-cli psi gives the figures: ψ −0.0591, L2D 0.5629.
        QVERIFY(rig.messages[0].find("\n ψ = -0.0591 W/(m*K)    L2D = 0.5629 W/(m*K)") != std::string::npos);
    }
};

QTEST_MAIN(AnalysesTest)
#include "AnalysesTest.moc"

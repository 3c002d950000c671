// The rectangle search and the point table in the desktop program: their dialogs, the live
// correction of the point counts, and both commands run from the main window on the solved
// wall corner.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "AppTestSupport.h"
#include "app/DialogFactory.h"
#include "app/FindRectDialog.h"
#include "app/PointOutputDialog.h"
#include "document/CommandIds.h"
#include "view/ViewCommandIds.h"

using namespace korvi;

namespace {

// Drives the two dialogs through their line edits, which are found by object name: the control id
// as decimal text, so 1063 is looked up as "1063". Most tests build a model and its dialog
// directly, call ShowMembers() to fill the edits, change them and call accept(), with refusals
// collected in messages. The last test runs the commands in a whole frame window; there the dialog
// is modal, so its answer must be queued before the command runs.
QLineEdit* Edit(QWidget& dialog, int id) { return dialog.findChild<QLineEdit*>(QString::number(id)); }

/// Answers the next modal dialog: fills its edits by control id and presses OK.
void AnswerNextDialog(QObject* context, std::vector<std::pair<int, QString>> texts) {
    // The timer fires once an event loop runs, which is the dialog's own loop while the command
    // waits in it. The texts are captured by value because this function has returned by then.
    QTimer::singleShot(0, context, [texts] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // An empty list leaves the dialog's own values in place and just accepts them.
        for (const auto& [id, text] : texts) Edit(*dialog, id)->setText(text);
        dialog->accept();
    });
}

}  // namespace

class ViewServicesTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Qt runs all tests on one object, so messages from the previous test would still be here.
        messages.clear();
        ui.SetMessageHook([this](std::string_view text) { messages.emplace_back(text); });
    }

    void pointOutputDialogOpensWithItsTexts() {
        CPointOutputDlg model;
        PointOutputDialog dialog(model, ui, nullptr);
        dialog.ShowMembers();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("输出各点的温度"));
        for (int id : {1061, 1062, 1064, 1065}) QCOMPARE(Edit(dialog, id)->text(), QStringLiteral("0"));
        // 1063 and 1066 hold the counts Nx and Ny, which start at 1; the other edits start at 0.
        QCOMPARE(Edit(dialog, 1063)->text(), QStringLiteral("1"));
        QCOMPARE(Edit(dialog, 1066)->text(), QStringLiteral("1"));
    }

    void countsBelowOneTurnIntoOneWhileTyping() {
        CPointOutputDlg model;
        PointOutputDialog dialog(model, ui, nullptr);
        dialog.ShowMembers();
        QLineEdit* nx = Edit(dialog, 1063);
        QLineEdit* ny = Edit(dialog, 1066);
        nx->clear();
        QCOMPARE(nx->text(), QString());  // nothing to read yet: left as typed
        QTest::keyClicks(nx, QStringLiteral("0"));
        QCOMPARE(nx->text(), QStringLiteral("1"));
        ny->clear();
        // A lone minus sign is not a number yet and stays; the 3 makes it -3, which is below one
        // and becomes 1.
        QTest::keyClicks(ny, QStringLiteral("-"));
        QCOMPARE(ny->text(), QStringLiteral("-"));
        QTest::keyClick(ny, Qt::Key_3);
        QCOMPARE(ny->text(), QStringLiteral("1"));
        ny->clear();
        QTest::keyClicks(ny, QStringLiteral("25"));
        QCOMPARE(ny->text(), QStringLiteral("25"));
        // The model follows the typing, without accept().
        QCOMPARE(model.m_Ny, 25);
    }

    void pointOutputDialogRefusesAHugeCoordinateAndTooManyPoints() {
        CPointOutputDlg model;
        PointOutputDialog dialog(model, ui, nullptr);
        dialog.ShowMembers();
        // 1e999 is beyond the range of a double, so accept() must refuse it and leave the result
        // at Rejected.
        Edit(dialog, 1064)->setText(QStringLiteral("1e999"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(messages, std::vector<std::string>{"Y0 的数值太大 ！"});
        // This text does not stop the dialog: the next refusal is about the counts, and Y0 ends up
        // as 0.
        Edit(dialog, 1064)->setText(QStringLiteral("nan"));
        Edit(dialog, 1063)->setText(QStringLiteral("1000"));
        Edit(dialog, 1066)->setText(QStringLiteral("1000"));
        dialog.accept();
        QCOMPARE(messages.back(), std::string("点数太多：Nx×Ny 不能超过 100000 ！"));
        // 1000 × 100 is exactly the limit of 100000 and is accepted; 1000 × 1000 before it was
        // not.
        Edit(dialog, 1066)->setText(QStringLiteral("100"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(model.Grid().Y0, 0.0f);
    }

    void findDialogShowsItsNumber() {
        // With 3 rectangles the valid numbers are 0 to 2, so the 3 entered below is the first one
        // refused.
        CFindRectDlg model(3);
        model.m_Number = "?";
        FindRectDialog dialog(model, ui, nullptr);
        dialog.ShowMembers();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("查找矩形"));
        QCOMPARE(Edit(dialog, 1006)->text(), QStringLiteral("?"));
        Edit(dialog, 1006)->setText(QStringLiteral("3"));
        dialog.accept();
        QCOMPARE(messages, std::vector<std::string>{"没有这个矩形：矩形序号应在 0 到 2 之间 ！"});
        // The factory picks the dialog class by the model; the cast gives null for any other
        // class.
        QVERIFY(dynamic_cast<FindRectDialog*>(MakeDialogFor(model, ui, nullptr).get()));
        CPointOutputDlg points;
        QVERIFY(dynamic_cast<PointOutputDialog*>(MakeDialogFor(points, ui, nullptr).get()));
    }

    void bothCommandsRunFromTheMainWindowOnTheSolvedWallCorner() {
        test::FrameRig rig;
        KorviViewWidget& w = rig.frame->ViewWidget();
        test::SetClientSize(w, QSize(900, 600));
        QVERIFY(rig.document.OnOpenDocument(test::ExamplePath("wall-corner.kvd").toStdString()));
        test::Repaint(w);

        // No text is entered, so the search runs with the number the dialog opens with and finds
        // rectangle 0.
        AnswerNextDialog(this, {});
        QVERIFY(rig.frame->RunCommand(ID_FIND_RECT));
        QCOMPARE(rig.messages.back(), std::string("第 0 个矩形: x1=0 x2=100 y1=0 y2=100"));

        // No answer is queued here, because the command must refuse before it opens a dialog.
        QVERIFY(!rig.frame->RunCommand(ID_POINT_OUTPUT));  // no result yet
        QVERIFY(rig.frame->RunCommand(ID_CALCULATE));
        QVERIFY(test::WaitForCalculation(rig.document));
        test::Repaint(w);
        // Drops earlier messages, since the whole list is compared at the end.
        rig.messages.clear();
        // 12 columns by 3 rows give the 36 points of the message; the last column lies at 50 + 11
        // × 100 = 1150.
        AnswerNextDialog(this, {{1061, "50"}, {1062, "100"}, {1063, "12"}, {1064, "50"}, {1065, "100"}, {1066, "3"}});
        QVERIFY(rig.frame->RunCommand(ID_POINT_OUTPUT));
        // Rows 50, 150 and 250 all cross the section's full width (x 50 .. 1150).
        QCOMPARE(rig.messages,
                 std::vector<std::string>{"共输出了 36 个点的温度（热流）\n单位：X,Y mm   T C   HF W/(m*m)\n"
                                          "Mesh: user mesh, 60 x 60 nodes\n"});
    }

private:
    QtUiServices ui;
    std::vector<std::string> messages;
};

QTEST_MAIN(ViewServicesTest)
#include "ViewServicesTest.moc"

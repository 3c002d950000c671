// "文件 → 计算报告…": the report of the solved section as a PDF file through the safe writer.

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "AppTestSupport.h"
#include "app/ShellCommandIds.h"

using namespace korvi;

// Runs the report command in a real frame window, with the prompt for a file name replaced by a
// function that answers at once. What the program would tell the user is collected in
// rig->messages, so a quiet run leaves it empty and a failed write adds one entry. The command
// needs a computed result, so the writing tests call Solve() before they set askName and run it.
class ReportCommandTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        rig = std::make_unique<test::FrameRig>();
        QVERIFY(rig->document.OnOpenDocument(test::ExamplePath("wall-corner.kvd").toStdString()));
    }
    // The askName functions stored in the frame refer to a test's local variables, so the rig goes
    // before the next test starts.
    void cleanup() { rig.reset(); }

    void isEnabledOnlyWithAResult() {
        // The action's state is refreshed by hand before each look at it.
        rig->frame->UpdateCommandUi();
        QVERIFY(!rig->frame->Action(ID_FILE_REPORT)->isEnabled());
        QVERIFY(rig->document.RunCalculation().Computed());
        rig->frame->UpdateCommandUi();
        QVERIFY(rig->frame->Action(ID_FILE_REPORT)->isEnabled());
    }

    void writesThePdfUnderTheNameChosenFromASuggestionBesideTheProject() {
        Solve();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("报告.pdf"));
        QString suggested;
        rig->frame->Report().askName = [&](const QString& suggestion) {
            suggested = suggestion;
            return path;
        };
        QVERIFY(rig->frame->RunCommand(ID_FILE_REPORT));
        // The suggestion keeps the project's base name and changes the extension: wall-corner.kvd
        // gives wall-corner.pdf.
        QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("wall-corner.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF-"));
        QVERIFY(rig->messages.empty());
        // The compared text stops just before the total, so the test does not depend on the
        // report's length.
        QVERIFY(rig->frame->statusBar()->currentMessage().startsWith(QStringLiteral("计算报告已写出，共 ")));
    }

    void aCancelledNameWritesNothingAndAFailedWriteSaysWhy() {
        Solve();
        QTemporaryDir dir;
        // An empty name stands for a cancelled prompt.
        rig->frame->Report().askName = [](const QString&) { return QString(); };
        // Run() returns 0 both for a cancelled name and for a failed write; only the message tells
        // them apart.
        QCOMPARE(rig->frame->Report().Run(), 0);
        QVERIFY(QDir(dir.path()).isEmpty());
        QVERIFY(rig->messages.empty());
        // A folder is no file to replace: the safe writer refuses it.
        rig->frame->Report().askName = [&](const QString&) { return dir.path(); };
        QCOMPARE(rig->frame->Report().Run(), 0);
        QCOMPARE(rig->messages.size(), std::size_t{1});
        QVERIFY(QString::fromStdString(rig->messages.front()).startsWith(QStringLiteral("不能写出计算报告：")));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

private:
    /// Calculates the section; the calculation's own messages are not the report's.
    void Solve() {
        QVERIFY(rig->document.RunCalculation().Computed());
        rig->messages.clear();
    }

    std::unique_ptr<test::FrameRig> rig;
};

QTEST_MAIN(ReportCommandTest)
#include "ReportCommandTest.moc"

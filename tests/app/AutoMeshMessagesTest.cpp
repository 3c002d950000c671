// After F5 with "自动网格" among the end conditions, ψ, the summary and the dew-point dialog say
// which mesh their figures came from and give the calculation mesh's, in the lines korvi-cli
// prints with --auto for the same section, and the report gives its estimated errors; an edit
// or a calculation without it takes them back to the user mesh's alone.

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "AppTestSupport.h"
#include "app/ModelDialog.h"
#include "document/CommandIds.h"
#include "editing/EditKinds.h"
#include "editing/SectionEdit.h"

using namespace korvi;

namespace {

/// What korvi-cli prints for the arguments, or an empty text when it fails.
QString Cli(const QStringList& arguments) {
    QProcess cli;
    cli.start(QStringLiteral(KORVI_CLI_PROGRAM), arguments);
    if (!cli.waitForFinished(60000) || cli.exitCode() != 0) return {};
    return QString::fromUtf8(cli.readAllStandardOutput());
}

/// The text from the line that names the user mesh on, with the automatic mesh's time left out:
/// the one figure that differs from solve to solve.
QString FromTheMeshOn(const QString& text) {
    const qsizetype at = text.indexOf(QStringLiteral("Mesh: user mesh"));
    if (at < 0) return {};
    QString part = text.mid(at);
    part.replace(QRegularExpression(QStringLiteral(", [0-9.]+ s\n")), QStringLiteral(", (time) s\n"));
    return part;
}

/// The text of the dew-point dialog's mesh label when the dialog opens; the dialog is cancelled.
QString MeshOfTheDewPointDialog(test::FrameRig& rig) {
    QString shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<ModelDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (auto* mesh = dialog->findChild<QLabel*>(QStringLiteral("mesh"))) shown = mesh->text();
        dialog->reject();
    });
    poll.start(20);
    rig.document.OnCommand(ID_DEW_POINT);
    return shown;
}

}  // namespace

class AutoMeshMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void theMessagesGiveTheCalculationMeshAsKorviCliDoesUntilAnEdit() {
        test::FrameRig rig;
        QVERIFY(rig.document.OnOpenDocument(test::ExamplePath("wall-corner.kvd").toStdString()));
        rig.document.Workspace().AutoMesh = 1;  // "自动网格" checked in the end conditions
        rig.frame->UpdateCommandUi();
        QTest::keyClick(rig.frame, Qt::Key_F5);
        QVERIFY(test::WaitForCalculation(rig.document));
        QTRY_COMPARE_WITH_TIMEOUT(rig.messages.size(), std::size_t{2}, 20000);
        QVERIFY(rig.document.AutomaticResult());
        // The progress band's last lines are the automatic mesh's last pass, with its mesh.
        QVERIFY2(rig.frame->Calculation().ProgressLines()[0].starts_with(" 自动网格 第 "),
                 rig.frame->Calculation().ProgressLines()[0].c_str());

        // korvi-cli reads the stored user-mesh result and solves the calculation mesh itself.
        QTemporaryDir dir;
        const QString solved = dir.filePath(QStringLiteral("wall-corner.kvd"));
        QVERIFY(rig.document.OnSaveDocument(solved.toStdString()));
        const QString psi = Cli({QStringLiteral("psi"), QStringLiteral("--auto"), solved});
        const QString summary = Cli({QStringLiteral("summary"), QStringLiteral("--auto"), solved});
        const QString dewPoint = Cli({QStringLiteral("dewpoint"), QStringLiteral("--auto"), solved});
        QVERIFY(psi.contains(QStringLiteral("Mesh: calculation mesh, ")));

        rig.messages.clear();
        rig.frame->UpdateCommandUi();
        QTest::keyClick(rig.frame, Qt::Key_F9);
        QCOMPARE(rig.messages.size(), std::size_t{1});
        const QString shownPsi = QString::fromStdString(rig.messages[0]);
        QVERIFY(shownPsi.startsWith(QStringLiteral(" 流出热流：")));
        QCOMPARE(FromTheMeshOn(shownPsi), FromTheMeshOn(psi));
        QVERIFY2(shownPsi.contains(QRegularExpression(QStringLiteral("\n  psi +-0\\.0[0-9]+ W/\\(m\\*K\\)  \\(estimated error "))),
                 qPrintable(shownPsi));

        rig.messages.clear();
        QVERIFY(rig.frame->RunCommand(ID_HEAT_FLOW_SUMMARY));
        QCOMPARE(rig.messages.size(), std::size_t{1});
        QCOMPARE(FromTheMeshOn(QString::fromStdString(rig.messages[0])), FromTheMeshOn(summary));
        QVERIFY(QString::fromStdString(rig.messages[0]).startsWith(summary.left(summary.indexOf(QStringLiteral("Mesh:")))));

        QCOMPARE(FromTheMeshOn(MeshOfTheDewPointDialog(rig)), FromTheMeshOn(dewPoint));

        // An edit, and the section is no longer the one the calculation mesh solved.
        SectionEdit edit = rig.document.BeginEdit(EditKind::Modify);
        edit.Section().Rects.Item(0).SpecificHeat += 1;
        edit.Commit();
        QVERIFY(!rig.document.AutomaticResult());
        QVERIFY(rig.frame->RunCommand(ID_EDIT_UNDO));  // back to the section solved, with its result
        QVERIFY(rig.document.AutomaticResult());
        rig.document.Workspace().AutoMesh = 0;
        QVERIFY(rig.frame->RunCommand(ID_CALCULATE));  // a calculation without the automatic mesh
        QVERIFY(test::WaitForCalculation(rig.document));
        QVERIFY(!rig.document.AutomaticResult());
        QCOMPARE(MeshOfTheDewPointDialog(rig), QStringLiteral("Mesh: user mesh, 60 x 60 nodes\n"));
        // The test's heat flows in the progress band are the user mesh's, and say so.
        const std::string& flows = rig.frame->Calculation().ProgressLines()[1];
        QVERIFY2(flows.find("第三类边界热流") != std::string::npos && flows.ends_with("   Mesh: user mesh, 60 x 60 nodes"),
                 flows.c_str());
    }

    void theReportGivesTheCalculationMeshsEstimatedErrorsUntilAnEdit() {
        const QString pdfToText = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdfToText.isEmpty()) QSKIP("pdftotext is not installed (scripts/setup installs it)");
        test::FrameRig rig;
        QVERIFY(rig.document.OnOpenDocument(test::ExamplePath("wall-corner.kvd").toStdString()));
        rig.document.Workspace().AutoMesh = 1;
        QVERIFY(rig.frame->RunCommand(ID_CALCULATE));
        QVERIFY(test::WaitForCalculation(rig.document));
        const AutoMeshResult* automatic = rig.document.AutomaticResult();
        QVERIFY(automatic && automatic->RelativeErrorOfQ);

        QTemporaryDir dir;
        const auto reportText = [&] {
            const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
            rig.frame->Report().askName = [&](const QString&) { return pdf; };
            if (rig.frame->Report().Run() == 0) return QString();
            QProcess text;
            text.start(pdfToText, {pdf, QStringLiteral("-")});
            text.waitForFinished(60000);
            return QString::fromUtf8(text.readAllStandardOutput());
        };
        const QString report = reportText();
        QVERIFY2(report.contains(QStringLiteral("自动网格的总热流")), qPrintable(report));
        QVERIFY(report.contains(QString::number(automatic->Figures.TotalHeatFlow(), 'f', 4)));
        QVERIFY(report.contains(QString::asprintf("%.3f %%", *automatic->RelativeErrorOfQ * 100.0)));

        rig.document.Workspace().AutoMesh = 0;
        QVERIFY(rig.frame->RunCommand(ID_CALCULATE));
        QVERIFY(test::WaitForCalculation(rig.document));
        const QString userMesh = reportText();
        QVERIFY2(userMesh.contains(QStringLiteral("结果由用户网格算得，没有误差估计")), qPrintable(userMesh));
        QVERIFY(!userMesh.contains(QStringLiteral("自动网格的总热流")));
    }
};

QTEST_MAIN(AutoMeshMessagesTest)
#include "AutoMeshMessagesTest.moc"

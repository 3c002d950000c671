// The result commands of "其它附属信息" and F9 on a solved section: reachable from the menu and the
// keyboard, and showing what the core computes, as korvi-cli prints it.

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "AppTestSupport.h"
#include "document/CommandIds.h"
#include "view/ViewCommandIds.h"

using namespace korvi;

namespace {

QMenu* MoreMenu(CMainFrame& frame) {
    QMenu* help = frame.menuBar()->actions().last()->menu();
    for (QAction* a : help->actions()) {
        if (a->menu() && a->text() == QStringLiteral("其它附属信息")) return a->menu();
    }
    return nullptr;
}

/// The lines korvi-cli's summary printed for the solved wall corner, from its committed output,
/// down to the one that says which mesh they came from.
QStringList CliSummaryLines() {
    QFile golden(QStringLiteral(KORVI_CLI_GOLDEN_DIR "/wall-corner.summary.txt"));
    if (!golden.open(QIODevice::ReadOnly)) return {};
    const QStringList lines = QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n'));
    QStringList summary;
    for (qsizetype k = 1; k < lines.size() && !lines[k].startsWith(QStringLiteral("[exit")); ++k) {
        summary << lines[k].trimmed();
    }
    while (!summary.isEmpty() && summary.last().isEmpty()) summary.removeLast();
    return summary;
}

}  // namespace

class MoreResultsTest : public QObject {
    Q_OBJECT

private slots:
    void theSixCommandsAreReachableOnASolvedSection() {
        test::FrameRig rig;
        QVERIFY(test::SolveExample(rig, "wall-corner.kvd"));
        rig.messages.clear();
        rig.frame->UpdateCommandUi();
        QMenu* more = MoreMenu(*rig.frame);
        QVERIFY(more);
        QVERIFY(more->menuAction()->isEnabled());
        QList<int> ids;
        for (QAction* a : more->actions()) {
            if (a->isSeparator()) continue;
            ids << a->data().toInt();
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        }
        QCOMPARE(ids, (QList<int>{ID_POINT_OUTPUT, ID_HEAT_FLOW_SUMMARY, ID_BOUNDARY_TEMP_CURVE, ID_HEAT_FLOW_CURVE,
                                  ID_ISOTHERMS, ID_POINT_TEMP}));

        // The summary from its menu item: the lines korvi-cli prints.
        rig.frame->Action(ID_HEAT_FLOW_SUMMARY)->trigger();
        QCOMPARE(rig.messages.size(), std::size_t{1});
        QStringList shown;
        for (const QString& line : QString::fromStdString(rig.messages[0]).split(QLatin1Char('\n'))) shown << line.trimmed();
        while (!shown.isEmpty() && shown.last().isEmpty()) shown.removeLast();
        const QStringList printed = CliSummaryLines();
        QVERIFY(!printed.isEmpty());
        QCOMPARE(shown, printed);

        // The four click modes switch on from their items.
        const TempField& ws = rig.document.Workspace();
        for (const auto& [id, flag] : {std::pair{int(ID_POINT_TEMP), &TempField::ShowPointTemp},
                                       std::pair{int(ID_BOUNDARY_TEMP_CURVE), &TempField::ShowBoundaryTempCurve},
                                       std::pair{int(ID_HEAT_FLOW_CURVE), &TempField::ShowHeatFlowCurve},
                                       std::pair{int(ID_ISOTHERMS), &TempField::ShowIsotherms}}) {
            rig.frame->Action(id)->trigger();
            QVERIFY2(ws.*flag == 1, qPrintable(QString::number(id)));
            rig.frame->Action(id)->trigger();
        }
    }

    void f9GivesTheLinearTransmittance() {
        test::FrameRig rig;
        QVERIFY(test::SolveExample(rig, "wall-corner.kvd"));
        rig.messages.clear();
        rig.frame->UpdateCommandUi();
        QTest::keyClick(rig.frame, Qt::Key_F9);
        QCOMPARE(rig.messages.size(), std::size_t{1});
        QVERIFY(rig.messages[0].find("热桥线传热系数") != std::string::npos);
    }
};

QTEST_MAIN(MoreResultsTest)
#include "MoreResultsTest.moc"

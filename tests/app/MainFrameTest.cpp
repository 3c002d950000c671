// The main window as it starts: its menu, toolbar, accelerators and status bar, and items that
// follow the document's and the view's rules.

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolTip>
#include <QHelpEvent>

#include <map>

#include "AppTestSupport.h"
#include "app/CommandTexts.h"
#include "app/QtTranslations.h"
#include "app/ShellCommandIds.h"
#include "document/CommandIds.h"
#include "view/ViewCommandIds.h"

using namespace korvi;

namespace {

/// A menu as lines: item texts, "-" for a separator, ">" before a sub-menu's title.
QStringList MenuLines(const QMenu* menu) {
    QStringList lines;
    // The list is flat: a sub-menu gives its title line only and is not entered, so its items need
    // a comparison of their own.
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            lines << QStringLiteral("-");
        } else if (a->menu()) {
            lines << QStringLiteral(">") + a->text();
        } else {
            lines << a->text();
        }
    }
    return lines;
}

// Looks at the menu's direct items only and matches the whole title, mnemonic included. The result
// is null when there is none, so check it before use.
QMenu* SubMenu(const QMenu* menu, const QString& title) {
    for (QAction* a : menu->actions()) {
        if (a->menu() && a->text() == title) return a->menu();
    }
    return nullptr;
}

struct ExpectedPopup {
    const char* title;
    QStringList lines;
};

// The shortcut after the tab is part of the item's text and is compared with it. Popups and lines
// are matched by position, so a moved item or separator fails as surely as a missing one.
const QList<ExpectedPopup> kExpectedMenu = {
    {"文件(&F)",
     {"建立新文件\tCtrl+N", "打开旧文件\tCtrl+O", "保存文件\tCtrl+S", "文件另存为", "-", "打印\tCtrl+P", "打印预览", "打印设置", "计算报告…", "-",
      "Recent File", "-", "退出"}},
    {"编辑(&E)", {"恢复\tCtrl+Z", "重做\tCtrl+Y", "-", "删除\tCtrl+X", "复制\tCtrl+C", "粘贴\tCtrl+V"}},
    {"查看(&V)", {"显隐工具条", "显隐状态条"}},
    {"矩形区域(&R)", {"画矩形", "-", "修改矩形", "-", "图形放大", "-", "图形缩小", "-", "标注边界", "-", "显示网格", "-", "更换材料",
                      "-", "网格总数", "-", "拷贝矩形", "-", "移动矩形", "-", "拷贝一行矩形", "-", "拷贝一列矩形", "-", "查找矩形", "-",
                      "设定内部边界"}},
    {"图形操作(&P)", {"图形平移", "-", "图形翻转", "-", "图形旋转"}},
    {"温度计算分析(&T)", {"计算温度场\tF5", "-", "设定计算结束条件", "-", "温度颜色标尺的上下界", "-", "温度分布图象\tF10", "-",
                          "温度的颜色标尺", "-", "露点温度计算\tF11", "-", "线传热系数计算\tF9"}},
    {"帮助(&H)", {"程序信息", "-", "使用手册", "-", ">其它附属信息"}},
};

// The two separators in a row and the one at the end are expected as they stand, since MenuLines
// reports each separator it meets.
const QStringList kExpectedSubMenu = {"输出逐点温度", "-", "第三类边界热流总和", "-", "-", "显示边界温度", "-",
                                      "显示边界热流", "-", "显示等温线", "-", "显示任意点温度", "-"};

}  // namespace

// Each test builds its own FrameRig, so a changed scale, an opened document or a hidden bar never
// carries over. Tests reach commands by id through Action and RunCommand. Those that change the
// document or workspace directly call UpdateCommandUi before reading item states, because the
// change alone is not relied on to refresh them.
class MainFrameTest : public QObject {
    Q_OBJECT

private slots:
    void menuHasThePopupsAndItemsInOrder() {
        test::FrameRig rig;
        const QList<QAction*> popups = rig.frame->menuBar()->actions();
        // Checked before the loop, which indexes kExpectedMenu by the popup's position.
        QCOMPARE(popups.size(), kExpectedMenu.size());
        for (int k = 0; k < popups.size(); ++k) {
            QCOMPARE(popups[k]->text(), QString::fromUtf8(kExpectedMenu[k].title));
            QCOMPARE(MenuLines(popups[k]->menu()), kExpectedMenu[k].lines);
        }
        const QMenu* more = SubMenu(popups.last()->menu(), QStringLiteral("其它附属信息"));
        QVERIFY(more);
        QCOMPARE(MenuLines(more), kExpectedSubMenu);
    }

    void menuTextsComeFromTheCommandTexts() {
        QCOMPARE(MenuTextOf(ID_CALCULATE), std::string_view("计算温度场\tF5"));
        QCOMPARE(MenuTextOf(ID_DEW_POINT), std::string_view("露点温度计算\tF11"));
        QCOMPARE(MenuTextOf(ID_SCALE_BOUNDS), std::string_view("温度颜色标尺的上下界"));
        // A command without a menu item gives an empty text; the pane commands are reached by key
        // only.
        QVERIFY(MenuTextOf(ID_NEXT_PANE).empty());
    }

    void everyHandledCommandHasOneTableAndAMenuItem() {
        test::FrameRig rig;
        std::map<int, int> tables;  // how many layers' tables list each id
        // operator[] starts a new id at 0, so an id listed by one layer ends at 1, and one listed
        // twice, in the same table or in two, ends at 2 and fails below.
        for (const DocumentCommand& c : CKorviDoc::Commands()) ++tables[c.id];
        for (const ViewCommand& c : CKorviView::Commands()) ++tables[c.id];
        for (const ShellCommand& c : CMainFrame::Commands()) ++tables[c.id];
        for (const auto& [id, count] : tables) {
            const QString name = QString::number(id);
            QVERIFY2(count == 1, qPrintable(name));
            const QAction* action = rig.frame->Action(id);
            QVERIFY2(action && !action->text().isEmpty(), qPrintable(name));
            // These are the objects the action was added to. A toolbar button alone is not enough:
            // at least one holder has to be a menu, or the command could not be found there.
            const QObjectList holders = action->associatedObjects();
            QVERIFY2(std::any_of(holders.begin(), holders.end(), [](QObject* o) { return qobject_cast<QMenu*>(o); }),
                     qPrintable(name));
        }
    }

    void shellCommandsReachTheirHandlers() {
        test::FrameRig rig;
        QVERIFY(rig.document.OnOpenDocument(test::ExamplePath("wall-corner.kvd").toStdString()));
        QVERIFY(rig.frame->RunCommand(ID_FILE_NEW));  // unmodified: nothing to ask
        // The cleared path shows that the command really reached the document, beyond RunCommand
        // merely returning true.
        QVERIFY(rig.document.PathName().empty());
    }

    void recentFilePlaceIsGreyedAndTheSubMenuIsNot() {
        test::FrameRig rig;
        const QMenu* file = rig.frame->menuBar()->actions().first()->menu();
        const QList<QAction*> items = file->actions();
        const auto recent =
            std::find_if(items.begin(), items.end(), [](QAction* a) { return a->text() == QStringLiteral("Recent File"); });
        QVERIFY(recent != items.end());
        QVERIFY(!(*recent)->isEnabled());
        const QMenu* help = rig.frame->menuBar()->actions().last()->menu();
        QVERIFY(help->actions().last()->isEnabled());  // "其它附属信息": its items follow their own rules
    }

    void toolbarHasTheButtonsInOrder() {
        test::FrameRig rig;
        QList<int> ids;
        // The command id travels in the action's data. Separators become 0, so one list checks the
        // buttons, their order and their grouping.
        for (const QAction* a : rig.frame->ToolBar()->actions()) ids << (a->isSeparator() ? 0 : a->data().toInt());
        const QList<int> expected = {57600, 57601, 57603, 0,     57635, 57634, 57637, 0,     57607, 57664, 32771, 32773,
                                     32806, 32810, 32811, 32778, 32779, 32786, 32785, 32781, 32783, 32802, 32813, 32815};
        QCOMPARE(ids, expected);
        for (const QAction* a : rig.frame->ToolBar()->actions()) {
            if (!a->isSeparator()) QVERIFY2(!a->icon().isNull(), qPrintable(a->data().toString()));
        }
    }

    void itemsCarryTheirPromptsAndToolTips() {
        test::FrameRig rig;
        QCOMPARE(rig.frame->Action(ID_CALCULATE)->statusTip(), QStringLiteral("计算温度场"));
        QCOMPARE(rig.frame->Action(ID_COPY_ROW)->statusTip(), QStringLiteral("拷贝一行矩形"));
        // The status bar prompt and the tool tip are separate texts and may differ in wording, as
        // they do for this command. Changing one must not be expected to change the other.
        QCOMPARE(rig.frame->Action(ID_COPY_ROW)->toolTip(), QStringLiteral("靠背一行矩形区域"));
        QCOMPARE(rig.frame->Action(ID_LINEAR_TRANSMITTANCE)->statusTip(), QStringLiteral("热桥线性传热系数"));
        QCOMPARE(rig.frame->Action(ID_EDIT_COPY)->statusTip(), QStringLiteral("复制"));
    }

    void buttonsShowTheirToolTipOrNone() {
        test::FrameRig rig;
        // QAction::toolTip() falls back to the item's text when no tip was set, so it cannot show
        // that a button has none. The lambda therefore sends the button a real tool tip event and
        // reads what appears on screen.
        const auto tipOf = [&](int id) {
            QWidget* button = rig.frame->ToolBar()->widgetForAction(rig.frame->Action(id));
            QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
            QCoreApplication::sendEvent(button, &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        // Those without a tip first: a tip once shown fades out only later.
        QCOMPARE(tipOf(ID_LINEAR_TRANSMITTANCE), QString());
        QCOMPARE(tipOf(ID_EDIT_COPY), QString());
        QCOMPARE(tipOf(ID_ZOOM_IN), QStringLiteral("图形放大"));
        QCOMPARE(tipOf(ID_SCALE_BOUNDS), QStringLiteral("设定上下界"));
    }

    // The keys are compared as a list, so their order counts too: the first is the primary
    // shortcut. Only the binding is checked here; no key is pressed.
    void acceleratorsReachTheirCommands_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("copy") << int(ID_EDIT_COPY) << QStringList{"Ctrl+C", "Ctrl+Ins"};
        QTest::newRow("new") << int(ID_FILE_NEW) << QStringList{"Ctrl+N"};
        QTest::newRow("paste") << int(ID_EDIT_PASTE) << QStringList{"Ctrl+V", "Shift+Ins"};
        QTest::newRow("cut") << int(ID_EDIT_CUT) << QStringList{"Ctrl+X", "Shift+Del"};
        QTest::newRow("undo") << int(ID_EDIT_UNDO) << QStringList{"Ctrl+Z", "Alt+Backspace"};
        QTest::newRow("redo") << int(ID_EDIT_REDO) << QStringList{"Ctrl+Y", "Ctrl+Shift+Z"};
        QTest::newRow("calculate") << int(ID_CALCULATE) << QStringList{"F5"};
        QTest::newRow("colour map") << int(ID_COLOUR_MAP) << QStringList{"F10"};
        QTest::newRow("dew point") << int(ID_DEW_POINT) << QStringList{"F11"};
        QTest::newRow("next pane") << int(ID_NEXT_PANE) << QStringList{"F6"};
        QTest::newRow("previous pane") << int(ID_PREV_PANE) << QStringList{"Shift+F6"};
        QTest::newRow("linear transmittance") << int(ID_LINEAR_TRANSMITTANCE) << QStringList{"F9"};
    }

    void acceleratorsReachTheirCommands() {
        QFETCH(int, id);
        QFETCH(QStringList, keys);
        test::FrameRig rig;
        QStringList bound;
        // toString() uses the portable spelling by default, such as "Ctrl+Ins", so the comparison
        // does not depend on the interface language.
        for (const QKeySequence& k : rig.frame->Action(id)->shortcuts()) bound << k.toString();
        QCOMPARE(bound, keys);
    }

    void statusBarHasThreeReadOutPanes() {
        test::FrameRig rig;
        QVERIFY(rig.frame->Pane(0)->width() >= 200);
        QVERIFY(rig.frame->Pane(1)->width() >= 80);
        QVERIFY(rig.frame->Pane(2)->width() >= 80);
        QCOMPARE(rig.frame->Pane(0)->objectName(), QStringLiteral("300"));
    }

    void paneTextsFitTheirPanes_data() {
        QTest::addColumn<int>("pane");
        QTest::addColumn<QString>("text");
        QTest::newRow("corner") << 0 << QStringLiteral("当前窗口左下角坐标：X=0 Y=0");
        // The far-out rows use negative four-digit coordinates to get long texts. Pane 2 has two
        // rows because it shows both the mouse's Y and the scale.
        QTest::newRow("corner far out") << 0 << QStringLiteral("当前窗口左下角坐标：X=-4500 Y=-4500");
        QTest::newRow("mouse x") << 1 << QStringLiteral("X = -4500");
        QTest::newRow("mouse y") << 2 << QStringLiteral("Y = -4500");
        QTest::newRow("scale") << 2 << QStringLiteral("比例：1:10.0");
    }
    void paneTextsFitTheirPanes() {
        QFETCH(int, pane);
        QFETCH(QString, text);
        test::FrameRig rig;
        QLabel* label = rig.frame->Pane(pane);
        label->setText(text);
        // Lets any layout change caused by the new text take effect before the label is measured.
        QCoreApplication::processEvents();
        // contentsRect leaves out the frame and margins, so this compares the text with the room
        // really left for it.
        QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(label->fontMetrics().horizontalAdvance(text)).arg(label->contentsRect().width())));
    }

    void theTitleCarriesTheModifiedMarker() {
        test::FrameRig rig;
        QVERIFY(rig.document.OnOpenDocument(test::ExamplePath("wall-corner.kvd").toStdString()));
        rig.frame->UpdateCommandUi();
        QVERIFY(!rig.frame->isWindowModified());
        // Read from the native window, because QWidget::windowTitle() still holds the "[*]"
        // placeholder. Here it has been resolved, to "*" or to nothing.
        QCOMPARE(rig.frame->windowHandle()->title(), QStringLiteral("wall-corner.kvd - Korvi"));
        rig.document.SetModifiedFlag();
        rig.frame->UpdateCommandUi();
        QVERIFY(rig.frame->isWindowModified());
        QCOMPARE(rig.frame->windowHandle()->title(), QStringLiteral("wall-corner.kvd* - Korvi"));
        rig.document.SetModifiedFlag(false);
        // The flag alone does not have to touch the window; this call carries it to the title, in
        // both directions.
        rig.frame->UpdateCommandUi();
        QCOMPARE(rig.frame->windowHandle()->title(), QStringLiteral("wall-corner.kvd - Korvi"));
    }

    void qtsOwnTextsAreChinese() {
        // Comes before the message box is built, so that the box finds the translation when it
        // creates its button.
        QVERIFY(LoadQtTranslations());
        QMessageBox box(QMessageBox::Information, QStringLiteral("Korvi"), QStringLiteral("文本"), QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    }

    void commandsWithoutAHandlerAreDisabled() {
        test::FrameRig rig;
        QVERIFY(rig.document.OnOpenDocument(test::ExamplePath("wall-corner.kvd").toStdString()));
        // With a section open and a result marked as present, the usual reasons for greying an
        // item are gone. What is still disabled is disabled for want of a handler.
        rig.document.Workspace().Computed = 1;
        rig.frame->UpdateCommandUi();
        for (int id : {57635, 57634, 57637, 57643, 32846, 57680, 57681}) {
            QVERIFY2(!rig.frame->Action(id)->isEnabled(), qPrintable(QString::number(id)));
        }
    }

    // Walks one window through three states: empty document, opened section, and section with a
    // result. Items are checked on both sides of a change, so one that is always enabled or always
    // disabled would be noticed.
    void enablingFollowsComputedAndCount() {
        test::FrameRig rig;
        const auto enabled = [&](int id) { return rig.frame->Action(id)->isEnabled(); };
        rig.frame->UpdateCommandUi();
        QVERIFY(enabled(ID_DRAW_RECT));
        QVERIFY(enabled(ID_END_CONDITION));
        QVERIFY(!enabled(ID_CALCULATE));
        QVERIFY(!enabled(ID_MODIFY_RECT));
        QVERIFY(!enabled(ID_COLOUR_MAP));
        QVERIFY(!enabled(ID_FIND_RECT));
        QVERIFY(!enabled(ID_POINT_OUTPUT));

        QVERIFY(rig.document.OnOpenDocument(test::ExamplePath("wall-corner.kvd").toStdString()));
        rig.frame->UpdateCommandUi();
        QVERIFY(enabled(ID_CALCULATE));
        QVERIFY(enabled(ID_MODIFY_RECT));
        QVERIFY(!enabled(ID_COLOUR_MAP));
        QVERIFY(!enabled(ID_SCALE_BOUNDS));
        QVERIFY(enabled(ID_FIND_RECT));
        QVERIFY(!enabled(ID_POINT_OUTPUT));

        // The flag is set by hand, which gives the state after a calculation without running the
        // worker. Only the map's show flag is set, so the last two checks tell the marks of map
        // and scale apart: both items are enabled, one is checked.
        rig.document.Workspace().Computed = 1;
        rig.document.Workspace().ShowColourMap = 1;
        rig.frame->UpdateCommandUi();
        QVERIFY(enabled(ID_COLOUR_MAP));
        QVERIFY(enabled(ID_COLOUR_SCALE));
        QVERIFY(enabled(ID_SCALE_BOUNDS));
        QVERIFY(enabled(ID_POINT_OUTPUT));
        QVERIFY(rig.frame->Action(ID_COLOUR_MAP)->isChecked());
        QVERIFY(!rig.frame->Action(ID_COLOUR_SCALE)->isChecked());
    }

    void aDisabledCommandDoesNotRun() {
        test::FrameRig rig;
        // With no section opened the command is disabled, as in the first state above. RunCommand
        // has to refuse it itself and return false, without any message box.
        QVERIFY(!rig.frame->RunCommand(ID_CALCULATE));
        QVERIFY(rig.messages.empty());
    }

    void zoomInFromOneGivesPointNineAndItsReadOut() {
        test::FrameRig rig;
        QVERIFY(rig.frame->RunCommand(ID_ZOOM_IN));
        QCOMPARE(rig.geometry.Scale, 0.9f);
        // The number is padded to four characters with one decimal, hence the blank in "1: 0.9"
        // and none in "1:10.0".
        QCOMPARE(rig.frame->Pane(2)->text(), QStringLiteral("比例：1: 0.9"));
    }

    void zoomInStopsAtPointTwo() {
        test::FrameRig rig;
        rig.geometry.Scale = 0.3f;
        QVERIFY(rig.frame->RunCommand(ID_ZOOM_IN));
        QCOMPARE(rig.geometry.Scale, 0.2f);
        // One step took 0.3 to the limit of 0.2. The items are already up to date here without a
        // call to UpdateCommandUi, so RunCommand has to refresh them.
        QVERIFY(!rig.frame->Action(ID_ZOOM_IN)->isEnabled());
        QVERIFY(rig.frame->Action(ID_ZOOM_OUT)->isEnabled());
    }

    void toolbarAndStatusBarCommandsShowAndHideThem() {
        test::FrameRig rig;
        QVERIFY(rig.frame->Action(ID_VIEW_TOOLBAR)->isChecked());
        QVERIFY(rig.frame->RunCommand(ID_VIEW_TOOLBAR));
        QVERIFY(!rig.frame->ToolBar()->isVisible());
        // The mark follows the bar's visibility: one run from the checked state hides the bar and
        // clears the mark.
        QVERIFY(!rig.frame->Action(ID_VIEW_TOOLBAR)->isChecked());
        QVERIFY(rig.frame->RunCommand(ID_VIEW_STATUS_BAR));
        QVERIFY(!rig.frame->statusBar()->isVisible());
    }

    void mouseMoveWritesTheWorldPositionIntoPanesTwoAndThree() {
        test::FrameRig rig;
        test::SetClientSize(rig.frame->ViewWidget(), QSize(800, 600));
        test::Repaint(rig.frame->ViewWidget());
        QTest::mouseMove(rig.frame->ViewWidget().viewport(), QPoint(10, 20));
        QCOMPARE(rig.frame->Pane(1)->text(), QStringLiteral("X = 10"));
        // World Y grows upwards from the lower left corner while widget Y grows downwards: at
        // scale 1 with the corner at 0, pixel 20 in a view 600 high gives 600 - 20 = 580. X needs
        // no flip, so 10 stays 10.
        QCOMPARE(rig.frame->Pane(2)->text(), QStringLiteral("Y = 580"));
        QCOMPARE(rig.frame->Pane(0)->text(), QStringLiteral("当前窗口左下角坐标：X=0 Y=0"));
    }
};

QTEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"

#include "app/CMainFrame.h"

#include <QAbstractEventDispatcher>
#include <algorithm>
#include <utility>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>

#include "app/CommandTexts.h"
#include "app/MenuResource.h"
#include "app/PagePrinter.h"
#include "app/ProgramInfo.h"
#include "app/ShellCommandIds.h"
#include "app/TimingLog.h"
#include "app/ToolbarIcons.h"
#include "app/ToolbarResource.h"
#include "document/CommandIds.h"

namespace korvi {
namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

/// Swallows the tool tips of buttons whose command has none.
class NoToolTip : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

constexpr std::array<int, 3> kPaneWidths = {200, 80, 80};
constexpr std::array<int, 3> kPaneIds = {300, 301, 302};
/// The widest texts each pane shows: the corner and mouse read-outs far out in the world (a
/// window wider than the world at the largest scale starts left of it), the temperature
/// read-out with its mesh, the scale read-out.
const std::array<QStringList, 3> kPaneSamples = {
    QStringList{QStringLiteral("当前窗口左下角坐标：X=-45000 Y=-45000"),
                QStringLiteral("temp = -100.0  (calculation mesh)")},
    QStringList{QStringLiteral("X = -45000")},
    QStringList{QStringLiteral("Y = -45000"), QStringLiteral("比例：1:10.0")}};

}  // namespace

CMainFrame::CMainFrame(QtUiServices& ui, ViewGeometry& geometry, CKorviDoc& document)
    : ui_(ui),
      document_(document),
      viewWidget_(new KorviViewWidget(geometry, document, ui, this)),
      files_(std::make_unique<FileCommands>(document, viewWidget_->View(), this)),
      report_(std::make_unique<ReportCommand>(document, ui, this)),
      router_(std::make_unique<CommandRouter>(viewWidget_->View(), document, *this)),
      calculation_(std::make_unique<CalculationRun>(document, *viewWidget_, geometry, ui, this)),
      toolBar_(new QToolBar(this)) {
    setWindowIcon(ApplicationIcon());
    setCentralWidget(viewWidget_);
    toolBar_->setObjectName(QString::number(ID_VIEW_TOOLBAR));
    viewWidget_->SetPrintPreparation([this] {
        QPrintDialog dialog(&printer_, this);
        return dialog.exec() == QDialog::Accepted;
    });
    BuildMenu();
    BuildToolBar();
    BuildStatusBar();
    BindAccelerators();
    ui_.Attach(this, statusBar(), panes_, viewWidget_->viewport());
    document_.AttachWindow(viewWidget_);
    document_.SetCalculationStarter([this] {
        StampTiming("calculation started");
        calculation_->Start();
    });
    // The items follow their rules whenever the program waits for input, as menus and
    // toolbars are kept up to date at idle time.
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { UpdateCommandUi(); });
    }
    UpdateCommandUi();
}

CMainFrame::~CMainFrame() {
    calculation_.reset();
    document_.SetCalculationStarter({});
    document_.AttachWindow(nullptr);
    ui_.Attach(nullptr, nullptr, {}, nullptr);
}

QAction* CMainFrame::Action(int id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

QAction* CMainFrame::ActionFor(int id) {
    if (QAction* existing = Action(id)) return existing;
    auto* action = new QAction(FromUtf8(MenuTextOf(id)), this);
    action->setData(id);
    const CommandPrompt prompt = PromptOf(id);
    action->setStatusTip(FromUtf8(prompt.status));
    action->setToolTip(FromUtf8(prompt.toolTip));
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    addAction(action);  // its accelerators work also while the action is in no visible menu
    actions_[id] = action;
    return action;
}

void CMainFrame::BuildMenu() {
    for (const MenuPopup& popup : MainMenu()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(popup.title));
        FillMenu(menu, popup);
    }
}

void CMainFrame::FillMenu(QMenu* menu, const MenuPopup& popup) {
    // Every separator stays, as listed, also where two follow each other.
    menu->setSeparatorsCollapsible(false);
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdateCommandUi(); });
    for (const MenuEntry& entry : popup.entries) {
        if (entry.IsSeparator()) {
            menu->addSeparator();
        } else if (entry.popup) {
            QMenu* sub = menu->addMenu(QString::fromUtf8(entry.popup->title));
            FillMenu(sub, *entry.popup);
            sub->menuAction()->setEnabled(!entry.grayed);
        } else if (entry.id == ID_FILE_MRU_FILE1) {
            recentPlace_ = menu->addAction(FromUtf8(MenuTextOf(entry.id)));
            recentPlace_->setEnabled(false);
        } else {
            menu->addAction(ActionFor(entry.id));
        }
    }
}

void CMainFrame::BuildToolBar() {
    toolBar_->setIconSize(QSize(kToolbarImageWidth, kToolbarImageHeight));
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    addToolBar(Qt::TopToolBarArea, toolBar_);
    auto* noToolTip = new NoToolTip(this);
    for (int id : ToolbarButtons()) {
        if (id == 0) {
            toolBar_->addSeparator();
            continue;
        }
        QAction* action = ActionFor(id);
        action->setIcon(ToolbarIcon(id));
        action->setIconVisibleInMenu(false);  // the pictures belong to the toolbar only
        toolBar_->addAction(action);
        if (action->toolTip().isEmpty() || PromptOf(id).toolTip.empty()) {
            toolBar_->widgetForAction(action)->installEventFilter(noToolTip);
        }
    }
}

void CMainFrame::BuildStatusBar() {
    statusBar()->setObjectName(QString::number(ID_VIEW_STATUS_BAR));
    for (std::size_t k = 0; k < panes_.size(); ++k) {
        auto* pane = new QLabel(this);
        pane->setObjectName(QString::number(kPaneIds[k]));
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // At least its given width, and wide enough for its texts in the font it shows them in.
        int width = kPaneWidths[k];
        for (const QString& sample : kPaneSamples[k]) {
            pane->setText(sample);
            width = std::max(width, pane->sizeHint().width());
        }
        pane->clear();
        pane->setFixedWidth(width);
        statusBar()->addPermanentWidget(pane);
        panes_[k] = pane;
    }
}

void CMainFrame::BindAccelerators() {
    std::map<int, QList<QKeySequence>> keys;
    for (const Accelerator& a : Accelerators()) keys[a.id].append(QKeySequence(QString::fromLatin1(a.keys)));
    for (const auto& [id, sequences] : keys) {
        QAction* action = ActionFor(id);
        action->setShortcuts(sequences);
        action->setShortcutContext(Qt::WindowShortcut);
    }
}

bool CMainFrame::RunCommand(int id) {
    const bool ran = router_->Run(id);
    UpdateCommandUi();
    return ran;
}

void CMainFrame::UpdateCommandUi() {
    for (const auto& [id, action] : actions_) {
        const CommandState state = router_->StateOf(id);
        action->setEnabled(state.enabled);
        if (state.checked) action->setCheckable(true);
        if (action->isCheckable()) action->setChecked(state.checked);
    }
    for (QAction* recent : recentActions_) {
        if (recent->isEnabled() == document_.CalculationRunning()) recent->setEnabled(!document_.CalculationRunning());
    }
    // The undo and redo items name the step they take back or again ("恢复：移动矩形").
    for (const auto& [id, prompt] : {std::pair{ID_EDIT_UNDO, document_.UndoPrompt()},
                                     std::pair{ID_EDIT_REDO, document_.RedoPrompt()}}) {
        QAction* action = Action(id);
        const QString tip = prompt.empty() ? FromUtf8(PromptOf(id).status) : FromUtf8(prompt);
        if (action && action->statusTip() != tip) action->setStatusTip(tip);
    }
    const std::string& path = document_.PathName();
    const QString name = path.empty() ? QStringLiteral("无标题") : QFileInfo(QString::fromStdString(path)).fileName();
    // The placeholder shows the platform's unsaved-changes marker while the document is modified.
    // Both are written only when they change: each write goes to the window system, whose
    // answer wakes the event loop, which would come back here at once.
    const QString title = name + QStringLiteral("[*] - Korvi");
    if (title != shownTitle_) {
        shownTitle_ = title;
        setWindowTitle(title);
    }
    const bool modified = document_.IsModified();
    if (modified != isWindowModified()) setWindowModified(modified);
}

void CMainFrame::SetRecentFiles(const QStringList& files, std::function<void(const QString&)> open) {
    QMenu* fileMenu = qobject_cast<QMenu*>(recentPlace_->parent());
    for (QAction* a : recentActions_) {
        fileMenu->removeAction(a);
        a->deleteLater();
    }
    recentActions_.clear();
    recentPlace_->setVisible(files.isEmpty());
    for (int k = 0; k < files.size(); ++k) {
        const QString file = files[k];
        QString shown = QDir::toNativeSeparators(file);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(k + 1).arg(shown), fileMenu);
        action->setData(ID_FILE_MRU_FILE1 + k);
        action->setStatusTip(QStringLiteral("打开 %1").arg(file));
        connect(action, &QAction::triggered, this, [open, file] { open(file); });
        fileMenu->insertAction(recentPlace_, action);
        recentActions_.append(action);
    }
}

void CMainFrame::PrintPage(QPrinter& printer) { PrintViewPage(View(), printer, viewWidget_->Text(), ui_); }

void CMainFrame::ShowMaximised() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
    showMaximized();
    activateWindow();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (calculation_->Running()) {
        // The window closes once the calculation has stopped and handed its copy back.
        event->ignore();
        const auto answer = QMessageBox::question(this, QStringLiteral("Korvi"), QStringLiteral("温度场正在计算，要取消计算吗？"));
        if (answer == QMessageBox::Yes) {
            calculation_->Cancel();
            calculation_->WhenEnded([this] { QTimer::singleShot(0, this, [this] { close(); }); });
        }
        return;
    }
    // Nothing closes under a running command (a modal dialog).
    if (router_->Busy() || (closeCheck_ && !closeCheck_())) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace korvi

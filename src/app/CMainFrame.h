#pragma once

#include <QMainWindow>
#include <QPrinter>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "app/CalculationRun.h"
#include "app/CommandRouter.h"
#include "app/FileCommands.h"
#include "app/KorviViewWidget.h"
#include "app/QtUiServices.h"
#include "app/ReportCommand.h"

class QLabel;
class QMenu;
class QToolBar;

namespace korvi {

struct MenuPopup;
class CMainFrame;
/// A command the shell handles.
using ShellCommand = CommandRow<CMainFrame>;

/// The main window: the menu, the toolbar and the status bar around the view, and the shell's
/// own commands (files, printing, the bars, About and Exit). Every item carries its command
/// id; the router decides what runs and what is enabled and checked, and the items follow
/// those rules whenever the program is idle.
class CMainFrame : public QMainWindow {
public:
    CMainFrame(QtUiServices& ui, ViewGeometry& geometry, CKorviDoc& document);
    ~CMainFrame() override;

    /// Every command the shell handles, with its handler and its rule.
    static std::span<const ShellCommand> Commands();

    KorviViewWidget& ViewWidget() { return *viewWidget_; }
    CKorviView& View() { return viewWidget_->View(); }
    CommandRouter& Router() { return *router_; }
    CalculationRun& Calculation() { return *calculation_; }
    FileCommands& Files() { return *files_; }
    ReportCommand& Report() { return *report_; }
    QToolBar* ToolBar() const { return toolBar_; }
    /// Status panes 1 to 3 (index 0 to 2).
    QLabel* Pane(int index) const { return panes_.at(static_cast<std::size_t>(index)); }

    /// The item of a command (menu, toolbar and accelerators share it); nullptr for none.
    QAction* Action(int id) const;

    /// Runs a command as its menu item would.
    bool RunCommand(int id);

    /// Brings the enabled and checked state of every item, and the title, up to date.
    void UpdateCommandUi();

    /// Shows the recent files in the File menu; choosing one calls open.
    void SetRecentFiles(const QStringList& files, std::function<void(const QString&)> open);

    /// Asked before the window closes; false keeps it open.
    void SetCloseCheck(std::function<bool()> check) { closeCheck_ = std::move(check); }

    /// Prints the view's picture as one page on an already set-up printer.
    void PrintPage(QPrinter& printer);

    /// Fills the screen's available area: the window is maximised, also where no window
    /// manager does it.
    void ShowMaximised();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* ActionFor(int id);
    void BuildMenu();
    void FillMenu(QMenu* menu, const MenuPopup& popup);
    void BuildToolBar();
    void BuildStatusBar();
    void BindAccelerators();

    // The shell's commands.
    void OnFileNew() { files_->OnFileNew(); }
    void OnFileOpen() { files_->OnFileOpen(); }
    void OnFileSave() { files_->OnFileSave(); }
    void OnFileSaveAs() { files_->OnFileSaveAs(); }
    void OnPrint();
    void OnPrintPreview();
    void OnPrintSetup();
    void OnFileReport();
    CommandState OnUpdateFileReport() const;
    void OnAppAbout();
    void OnAppExit();
    void OnViewToolBar();
    CommandState OnUpdateViewToolBar() const;
    void OnViewStatusBar();
    CommandState OnUpdateViewStatusBar() const;
    /// New, open and save wait while a calculation runs on a copy of the section.
    CommandState OnUpdateSectionFile() const;

    QtUiServices& ui_;
    CKorviDoc& document_;
    KorviViewWidget* viewWidget_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<ReportCommand> report_;
    std::unique_ptr<CommandRouter> router_;
    std::unique_ptr<CalculationRun> calculation_;
    std::map<int, QAction*> actions_;
    QToolBar* toolBar_ = nullptr;
    std::array<QLabel*, 3> panes_{};
    QAction* recentPlace_ = nullptr;  // the greyed "Recent File" entry
    QList<QAction*> recentActions_;
    QPrinter printer_{QPrinter::HighResolution};
    std::function<bool()> closeCheck_;
    QString shownTitle_;  // the title last given to the window, with its placeholder
};

}  // namespace korvi

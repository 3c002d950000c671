#pragma once

#include <QMainWindow>
#include <QPrinter>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "app/CommandRouter.h"
#include "app/KorviViewWidget.h"
#include "app/QtUiServices.h"

class QLabel;
class QMenu;
class QToolBar;

namespace korvi {

struct MenuPopup;

/// The main window: the menu, the toolbar and the status bar around the view. Every item
/// carries its command id; the router decides what runs and what is enabled and checked, and
/// the items follow those rules whenever the program is idle.
class CMainFrame : public QMainWindow {
public:
    CMainFrame(QtUiServices& ui, ViewGeometry& geometry, CKorviDoc& document);
    ~CMainFrame() override;

    KorviViewWidget& ViewWidget() { return *viewWidget_; }
    CKorviView& View() { return viewWidget_->View(); }
    CommandRouter& Router() { return *router_; }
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
    QAction* ActionFor(int id, const char* text);
    void BuildMenu();
    void FillMenu(QMenu* menu, const MenuPopup& popup);
    void BuildToolBar();
    void BuildStatusBar();
    void BindAccelerators();
    void AddOwnCommands();
    void OnPrint();
    void OnPrintPreview();
    void OnPrintSetup();

    QtUiServices& ui_;
    CKorviDoc& document_;
    KorviViewWidget* viewWidget_;
    std::unique_ptr<CommandRouter> router_;
    std::map<int, QAction*> actions_;
    QToolBar* toolBar_ = nullptr;
    std::array<QLabel*, 3> panes_{};
    QAction* recentPlace_ = nullptr;  // the greyed "Recent File" entry
    QList<QAction*> recentActions_;
    QPrinter printer_{QPrinter::HighResolution};
    std::function<bool()> closeCheck_;
};

}  // namespace korvi

// The shell's own commands, one row each: the files, printing, the report, the toolbar and status bar,
// About and Exit.

#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "app/CAboutDlg.h"
#include "app/CMainFrame.h"
#include "app/ShellCommandIds.h"

namespace korvi {

// Each row ties a command id to its handler and, where there is one, to the rule giving its
// enabled and checked state; nullptr means the row brings no rule. The table is static because the
// returned span only points into it.
std::span<const ShellCommand> CMainFrame::Commands() {
    static const ShellCommand commands[] = {
        {ID_FILE_NEW, &CMainFrame::OnFileNew, &CMainFrame::OnUpdateSectionFile},
        {ID_FILE_OPEN, &CMainFrame::OnFileOpen, &CMainFrame::OnUpdateSectionFile},
        {ID_FILE_SAVE, &CMainFrame::OnFileSave, &CMainFrame::OnUpdateSectionFile},
        {ID_FILE_SAVE_AS, &CMainFrame::OnFileSaveAs, &CMainFrame::OnUpdateSectionFile},
        {ID_FILE_PRINT, &CMainFrame::OnPrint, nullptr},
        {ID_FILE_PRINT_PREVIEW, &CMainFrame::OnPrintPreview, nullptr},
        {ID_FILE_PRINT_SETUP, &CMainFrame::OnPrintSetup, nullptr},
        {ID_FILE_REPORT, &CMainFrame::OnFileReport, &CMainFrame::OnUpdateFileReport},
        {ID_APP_ABOUT, &CMainFrame::OnAppAbout, nullptr},
        {ID_APP_EXIT, &CMainFrame::OnAppExit, nullptr},
        {ID_VIEW_TOOLBAR, &CMainFrame::OnViewToolBar, &CMainFrame::OnUpdateViewToolBar},
        {ID_VIEW_STATUS_BAR, &CMainFrame::OnViewStatusBar, &CMainFrame::OnUpdateViewStatusBar},
    };
    return commands;
}

void CMainFrame::OnPrint() {
    // False ends the command before anything is drawn. printer_ is shared with the preview and the
    // page setup, so settings made in one dialog carry over to the others.
    if (!View().OnPreparePrinting()) return;
    PrintPage(printer_);
}

void CMainFrame::OnPrintPreview() {
    QPrintPreviewDialog preview(&printer_, this);
    // The preview asks for the page again when it must rebuild it, for example after a change of
    // orientation, and passes the printer to paint on.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) { PrintPage(*printer); });
    preview.exec();
}

void CMainFrame::OnPrintSetup() {
    QPageSetupDialog dialog(&printer_, this);
    dialog.exec();
}

void CMainFrame::OnFileReport() {
    if (const int pages = report_->Run(); pages > 0)
        statusBar()->showMessage(QStringLiteral("计算报告已写出，共 %1 页").arg(pages), 10000);
}

CommandState CMainFrame::OnUpdateFileReport() const { return {report_->Enabled(), false}; }

void CMainFrame::OnAppAbout() {
    CAboutDlg about(this);
    about.exec();
}

// The close still passes through closeEvent, which can refuse it, for instance when SaveModified
// returns false.
void CMainFrame::OnAppExit() {
    // Closing waits until the command has returned: nothing closes under a running command.
    QTimer::singleShot(0, this, [this] { close(); });
}

void CMainFrame::OnViewToolBar() { toolBar_->setVisible(toolBar_->isHidden()); }

// isHidden tells the bar's own state; isVisible would also be false while the main window itself
// is not shown, and the tick would go out.
CommandState CMainFrame::OnUpdateViewToolBar() const { return {true, !toolBar_->isHidden()}; }

void CMainFrame::OnViewStatusBar() { statusBar()->setVisible(statusBar()->isHidden()); }

CommandState CMainFrame::OnUpdateViewStatusBar() const { return {true, !statusBar()->isHidden()}; }

CommandState CMainFrame::OnUpdateSectionFile() const { return {!document_.CalculationRunning(), false}; }

}  // namespace korvi

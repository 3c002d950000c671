/*
 * Turns a save-file name and the document's workspace into a PDF report. Run derives a suggested
 * name, gets the final one through the replaceable askName callback, then passes workspace,
 * request and header to WriteReportFile. An empty name ends the run before the cursor changes or
 * anything is written.
 */
#include "app/ReportCommand.h"

#include <QFileDialog>
#include <QFileInfo>

#include "qtgui/ReportFile.h"

namespace korvi {

ReportCommand::ReportCommand(CKorviDoc& document, UiServices& ui, QWidget* parent) : document_(document), ui_(ui) {
    // The callback keeps the bare parent pointer, so a parent that is given must still exist
    // whenever the dialog is opened.
    askName = [parent](const QString& suggestion) {
        QFileDialog dialog(parent, QStringLiteral("计算报告"), suggestion, QStringLiteral("PDF 文件 (*.pdf)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                       : QString();
    };
}

int ReportCommand::Run() {
    const QFileInfo project(QString::fromStdString(document_.PathName()));
    const QString name = project.fileName().isEmpty() ? QStringLiteral("无标题") : project.fileName();
    // completeBaseName drops only the last suffix, so a project /a/wall.v2.dat suggests
    // /a/wall.v2.pdf.
    const QString suggestion = project.fileName().isEmpty()
                                   ? QStringLiteral("计算报告.pdf")
                                   : project.dir().filePath(project.completeBaseName() + QStringLiteral(".pdf"));
    const QString path = askName(suggestion);
    if (path.isEmpty()) return 0;
    ui_.SetCursor(CursorShape::Wait);
    const ReportHeader header{name.toStdString(), ReportProgram(), ReportDate()};
    // The calculation mesh's figures, with their estimated errors, while they belong to the section.
    ReportRequest request;
    // Copied into the request before the writer runs, because the writer receives only the
    // workspace and not the document.
    request.AutomaticSolved = document_.AutomaticResult();
    const ReportFileResult written =
        WriteReportFile(document_.Workspace(), request, header, path.toStdString(), ReportFormat::Pdf);
    // Restored before the result is examined, so the message box does not appear under the wait
    // cursor.
    ui_.SetCursor(CursorShape::Arrow);
    if (!written.Problem.empty()) {
        ui_.MessageBox("不能写出计算报告：" + written.Problem);
        return 0;
    }
    return written.Pages;
}

}  // namespace korvi

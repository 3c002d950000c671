/*
 * Runs the new, open, save and recent-file commands between the document, the view and the user.
 * Commands that would replace the document go through SaveModified first, and a false result stops
 * them there. Open and SaveTo then leave the reading or writing to the document and touch the
 * recent list only after it reports success. The dialogs are reached through the replaceable
 * callbacks in prompts_.
 */
#include "app/FileCommands.h"

#include <QFileDialog>
#include <QFileInfo>

namespace korvi {
namespace {

const QString kFilter = QStringLiteral("Korvi Files(*.kvd)");

}  // namespace

FileCommands::FileCommands(CKorviDoc& document, CKorviView& view, QWidget* parent)
    : document_(document), view_(view), parent_(parent) {
    prompts_.openName = [this] { return QFileDialog::getOpenFileName(parent_, QString(), QString(), kFilter); };
    // The default suffix has to be set on a dialog object; with it, a name typed as plan comes
    // back as plan.kvd.
    prompts_.saveName = [this](const QString& suggestion) {
        QFileDialog dialog(parent_, QString(), suggestion, kFilter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("kvd"));
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                       : QString();
    };
    prompts_.saveChanges = [this](const QString& title) {
        return QMessageBox::question(parent_, QStringLiteral("Korvi"), QStringLiteral("是否保存对 %1 的修改？").arg(title),
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    };
}

QString FileCommands::Title() const {
    const std::string& path = document_.PathName();
    return path.empty() ? QStringLiteral("无标题") : QFileInfo(QString::fromStdString(path)).fileName();
}

void FileCommands::OnFileNew() {
    if (!SaveModified()) return;
    if (document_.OnNewDocument()) view_.OnInitialUpdate();
}

void FileCommands::OnFileOpen() {
    const QString path = prompts_.openName();
    if (!path.isEmpty()) OpenFile(path);
}

bool FileCommands::OpenFile(const QString& path) { return SaveModified() && Open(path); }

void FileCommands::OpenRecent(const QString& path) {
    // A cancelled save question also returns here, so only a file that failed to open loses its
    // entry.
    if (!SaveModified() || Open(path)) return;
    recent_.Remove(path);
    if (recentChanged_) recentChanged_();
}

bool FileCommands::Open(const QString& path) {
    if (!document_.OnOpenDocument(path.toStdString())) return false;
    recent_.Add(path);
    if (recentChanged_) recentChanged_();
    // The view starts over only after the document has loaded; a failed open returns before this.
    view_.OnInitialUpdate();
    return true;
}

bool FileCommands::OnFileSave() {
    if (document_.PathName().empty()) return OnFileSaveAs();
    return SaveTo(QString::fromStdString(document_.PathName()));
}

bool FileCommands::OnFileSaveAs() {
    const QString suggestion = document_.PathName().empty() ? QString() : QString::fromStdString(document_.PathName());
    const QString path = prompts_.saveName(suggestion);
    return !path.isEmpty() && SaveTo(path);
}

bool FileCommands::SaveTo(const QString& path) {
    if (!document_.OnSaveDocument(path.toStdString())) return false;
    recent_.Add(path);
    if (recentChanged_) recentChanged_();
    return true;
}

bool FileCommands::SaveModified() {
    if (!document_.IsModified()) return true;
    switch (prompts_.saveChanges(Title())) {
        // An untitled document goes on to Save As from here, so cancelling that name dialog also
        // returns false and stops the calling command.
        case QMessageBox::Yes: return OnFileSave();
        case QMessageBox::No: return true;
        default: return false;
    }
}

}  // namespace korvi

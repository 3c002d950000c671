#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

#include "app/RecentFileList.h"
#include "document/CKorviDoc.h"
#include "view/CKorviView.h"

class QWidget;

namespace korvi {

/// What the file commands ask the user. Each defaults to Qt's dialogs; tests answer them.
struct FilePrompts {
    /// The project file to open; empty when cancelled.
    std::function<QString()> openName;
    /// The name to save under, starting from a suggestion; empty when cancelled.
    std::function<QString(const QString& suggestion)> saveName;
    /// Whether to save the modified document of that title: Yes, No or Cancel.
    std::function<QMessageBox::StandardButton(const QString& title)> saveChanges;
};

/// New, Open, Save, Save As and the recent files, with the question whether to save a modified
/// document first. The document reads and writes; this class asks for names and keeps the list.
class FileCommands {
public:
    FileCommands(CKorviDoc& document, CKorviView& view, QWidget* parent);

    FilePrompts& Prompts() { return prompts_; }
    RecentFileList& Recent() { return recent_; }
    /// Called whenever the recent-file list changes.
    void SetRecentChanged(std::function<void()> changed) { recentChanged_ = std::move(changed); }

    void OnFileNew();
    void OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    /// Opens a named file (command line, recent files); false when it was not opened.
    bool OpenFile(const QString& path);
    /// Opens a recent file; one that cannot be opened leaves the list.
    void OpenRecent(const QString& path);
    /// Asks whether to save a modified document and does so; false when the user cancelled or
    /// saving failed, and the step that asked must not go on.
    bool SaveModified();

private:
    /// Opens without asking about the current document.
    bool Open(const QString& path);
    bool SaveTo(const QString& path);
    QString Title() const;

    CKorviDoc& document_;
    CKorviView& view_;
    QWidget* parent_;
    FilePrompts prompts_;
    RecentFileList recent_;
    std::function<void()> recentChanged_;
};

}  // namespace korvi

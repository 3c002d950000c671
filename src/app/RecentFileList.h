#pragma once

#include <QStringList>

namespace korvi {

/// The most recently opened or saved project files, newest first, at most kRecentFileCount,
/// kept in the program's settings under "Recent File List" as File1, File2, ...
class RecentFileList {
public:
    void Load();
    /// Puts a file first (moving it up when it is listed already) and saves the list.
    void Add(const QString& path);
    /// Drops a file that could not be opened and saves the list.
    void Remove(const QString& path);
    const QStringList& Files() const { return files_; }

private:
    void Save() const;
    QStringList files_;
};

}  // namespace korvi

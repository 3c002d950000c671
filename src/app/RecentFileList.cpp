/*
 * Keeps the recent project files in memory and mirrors them in the settings. Load fills the list
 * once; Add and Remove change it and save at once.
 */
#include "app/RecentFileList.h"

#include <QFileInfo>
#include <QSettings>

#include "app/ShellCommandIds.h"

namespace korvi {
namespace {

const char* const kSection = "Recent File List";

// Keys count from 1 while the list counts from 0, so index 0 is "File1".
QString Key(int k) { return QStringLiteral("File%1").arg(k + 1); }

}  // namespace

void RecentFileList::Load() {
    QSettings settings;
    settings.beginGroup(QLatin1String(kSection));
    files_.clear();
    for (int k = 0; k < kRecentFileCount; ++k) {
        const QString file = settings.value(Key(k)).toString();
        if (!file.isEmpty()) files_.append(file);
    }
}

void RecentFileList::Add(const QString& path) {
    // Comparing absolute paths keeps one file from being listed twice under relative and full
    // names.
    const QString file = QFileInfo(path).absoluteFilePath();
    files_.removeAll(file);
    files_.prepend(file);
    while (files_.size() > kRecentFileCount) files_.removeLast();
    Save();
}

void RecentFileList::Remove(const QString& path) {
    files_.removeAll(QFileInfo(path).absoluteFilePath());
    Save();
}

void RecentFileList::Save() const {
    QSettings settings;
    settings.beginGroup(QLatin1String(kSection));
    for (int k = 0; k < kRecentFileCount; ++k) {
        if (k < files_.size()) {
            settings.setValue(Key(k), files_[k]);
        } else {
            // Clears keys left over from a longer list, which Load would otherwise bring back.
            settings.remove(Key(k));
        }
    }
}

}  // namespace korvi

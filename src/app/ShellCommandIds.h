#pragma once

namespace korvi {

/// Command identifiers of the shell's own menu items and toolbar buttons (file, edit, view and
/// help commands).
enum ShellCommandId : int {
    ID_HELP_MANUAL = 32846,
    ID_FILE_REPORT = 32950,  // the calculation report, a command of our own
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FILE1 = 57616,  // the recent files take 57616 .. 57619
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
};

/// How many recent files the File menu lists.
constexpr int kRecentFileCount = 4;

}  // namespace korvi

/*
 * Holds the toolbar's order and the keyboard shortcuts as two constant tables and hands them out
 * as spans. The tables carry only command ids; what a command does is decided elsewhere.
 */
#include "app/ToolbarResource.h"

#include "app/ShellCommandIds.h"
#include "document/CommandIds.h"
#include "view/ViewCommandIds.h"

namespace korvi {
namespace {

// The position in this list is the position on the toolbar. Because 0 marks a separator, no
// command with that id could be placed here.
constexpr int kButtons[] = {
    ID_FILE_NEW,   ID_FILE_OPEN,      ID_FILE_SAVE,      0,
    ID_EDIT_CUT,   ID_EDIT_COPY,      ID_EDIT_PASTE,     0,
    ID_FILE_PRINT, ID_APP_ABOUT,      ID_DRAW_RECT,      ID_MODIFY_RECT,
    ID_COPY_RECT,  ID_COPY_ROW,       ID_COPY_COLUMN,    ID_ZOOM_IN,
    ID_ZOOM_OUT,   ID_SHOW_MESH,      ID_BOUNDARY_LABELS, ID_COLOUR_MAP,
    ID_COLOUR_SCALE, ID_SCALE_BOUNDS, ID_LINEAR_TRANSMITTANCE, ID_DEW_POINT,
};

// One entry per key sequence, so a command with two sequences appears twice, as ID_EDIT_COPY does
// with Ctrl+C and Ctrl+Ins.
constexpr Accelerator kAccelerators[] = {
    {"Ctrl+C", ID_EDIT_COPY},      {"Ctrl+Ins", ID_EDIT_COPY},
    {"Ctrl+N", ID_FILE_NEW},       {"Ctrl+O", ID_FILE_OPEN},
    {"Ctrl+P", ID_FILE_PRINT},     {"Ctrl+S", ID_FILE_SAVE},
    {"Ctrl+V", ID_EDIT_PASTE},     {"Shift+Ins", ID_EDIT_PASTE},
    {"Ctrl+X", ID_EDIT_CUT},       {"Shift+Del", ID_EDIT_CUT},
    {"Ctrl+Z", ID_EDIT_UNDO},      {"Alt+Backspace", ID_EDIT_UNDO},
    {"F5", ID_CALCULATE},          {"F6", ID_NEXT_PANE},
    {"Shift+F6", ID_PREV_PANE},    {"F10", ID_COLOUR_MAP},
    {"F11", ID_DEW_POINT},
    {"Ctrl+Y", ID_EDIT_REDO},      {"Ctrl+Shift+Z", ID_EDIT_REDO},
    {"F9", ID_LINEAR_TRANSMITTANCE},  // as its menu item says
};

}  // namespace

// The span refers to the static table and stays valid for the whole run; its length follows the
// table.
std::span<const int> ToolbarButtons() { return kButtons; }

std::span<const Accelerator> Accelerators() { return kAccelerators; }

}  // namespace korvi

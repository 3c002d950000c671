/*
 * Holds the main menu as constant tables that name commands by their ids. MainMenu hands out the
 * bar, each popup on it refers to an array of entries, and an entry may point at a further popup,
 * which gives the nested menu under the help title. The tables run from the inside out, because a
 * popup has to be declared before an entry can take its address.
 */
#include "app/MenuResource.h"

#include "app/ShellCommandIds.h"
#include "document/CommandIds.h"
#include "view/ViewCommandIds.h"

namespace korvi {
namespace {

// The default members, id 0 and no popup, are exactly what IsSeparator tests, so a command with id
// 0 would read as a separator.
constexpr MenuEntry kSeparator{};

// The recent-file entry is the one marked grayed here.
constexpr MenuEntry kFileEntries[] = {
    {ID_FILE_NEW},
    {ID_FILE_OPEN},
    {ID_FILE_SAVE},
    {ID_FILE_SAVE_AS},
    kSeparator,
    {ID_FILE_PRINT},
    {ID_FILE_PRINT_PREVIEW},
    {ID_FILE_PRINT_SETUP},
    {ID_FILE_REPORT},
    kSeparator,
    {ID_FILE_MRU_FILE1, true},
    kSeparator,
    {ID_APP_EXIT},
};

constexpr MenuEntry kEditEntries[] = {
    {ID_EDIT_UNDO},
    {ID_EDIT_REDO},
    kSeparator,
    {ID_EDIT_CUT},
    {ID_EDIT_COPY},
    {ID_EDIT_PASTE},
};

constexpr MenuEntry kViewEntries[] = {
    {ID_VIEW_TOOLBAR},
    {ID_VIEW_STATUS_BAR},
};

constexpr MenuEntry kRectEntries[] = {
    {ID_DRAW_RECT},       kSeparator,
    {ID_MODIFY_RECT},     kSeparator,
    {ID_ZOOM_IN},         kSeparator,
    {ID_ZOOM_OUT},        kSeparator,
    {ID_BOUNDARY_LABELS}, kSeparator,
    {ID_SHOW_MESH},       kSeparator,
    {ID_CHANGE_MATERIAL}, kSeparator,
    {ID_MESH_TOTALS},     kSeparator,
    {ID_COPY_RECT},       kSeparator,
    {ID_MOVE_RECT},       kSeparator,
    {ID_COPY_ROW},        kSeparator,
    {ID_COPY_COLUMN},     kSeparator,
    {ID_FIND_RECT},       kSeparator,
    {ID_SET_INTERNAL_BOUNDARIES},
};

constexpr MenuEntry kPictureEntries[] = {
    {ID_PAN},  kSeparator,
    {ID_FLIP}, kSeparator,
    {ID_ROTATE},
};

constexpr MenuEntry kTemperatureEntries[] = {
    {ID_CALCULATE},     kSeparator,
    {ID_END_CONDITION}, kSeparator,
    {ID_SCALE_BOUNDS},  kSeparator,
    {ID_COLOUR_MAP},    kSeparator,
    {ID_COLOUR_SCALE},  kSeparator,
    {ID_DEW_POINT},     kSeparator,
    {ID_LINEAR_TRANSMITTANCE},
};

constexpr MenuEntry kMoreEntries[] = {
    {ID_POINT_OUTPUT},        kSeparator,            
    {ID_HEAT_FLOW_SUMMARY},   kSeparator, kSeparator,
    {ID_BOUNDARY_TEMP_CURVE}, kSeparator,            
    {ID_HEAT_FLOW_CURVE},     kSeparator,            
    {ID_ISOTHERMS},           kSeparator,            
    {ID_POINT_TEMP},          kSeparator,            
};

// Needs a name of its own because the help menu stores a pointer to it.
constexpr MenuPopup kMorePopup{"其它附属信息", kMoreEntries};

constexpr MenuEntry kHelpEntries[] = {
    {ID_APP_ABOUT},   kSeparator,
    {ID_HELP_MANUAL}, kSeparator,
    {0, false, &kMorePopup},  // enabled: its items follow their own rules
};

constexpr MenuPopup kMainMenu[] = {
    {"文件(&F)", kFileEntries},
    {"编辑(&E)", kEditEntries},
    {"查看(&V)", kViewEntries},
    {"矩形区域(&R)", kRectEntries},
    {"图形操作(&P)", kPictureEntries},
    {"温度计算分析(&T)", kTemperatureEntries},
    {"帮助(&H)", kHelpEntries},
};

}  // namespace

// The tables have static storage, so the span and the pointers inside it stay valid while the
// program runs.
std::span<const MenuPopup> MainMenu() { return kMainMenu; }

}  // namespace korvi

#include "app/MenuResource.h"

#include "app/ShellCommandIds.h"
#include "document/CommandIds.h"
#include "view/ViewCommandIds.h"

namespace korvi {
namespace {

constexpr MenuEntry kSeparator{};

constexpr MenuEntry kFileEntries[] = {
    {ID_FILE_NEW, "建立新文件\tCtrl+N"},
    {ID_FILE_OPEN, "打开旧文件\tCtrl+O"},
    {ID_FILE_SAVE, "保存文件\tCtrl+S"},
    {ID_FILE_SAVE_AS, "文件另存为"},
    kSeparator,
    {ID_FILE_PRINT, "打印\tCtrl+P"},
    {ID_FILE_PRINT_PREVIEW, "打印预览"},
    {ID_FILE_PRINT_SETUP, "打印设置"},
    kSeparator,
    {ID_FILE_MRU_FILE1, "Recent File", true},
    kSeparator,
    {ID_APP_EXIT, "退出"},
};

constexpr MenuEntry kEditEntries[] = {
    {ID_EDIT_UNDO, "恢复\tCtrl+Z"},
    kSeparator,
    {ID_EDIT_CUT, "删除\tCtrl+X"},
    {ID_EDIT_COPY, "复制\tCtrl+C"},
    {ID_EDIT_PASTE, "粘贴\tCtrl+V"},
};

constexpr MenuEntry kViewEntries[] = {
    {ID_VIEW_TOOLBAR, "显隐工具条"},
    {ID_VIEW_STATUS_BAR, "显隐状态条"},
};

constexpr MenuEntry kRectEntries[] = {
    {ID_DRAW_RECT, "画矩形"},       kSeparator, {ID_MODIFY_RECT, "修改矩形"},
    kSeparator,                     {ID_ZOOM_IN, "图形放大"},  kSeparator,
    {ID_ZOOM_OUT, "图形缩小"},      kSeparator, {ID_BOUNDARY_LABELS, "标注边界"},
    kSeparator,                     {ID_SHOW_MESH, "显示网格"}, kSeparator,
    {ID_CHANGE_MATERIAL, "更换材料"}, kSeparator, {ID_MESH_TOTALS, "网格总数"},
    kSeparator,                     {ID_COPY_RECT, "拷贝矩形"}, kSeparator,
    {ID_MOVE_RECT, "移动矩形"},     kSeparator, {ID_COPY_ROW, "拷贝一行矩形"},
    kSeparator,                     {ID_COPY_COLUMN, "拷贝一列矩形"}, kSeparator,
    {ID_FIND_RECT, "查找矩形"},            kSeparator, {ID_SET_INTERNAL_BOUNDARIES, "设定内部边界"},
};

constexpr MenuEntry kPictureEntries[] = {
    {ID_PAN, "图形平移"}, kSeparator, {ID_FLIP, "图形翻转"}, kSeparator, {ID_ROTATE, "图形旋转"},
};

constexpr MenuEntry kTemperatureEntries[] = {
    {ID_CALCULATE, "计算温度场\tF5"},
    kSeparator,
    {ID_END_CONDITION, "设定计算结束条件"},
    kSeparator,
    {ID_SCALE_BOUNDS, "温度颜色标尺的上下界"},
    kSeparator,
    {ID_COLOUR_MAP, "温度分布图象\tF10"},
    kSeparator,
    {ID_COLOUR_SCALE, "温度的颜色标尺"},
    kSeparator,
    {ID_DEW_POINT, "露点温度计算\tF11"},
    kSeparator,
    {ID_LINEAR_TRANSMITTANCE, "线传热系数计算\tF9"},
};

constexpr MenuEntry kMoreEntries[] = {
    {ID_POINT_OUTPUT, "输出逐点温度"},
    kSeparator,
    {ID_HEAT_FLOW_SUMMARY, "第三类边界热流总和"},
    kSeparator,
    kSeparator,
    {ID_BOUNDARY_TEMP_CURVE, "显示边界温度"},
    kSeparator,
    {ID_HEAT_FLOW_CURVE, "显示边界热流"},
    kSeparator,
    {ID_ISOTHERMS, "显示等温线"},
    kSeparator,
    {ID_POINT_TEMP, "显示任意点温度"},
    kSeparator,
};

constexpr MenuPopup kMorePopup{"其它附属信息", kMoreEntries};

constexpr MenuEntry kHelpEntries[] = {
    {ID_APP_ABOUT, "程序信息"},
    kSeparator,
    {ID_HELP_MANUAL, "使用手册"},
    kSeparator,
    {0, "其它附属信息", true, &kMorePopup},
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

std::span<const MenuPopup> MainMenu() { return kMainMenu; }

}  // namespace korvi

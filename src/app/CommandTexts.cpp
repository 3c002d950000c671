/*
 * Holds the menu texts and prompts of the commands in one constant table and looks them up by
 * command id. Both public functions go through TextsOf and turn a missing entry into empty texts,
 * so callers need not know whether a command is listed. The views they return point into string
 * literals and stay valid for the whole run of the program.
 */
#include "app/CommandTexts.h"

#include "app/ShellCommandIds.h"
#include "document/CommandIds.h"
#include "document/CommandTable.h"
#include "view/ViewCommandIds.h"

namespace korvi {
namespace {

/// The texts of one command, in the order of the menu.
struct CommandText {
    int id;
    const char* menu;              // the menu item
    // Stays null for an entry that gives only its id and menu text, such as ID_MOVE_RECT; PromptOf
    // tests for that before it makes a view of the pointer.
    const char* prompt = nullptr;  // status text, then after "\n" the tool tip
};

// A prompt carries its two texts in one literal, so a new entry needs the "\n" between them if its
// button is to have a tool tip. The accelerator after the tab is display text only; nothing here
// binds the key.
constexpr CommandText kTexts[] = {
    {ID_FILE_NEW, "建立新文件\tCtrl+N", "建立一个新文件\n建立一个新文件"},
    {ID_FILE_OPEN, "打开旧文件\tCtrl+O", "打开一个旧文件\n打开一个旧文件"},
    {ID_FILE_SAVE, "保存文件\tCtrl+S", "保存当前文件\n保存当前文件"},
    {ID_FILE_SAVE_AS, "文件另存为", "将当前文件存为另一个文件\n将当前文件存为另一个文件"},
    {ID_FILE_PRINT, "打印\tCtrl+P", "打印当前文件\n打印当前文件"},
    {ID_FILE_PRINT_PREVIEW, "打印预览", "预览打印效果\n预览打印效果"},
    {ID_FILE_PRINT_SETUP, "打印设置", "设置打印参数\n设置打印参数"},
    {ID_FILE_REPORT, "计算报告…", "把截面、材料、边界条件和计算结果写成 PDF 计算报告\n计算报告"},
    {ID_FILE_MRU_FILE1, "Recent File"},
    {ID_APP_EXIT, "退出", "关闭程序"},
    {ID_EDIT_UNDO, "恢复\tCtrl+Z", "放弃上一步的操作\n放弃上一步的操作"},
    {ID_EDIT_REDO, "重做\tCtrl+Y", "重做放弃的操作\n重做放弃的操作"},
    {ID_EDIT_CUT, "删除\tCtrl+X", "删除"},
    {ID_EDIT_COPY, "复制\tCtrl+C", "复制"},
    {ID_EDIT_PASTE, "粘贴\tCtrl+V", "粘贴"},
    {ID_VIEW_TOOLBAR, "显隐工具条", "显示或隐藏工具条\n显隐工具条"},
    {ID_VIEW_STATUS_BAR, "显隐状态条", "显示或隐藏状态条\n显隐状态条"},
    {ID_ZOOM_ALL, "全图显示\tCtrl+0", "以能容下整个截面的最大比例显示全图\n全图显示"},
    {ID_DRAW_RECT, "画矩形", "画一个矩形区域\n画一个矩形区域"},
    {ID_MODIFY_RECT, "修改矩形", "修改矩形区域的属性\n修改矩形的属性"},
    {ID_ZOOM_IN, "图形放大", "图形放大\n图形放大"},
    {ID_ZOOM_OUT, "图形缩小", "图形缩小\n图形缩小"},
    {ID_BOUNDARY_LABELS, "标注边界", "标注矩形区域的边界条件\n标注矩形的边界"},
    {ID_SHOW_MESH, "显示网格", "显示或隐藏矩形区域的网格\n显隐矩形的网格"},
    {ID_CHANGE_MATERIAL, "更换材料", "更换材料\n更换材料"},
    {ID_MESH_TOTALS, "网格总数", "统计矩形总数和网格总数\n显示矩形总数和网格总数"},
    {ID_COPY_RECT, "拷贝矩形", "拷贝一个矩形\n拷贝一个矩形区域"},
    {ID_MOVE_RECT, "移动矩形"},
    {ID_COPY_ROW, "拷贝一行矩形", "拷贝一行矩形\n靠背一行矩形区域"},
    {ID_COPY_COLUMN, "拷贝一列矩形", "拷贝一列矩形\n拷贝一列矩形区域"},
    {ID_FIND_RECT, "查找矩形", "查找某个矩形\n查找某个矩形"},
    {ID_SET_INTERNAL_BOUNDARIES, "设定内部边界", "设定各矩形相交的内部边界\n设定各矩形相交的内部边界"},
    {ID_PAN, "图形平移", "上下左右移动图形\n上下左右移动图形"},
    {ID_FLIP, "图形翻转", "水平或垂直翻转图形\n水平、垂直翻转图形"},
    {ID_ROTATE, "图形旋转", "图形顺时针旋转90度\n图形顺时针旋转90度"},
    {ID_CALCULATE, "计算温度场\tF5", "计算温度场\n计算温度场"},
    {ID_END_CONDITION, "设定计算结束条件", "设定计算结束条件\n设定计算结束条件"},
    {ID_SCALE_BOUNDS, "温度颜色标尺的上下界", "设定温度颜色标尺的上下界\n设定上下界"},
    {ID_COLOUR_MAP, "温度分布图象\tF10", "用颜色显示温度分布\n用颜色显示温度分布"},
    {ID_COLOUR_SCALE, "温度的颜色标尺", "显隐温度的颜色标尺\n显隐温度的颜色标尺"},
    {ID_DEW_POINT, "露点温度计算\tF11", "计算露点温度并显示温度低于露点的区域\n计算露点温度并显示温度低于露点的区域"},
    {ID_LINEAR_TRANSMITTANCE, "线传热系数计算\tF9", "热桥线性传热系数"},
    {ID_POINT_OUTPUT, "输出逐点温度"},
    {ID_HEAT_FLOW_SUMMARY, "第三类边界热流总和"},
    {ID_BOUNDARY_TEMP_CURVE, "显示边界温度", "显示边界温度曲线\n显示边界温度曲线"},
    {ID_HEAT_FLOW_CURVE, "显示边界热流", "显示第三类边界的热流曲线\n显示第三类边界的热流曲线"},
    {ID_ISOTHERMS, "显示等温线", "显示等温线\n显示等温线"},
    {ID_POINT_TEMP, "显示任意点温度", "显示鼠标所在点的温度\n移动鼠标显示鼠标所在点的温度"},
    {ID_APP_ABOUT, "程序信息", "显示程序的信息\n显示程序的信息"},
    {ID_HELP_MANUAL, "使用手册"},
};

// Null when the id has no entry; both callers test for it.
const CommandText* TextsOf(int id) { return FindCommand<CommandText>(kTexts, id); }

}  // namespace

std::string_view MenuTextOf(int id) {
    const CommandText* texts = TextsOf(id);
    return texts ? texts->menu : std::string_view();
}

CommandPrompt PromptOf(int id) {
    const CommandText* texts = TextsOf(id);
    // An unlisted command and one listed without a prompt give the same answer, two empty texts.
    if (!texts || !texts->prompt) return {};
    const std::string_view text = texts->prompt;
    const std::size_t newline = text.find('\n');
    // Without a newline the whole prompt is the status text and the tool tip stays empty, as for
    // ID_APP_EXIT.
    if (newline == std::string_view::npos) return {text, {}};
    // The newline belongs to neither part: ID_VIEW_TOOLBAR gives "显示或隐藏工具条" for the status bar and
    // "显隐工具条" for the tool tip.
    return {text.substr(0, newline), text.substr(newline + 1)};
}

}  // namespace korvi

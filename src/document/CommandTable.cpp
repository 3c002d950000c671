#include "document/CommandTable.h"

#include <algorithm>
#include <array>

#include "document/CommandIds.h"

namespace korvi {
namespace {

template <EditMode M>
bool InMode(const ProcessState& s, const TempField&) {
    return s.EditMode == M;
}

template <std::int32_t TempField::*Flag>
bool FlagSet(const ProcessState&, const TempField& w) {
    return w.*Flag != 0;
}

constexpr CheckRule kNever = nullptr;

const std::array<CommandInfo, 26> kCommands = {{
    {ID_DRAW_RECT, "画矩形", EnableRule::Always, InMode<EditMode::ModeDraw>},
    {ID_MODIFY_RECT, "修改矩形", EnableRule::WhenSlots, InMode<EditMode::ModeModify>},
    {ID_CALCULATE, "计算温度场\tF5", EnableRule::WhenSlots, kNever},
    {ID_POINT_TEMP, "显示任意点温度", EnableRule::WhenComputed, FlagSet<&TempField::ShowPointTemp>},
    {ID_COLOUR_MAP, "温度分布图象\tF10", EnableRule::WhenComputed, FlagSet<&TempField::ShowColourMap>},
    {ID_BOUNDARY_TEMP_CURVE, "显示边界温度", EnableRule::WhenComputed, FlagSet<&TempField::ShowBoundaryTempCurve>},
    {ID_COLOUR_SCALE, "温度的颜色标尺", EnableRule::WhenComputed, FlagSet<&TempField::ShowColourScale>},
    {ID_HEAT_FLOW_CURVE, "显示边界热流", EnableRule::WhenComputed, FlagSet<&TempField::ShowHeatFlowCurve>},
    {ID_BOUNDARY_LABELS, "标注边界", EnableRule::WhenSlots, FlagSet<&TempField::ShowBoundaryLabels>},
    {ID_SHOW_MESH, "显示网格", EnableRule::Always, FlagSet<&TempField::ShowMesh>},
    {ID_ISOTHERMS, "显示等温线", EnableRule::Always, kNever},
    {ID_END_CONDITION, "设定计算结束条件", EnableRule::Always, kNever},
    {ID_CHANGE_MATERIAL, "更换材料", EnableRule::WhenSlots, FlagSet<&TempField::ChangeMaterialMode>},
    {ID_PAN, "图形平移", EnableRule::WhenSlots, kNever},
    {ID_FLIP, "图形翻转", EnableRule::WhenSlots, kNever},
    {ID_ROTATE, "图形旋转", EnableRule::WhenSlots, kNever},
    {ID_SCALE_BOUNDS, "温度颜色标尺的上下界", EnableRule::WhenComputed, kNever},
    {ID_MESH_TOTALS, "网格总数", EnableRule::WhenSlots, kNever},
    {ID_COPY_RECT, "拷贝矩形", EnableRule::WhenSlots, InMode<EditMode::ModeCopy>},
    {ID_HEAT_FLOW_SUMMARY, "第三类边界热流总和", EnableRule::WhenComputed, kNever},
    {ID_MOVE_RECT, "移动矩形", EnableRule::WhenSlots, InMode<EditMode::ModeMove>},
    {ID_COPY_ROW, "拷贝一行矩形", EnableRule::WhenSlots, InMode<EditMode::ModeCopyRow>},
    {ID_COPY_COLUMN, "拷贝一列矩形", EnableRule::WhenSlots, InMode<EditMode::ModeCopyColumn>},
    {ID_LINEAR_TRANSMITTANCE, "线传热系数计算\tF9", EnableRule::WhenComputed, kNever},
    {ID_SET_INTERNAL_BOUNDARIES, "设定内部边界", EnableRule::WhenSlots, kNever},
    {ID_DEW_POINT, "露点温度计算\tF11", EnableRule::WhenComputed, kNever},
}};

}  // namespace

std::span<const CommandInfo> DocumentCommands() { return kCommands; }

const CommandInfo* FindDocumentCommand(int id) {
    const auto it = std::find_if(kCommands.begin(), kCommands.end(), [id](const CommandInfo& c) { return c.id == id; });
    return it == kCommands.end() ? nullptr : &*it;
}

CommandState EvaluateCommand(const CommandInfo& command, const ProcessState& state, const TempField& workspace) {
    CommandState result;
    switch (command.enable) {
        case EnableRule::Always: result.enabled = true; break;
        case EnableRule::WhenSlots: result.enabled = workspace.Rects.Count > 0; break;
        case EnableRule::WhenComputed: result.enabled = workspace.Computed == 1; break;
    }
    result.checked = command.checked != nullptr && command.checked(state, workspace);
    return result;
}

}  // namespace korvi

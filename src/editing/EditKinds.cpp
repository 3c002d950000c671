#include "editing/EditKinds.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace korvi {
namespace {

// Every edit marks the document modified and repaints; they differ in what they drop. Moving a
// rectangle and the attribute dialog drop the result and every display that shows it or the
// section's sides; drawing and a new material drop the result and its displays only, so that
// the mesh display and the labels stay on while the section grows. Copies and internal
// boundaries change the geometry and the sides as those do: a result kept past them would be
// shown for a section it no longer describes. A pan moves the result with the section.
constexpr EditKindRow kRows[] = {
    {EditKind::Draw, "画矩形", ResetRule::Result},
    {EditKind::Modify, "修改矩形", ResetRule::ResultAndSectionDisplays},
    {EditKind::Delete, "删除矩形", ResetRule::ResultAndSectionDisplays},
    {EditKind::Move, "移动矩形", ResetRule::ResultAndSectionDisplays},
    {EditKind::Copy, "拷贝矩形", ResetRule::Result},
    {EditKind::CopyRow, "拷贝一行矩形", ResetRule::Result},
    {EditKind::CopyColumn, "拷贝一列矩形", ResetRule::Result},
    {EditKind::Pan, "图形平移", ResetRule::MeshFollows},
    {EditKind::Flip, "图形翻转", ResetRule::Result},
    {EditKind::Rotate, "图形旋转", ResetRule::Result},
    {EditKind::ChangeMaterial, "更换材料", ResetRule::Result},
    {EditKind::InternalBoundaries, "设定内部边界", ResetRule::Result},
    {EditKind::Catalogue, "材料选择", ResetRule::None},
};

}  // namespace

const EditKindRow& EditKindRowOf(EditKind kind) {
    const auto* row =
        std::find_if(std::begin(kRows), std::end(kRows), [kind](const EditKindRow& r) { return r.Kind == kind; });
    assert(row != std::end(kRows));
    return *row;
}

}  // namespace korvi

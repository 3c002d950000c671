/*
 * Tries one rectangle's shift on a copy of the table and, once confirmed, remembers it in
 * ProcessState. OnOK does not move the rectangle; MoveRect does.
 */
#include "editing/CMoveDlg.h"

#include <cmath>

#include "editing/RectOverlap.h"
#include "editing/ShiftRange.h"
#include "platform/Format.h"

namespace korvi {

std::string CMoveDlg::Validate() const {
    if (!std::isfinite(m_X) || !std::isfinite(m_Y)) return "请输入一个有限的数。";
    if (!ShiftStaysInRange(table_.Item(slot_), m_X, m_Y)) return OutOfRangeMessage();
    // NewOverlapWith needs the positions before and after, so table_ stays unshifted.
    Rect after = table_;
    MoveRect(after.Item(slot_), m_X, m_Y);
    if (const int j = NewOverlapWith(table_, after, slot_); j >= 0) return Format("移动后第 %d 个矩形将与第 %d 个矩形有交叉，不能移动 ！", slot_, j);
    return {};
}

void MoveRect(RectItem& r, float dx, float dy) {
    r.X1 += dx;
    r.X2 += dx;
    r.Y1 += dy;
    r.Y2 += dy;
}

void CMoveDlg::OnOK() {
    state_.LastMoveX = m_X;
    state_.LastMoveY = m_Y;
}

}  // namespace korvi

#include "editing/CMoveDlg.h"

#include <cmath>

#include "editing/ShiftRange.h"

namespace korvi {

std::string CMoveDlg::Validate() const {
    if (!std::isfinite(m_X) || !std::isfinite(m_Y)) return "请输入一个有限的数。";
    if (!ShiftStaysInRange(table_.Item(slot_), m_X, m_Y)) return OutOfRangeMessage();
    return {};
}

void CMoveDlg::OnOK() {
    state_.LastMoveX = m_X;
    state_.LastMoveY = m_Y;
}

}  // namespace korvi

/*
 * Checks a shift of the whole section; the first live rectangle leaving the range refuses it.
 */
#include "editing/CPanDlg.h"

#include "editing/ShiftRange.h"

namespace korvi {

std::string CPanDlg::Validate() const {
    for (int i = 0; i < table_.Count; ++i) {
        if (table_.IsLive(i) && !ShiftStaysInRange(table_.Item(i), m_X, m_Y)) return OutOfRangeMessage();
    }
    return {};
}

}  // namespace korvi

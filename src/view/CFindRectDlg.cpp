/*
 * Parses the typed text twice: to refuse a slot outside the table, then to return the confirmed
 * one.
 */
#include "view/CFindRectDlg.h"

#include "platform/Format.h"
#include "platform/LeadingNumber.h"

namespace korvi {

std::string CFindRectDlg::Validate() const {
    const LeadingNumber n = ParseLeadingInteger(m_Number);
    if (n.status == NumberStatus::OutOfRange || n.value < 0 || n.value >= slotCount_) {
        return Format("没有这个矩形：矩形序号应在 0 到 %d 之间 ！", slotCount_ - 1);
    }
    return {};
}

// The cast to int loses nothing once Validate has bounded the value by slotCount_.
int CFindRectDlg::SlotNumber() const { return static_cast<int>(ParseLeadingInteger(m_Number).value); }

}  // namespace korvi

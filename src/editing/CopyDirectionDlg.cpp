/*
 * Preselects a button only when the remembered code fits this dialog, and answers Validate with an
 * error text until one is chosen.
 */
#include "editing/CopyDirectionDlg.h"

namespace korvi {

// The count is a parameter because the virtual Choices() does not reach the derived class while
// this base is being constructed.
CopyDirectionDlg::CopyDirectionDlg(ProcessState& state, int choiceCount)
    : m_Direction(state.LastCopyDir >= 0 && state.LastCopyDir < choiceCount ? state.LastCopyDir : -1),
      state_(state) {}

std::string CopyDirectionDlg::Validate() const {
    if (m_Direction < 0 || m_Direction >= static_cast<int>(Choices().size())) return "请选择复制的方向 ！";
    return {};
}

}  // namespace korvi

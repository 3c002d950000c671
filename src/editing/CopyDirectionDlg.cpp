#include "editing/CopyDirectionDlg.h"

namespace korvi {

CopyDirectionDlg::CopyDirectionDlg(Rect& table, int choiceCount)
    : m_Direction(table.LastCopyDir >= 0 && table.LastCopyDir < choiceCount ? table.LastCopyDir : -1),
      table_(table) {}

std::string CopyDirectionDlg::Validate() const {
    if (m_Direction < 0 || m_Direction >= static_cast<int>(Choices().size())) return "请选择复制的方向 ！";
    return {};
}

}  // namespace korvi

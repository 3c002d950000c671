#include "solver/CEndConditionDlg.h"

#include "platform/RangeCheck.h"

namespace korvi {

std::string CEndConditionDlg::Validate() const {
    std::string problem = CheckRange(m_Tolerance, kMinTolerance, kMaxTolerance);
    if (problem.empty()) problem = CheckRange(static_cast<long long>(m_MaxRepeat), kMinMaxRepeat, kMaxMaxRepeat);
    return problem;
}

void CEndConditionDlg::Load(const TempField& workspace) {
    m_Tolerance = workspace.Tolerance;
    m_MaxRepeat = workspace.MaxRepeat;
    m_DirectSolve = workspace.DirectSolve != 0;
}

void CEndConditionDlg::Store(TempField& workspace) const {
    workspace.Tolerance = m_Tolerance;
    workspace.MaxRepeat = m_MaxRepeat;
    workspace.DirectSolve = m_DirectSolve ? 1 : 0;
}

}  // namespace korvi

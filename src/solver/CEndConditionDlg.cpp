#include "solver/CEndConditionDlg.h"

#include "platform/RangeCheck.h"

namespace korvi {

std::string CEndConditionDlg::Validate() const {
    std::string problem = CheckRange(m_Tolerance, kMinTolerance, kMaxTolerance);
    if (problem.empty()) problem = CheckRange(static_cast<long long>(m_MaxRepeat), kMinMaxRepeat, kMaxMaxRepeat);
    return problem;
}

}  // namespace korvi

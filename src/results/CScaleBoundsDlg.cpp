#include "results/CScaleBoundsDlg.h"

#include "platform/RangeCheck.h"

namespace korvi {

std::string CScaleBoundsDlg::Validate() const {
    // Only the two bounds are checked: the side temperatures are shown for information, and a
    // section with a side beyond the range must not make the dialog impossible to confirm.
    for (float v : {m_High, m_Low}) {
        if (std::string problem = CheckRange(v, -kLimit, kLimit); !problem.empty()) return problem;
    }
    return {};
}

void CScaleBoundsDlg::Load(const TempField& workspace) {
    float highest = -1000.0f;
    float lowest = 1000.0f;
    const Rect& table = workspace.Rects;
    for (int i = 0; i < table.Count; ++i) {
        for (float t : table.Item(i).Temp) {
            if (t > highest) highest = t;  // a NaN from a file compares false and is passed over
            if (t < lowest) lowest = t;
        }
    }
    m_OutsideMax = highest;
    m_OutsideMin = lowest;
    m_High = workspace.ScaleHigh;
    m_Low = workspace.ScaleLow;
}

void CScaleBoundsDlg::Store(TempField& workspace) const {
    workspace.ScaleHigh = m_High;
    workspace.ScaleLow = m_Low;
    if (m_High < m_Low) {
        workspace.ScaleHigh = m_Low;
        workspace.ScaleLow = m_High;
    }
}

}  // namespace korvi

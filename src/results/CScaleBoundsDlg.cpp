#include "results/CScaleBoundsDlg.h"

#include <algorithm>
#include <cmath>

#include "model/BoundaryKind.h"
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
    bool found = false;
    const Rect& table = workspace.Rects;
    for (int i = 0; i < table.Count; ++i) {
        if (!table.IsLive(i)) continue;
        const RectItem& r = table.Item(i);
        for (int side = Left; side <= Top; ++side) {
            if (r.Kind[side] != FirstKind && r.Kind[side] != ThirdKind) continue;
            const float t = r.Temp[side];
            if (std::isnan(t)) continue;  // a NaN from a file is no temperature
            found = true;
            highest = std::max(highest, t);
            lowest = std::min(lowest, t);
        }
    }
    m_HasOutside = found;
    m_OutsideMax = found ? highest : 0.0f;
    m_OutsideMin = found ? lowest : 0.0f;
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

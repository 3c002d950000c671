/*
 * Checks the typed grid and turns it into numbers for the point table. Validate and Grid read the
 * texts through the same FieldValue, so Grid falls back to 0 only for a text that Validate
 * refuses.
 */
#include "view/CPointOutputDlg.h"

#include <cmath>

#include "platform/Format.h"
#include "platform/LeadingNumber.h"
#include "platform/RangeCheck.h"

namespace korvi {
namespace {

/// The leading number of a field as the table computes with it (single precision), or
/// nothing when it is too large for that.
std::optional<float> FieldValue(const std::string& text) {
    const LeadingNumber n = ParseLeadingNumber(text);
    if (n.status == NumberStatus::OutOfRange) return std::nullopt;
    const float v = static_cast<float>(n.value);
    // A number may parse well and still exceed the float range of about 3.4e38, as 1e39 does.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

void CPointOutputDlg::OnEditChange(int controlId) {
    // Corrects only the count being edited; the upper limits wait for Validate.
    if (controlId == kNxId && m_Nx < 1) m_Nx = 1;
    if (controlId == kNyId && m_Ny < 1) m_Ny = 1;
}

std::string CPointOutputDlg::Validate() const {
    const struct {
        const char* name;
        const std::string& text;
    } fields[] = {{"X0", m_X0}, {"DX", m_DX}, {"Y0", m_Y0}, {"DY", m_DY}};
    for (const auto& f : fields) {
        if (!FieldValue(f.text)) return Format("%s 的数值太大 ！", f.name);
    }
    for (int count : {m_Nx, m_Ny}) {
        if (std::string problem = CheckRange(static_cast<long long>(count), 1, kMaxGridPointsPerLine); !problem.empty())
            return problem;
    }
    // Multiplied as long long so that the product can't overflow int, and tested after the single
    // counts, whose message therefore comes first.
    if (static_cast<long long>(m_Nx) * m_Ny > kMaxGridPoints) {
        return Format("点数太多：Nx×Ny 不能超过 %lld ！", kMaxGridPoints);
    }
    return {};
}

PointGrid CPointOutputDlg::Grid() const {
    return {FieldValue(m_X0).value_or(0.0f), FieldValue(m_DX).value_or(0.0f), m_Nx,
            FieldValue(m_Y0).value_or(0.0f), FieldValue(m_DY).value_or(0.0f), m_Ny};
}

}  // namespace korvi

/*
 * Backs the dew-point dialog, from the choice of the two airs to the texts shown. FindDewPointAirs
 * picks the indoor and outdoor air from the section's third-kind sides, and Start loads them with
 * the starting humidity. Start and OnEditChange both end in Recalculate, which works from the
 * numeric members, not from the typed texts. DewPointInputProblem is the one range test, shared by
 * the calculation and by Validate, so results are blanked under the same condition that refuses
 * OK.
 */
#include "results/CDewPointDlg.h"

#include <cmath>
#include <limits>
#include <utility>

#include "model/BoundaryKind.h"
#include "platform/Format.h"
#include "platform/LeadingNumber.h"
#include "results/AutoMeshText.h"
#include "results/DewPoint.h"
#include "solver/RecordPlace.h"

namespace korvi {
namespace {

/// The leading number of a typed text as a float: 0 without one, ± infinity beyond the float
/// range (which then gives no dew point).
float TypedNumber(const std::string& text) {
    const LeadingNumber n = ParseLeadingNumber(text);
    if (n.status != NumberStatus::Found) return 0.0f;
    constexpr double kMax = std::numeric_limits<float>::max();
    // The limits are compared in double, before narrowing, because converting a double beyond the
    // float range is undefined behaviour.
    if (n.value > kMax) return std::numeric_limits<float>::infinity();
    if (n.value < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(n.value);
}

std::string DewPointText(float dewPoint, const char* format) {
    return std::isfinite(dewPoint) ? Format(format, static_cast<double>(dewPoint)) : std::string();
}

}  // namespace

// Both comparisons are strict, so among sides with equal extreme temperatures the first one met
// supplies the coefficient.
std::optional<DewPointAirs> FindDewPointAirs(const TempField& ws) {
    float smallest = 10000.0f, smallestAlpha = 0.0f;
    float largest = -10000.0f, largestAlpha = 0.0f;
    bool found = false;
    for (int k = 0; k < TableRecords(ws.Rects); ++k) {
        if (!ws.Rects.IsLive(k)) continue;
        const RectItem& r = ws.Rects.Item(k);
        for (int side = Left; side <= Top; ++side) {
            if (r.Kind[side] != ThirdKind) continue;
            found = true;
            if (r.Temp[side] < smallest) smallest = r.Temp[side], smallestAlpha = r.Alpha[side];
            if (r.Temp[side] > largest) largest = r.Temp[side], largestAlpha = r.Alpha[side];
        }
    }
    if (!found) return std::nullopt;
    // The side with the larger coefficient is taken to face the outdoor air.
    if (largestAlpha > smallestAlpha) return DewPointAirs{smallest, largest};
    // With 20 °C at 8 and −10 °C at 23, 8 > 23 is false, so indoor is 20 and outdoor −10.
    return DewPointAirs{largest, smallest};
}

std::string DewPointInputProblem(float indoor, float outdoor, float humidity) {
    // Written as a negated inside test so that NaN, which fails every comparison, counts as
    // outside.
    const auto outside = [](float v, float low, float high) { return !(v >= low && v <= high); };
    if (outside(humidity, kLeastHumidity, kMostHumidity)) {
        return Format("室内相对湿度 %g %% 不在 %g 到 %g %% 之间，不能计算露点温度！", static_cast<double>(humidity),
                      static_cast<double>(kLeastHumidity), static_cast<double>(kMostHumidity));
    }
    for (const auto& [value, name] : {std::pair{indoor, "室内"}, std::pair{outdoor, "室外"}}) {
        if (outside(value, kLowestAirTemp, kHighestAirTemp)) {
            return Format("%s空气温度 %g C 不在 %g 到 %g C 之间，不能计算露点温度！", name, static_cast<double>(value),
                          static_cast<double>(kLowestAirTemp), static_cast<double>(kHighestAirTemp));
        }
    }
    return {};
}

// All three inputs must be set before Recalculate, which range-checks them together.
void CDewPointDlg::Start(const DewPointAirs& airs) {
    m_OutdoorTemp = airs.Outdoor;
    m_OutdoorText = Format("%6.1f", static_cast<double>(airs.Outdoor));
    m_Pressure = kStandardPressure;
    m_PressureText = Format("%6.0f", static_cast<double>(m_Pressure));
    m_IndoorTemp = airs.Indoor;
    m_IndoorText = Format("%6.1f", static_cast<double>(m_IndoorTemp));
    m_Humidity = kStartHumidity;
    m_HumidityText = Format("%6.1f", static_cast<double>(m_Humidity));
    Recalculate();
    // Has to follow Recalculate, which has just written the same text with two decimals.
    m_DewPointText = DewPointText(m_DewPoint, "%6.1f");
}

void CDewPointDlg::Recalculate() {
    RecalculateDewPoint();
    // Comes after the dew point, which the mesh text takes as input and which may be NaN here.
    // m_Automatic is read again on each recalculation, so its target must outlive them.
    m_MeshText = m_UserMeshLine + (m_Automatic ? AutoMeshDewPointText(*m_Automatic, m_DewPoint) : "");
}

void CDewPointDlg::RecalculateDewPoint() {
    if (!DewPointInputProblem(m_IndoorTemp, m_OutdoorTemp, m_Humidity).empty()) {
        m_SatPressure = m_VapourPressure = std::numeric_limits<double>::quiet_NaN();
        m_DewPoint = std::numeric_limits<float>::quiet_NaN();
        // Every result is cleared, so no figure from earlier inputs stays beside a refused one.
        m_DewPointText.clear();
        m_Mould = {};
        m_MouldTempText.clear();
        m_RequiredFactorText.clear();
        m_SectionFactorText.clear();
        m_MouldVerdictText.clear();
        return;
    }
    m_SatPressure = SaturationPressure(m_IndoorTemp);
    // Humidity is in percent: 60 gives 0.6 of the saturation pressure.
    m_VapourPressure = static_cast<double>(m_Humidity) * 0.01 * m_SatPressure;
    m_DewPoint = DewPointTemp(m_VapourPressure);
    m_DewPointText = DewPointText(m_DewPoint, "%6.2f");
    const std::optional<double> factor = m_AtStandardRsi ? m_SectionFRsiAtStandardRsi : m_SectionFRsi;
    m_Mould = CheckMould(m_IndoorTemp, m_Humidity, m_OutdoorTemp, factor);
    const auto shown = [](double v, const char* format) { return std::isfinite(v) ? Format(format, v) : std::string(); };
    m_MouldTempText = shown(m_Mould.MouldTemp, "%6.2f");
    m_RequiredFactorText = shown(m_Mould.FRsiMin, "%6.4f");
    m_SectionFactorText = factor ? shown(*factor, "%6.4f") : std::string();
    // Passes has three states: no verdict gives an empty text, distinct from a failed check.
    m_MouldVerdictText = !m_Mould.Passes ? "" : *m_Mould.Passes ? "满足" : "有霉变危险";
}

std::string CDewPointDlg::Validate() const { return DewPointInputProblem(m_IndoorTemp, m_OutdoorTemp, m_Humidity); }

void CDewPointDlg::OnEditChange(int controlId) {
    if (controlId == kIndoorId) {
        m_IndoorTemp = TypedNumber(m_IndoorText);
    } else if (controlId == kHumidityId) {
        m_Humidity = TypedNumber(m_HumidityText);
    } else if (controlId != kStandardRsiId) {
        // The check box passes this test without parsing anything; m_AtStandardRsi must already
        // hold its new state.
        return;
    }
    Recalculate();
}

}  // namespace korvi

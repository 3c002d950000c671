/*
 * Checks a solved section for condensation and mould by finding its two airs, taking the inner
 * surface's figures between them and running the dew-point dialog's calculation on the result.
 * Without airs the check ends at once, with only the refusal set.
 */
#include "results/DewPointCheck.h"

#include <cmath>

namespace korvi {

std::optional<double> SectionFactor(const DewPointCheck& check) {
    // A section with one air has no temperature factor.
    if (!check.Surface || check.Airs.Indoor == check.Airs.Outdoor) return std::nullopt;
    return check.Surface->FRsi;
}

DewPointCheck CheckDewPoint(const TempField& ws, const IndoorConditions& conditions, std::optional<double> rsi) {
    DewPointCheck check;
    const std::optional<DewPointAirs> airs = FindDewPointAirs(ws);
    if (!airs) {
        check.Refusal = kNoIndoorAirMessage;
        return check;
    }
    check.Airs = *airs;
    if (rsi) {
        check.Rsi = rsi;
        SurfaceFactorAtRsi at = InnerSurfaceFactorAtRsi(ws, airs->Indoor, airs->Outdoor, *rsi);
        check.RsiProblem = at.Problem;
        check.Surface = at.Factor;
    } else {
        check.Surface = InnerSurfaceFactor(ws, airs->Indoor, airs->Outdoor);
    }

    // The dialog's own calculation, for the conditions asked.
    CDewPointDlg d;
    // SectionFactor reads check.Airs and check.Surface, so both must be filled by now.
    d.m_SectionFRsi = SectionFactor(check);
    d.Start(*airs);
    // Without a requested temperature the dialog keeps the one it has after Start.
    if (conditions.Indoor) d.m_IndoorTemp = *conditions.Indoor;
    d.m_Humidity = conditions.Humidity;
    d.Recalculate();
    check.Indoor = d.m_IndoorTemp;
    check.Humidity = d.m_Humidity;
    check.Pressure = d.m_Pressure;
    check.SaturationPressure = d.m_SatPressure;
    check.VapourPressure = d.m_VapourPressure;
    check.DewPoint = d.m_DewPoint;
    check.DewPointText = d.m_DewPointText;
    // Tested after the copying above, so a refused check still carries its pressures and dew
    // point, while Mould and CondensationFree keep their defaults.
    check.Refusal = DewPointInputProblem(d.m_IndoorTemp, d.m_OutdoorTemp, d.m_Humidity);
    if (!check.Refusal.empty()) return check;
    check.Mould = d.m_Mould;
    // The comparison is strict: a lowest surface temperature equal to the dew point counts as
    // condensation.
    if (check.Surface && std::isfinite(check.DewPoint))
        check.CondensationFree = check.Surface->Lowest.Value > static_cast<double>(check.DewPoint);
    return check;
}

}  // namespace korvi

#include "results/DewPointCheck.h"

namespace korvi {

DewPointCheck CheckDewPoint(const TempField& ws, const IndoorConditions& conditions) {
    DewPointCheck check;
    const std::optional<DewPointAirs> airs = FindDewPointAirs(ws);
    if (!airs) {
        check.Refusal = kNoIndoorAirMessage;
        return check;
    }
    CDewPointDlg d;
    d.Start(*airs);
    if (conditions.Indoor) d.m_IndoorTemp = *conditions.Indoor;
    d.m_Humidity = conditions.Humidity;
    d.Recalculate();
    check.Airs = *airs;
    check.Indoor = d.m_IndoorTemp;
    check.Humidity = d.m_Humidity;
    check.Pressure = d.m_Pressure;
    check.SaturationPressure = d.m_SatPressure;
    check.VapourPressure = d.m_VapourPressure;
    check.DewPoint = d.m_DewPoint;
    check.DewPointText = d.m_DewPointText;
    check.Refusal = DewPointInputProblem(d.m_IndoorTemp, d.m_OutdoorTemp, d.m_Humidity);
    return check;
}

}  // namespace korvi

#pragma once

#include <optional>
#include <string>

#include "results/CDewPointDlg.h"
#include "results/MouldCheck.h"
#include "results/SurfaceFactor.h"
#include "solver/TempField.h"

namespace korvi {

/// The indoor conditions a dew-point check is made for: the indoor air temperature (by
/// default the one found on the section's sides) and the relative humidity in percent.
struct IndoorConditions {
    std::optional<float> Indoor;
    float Humidity = CDewPointDlg::kStartHumidity;
};

/// The dew-point check of a solved section, as the dew-point dialog computes it.
struct DewPointCheck {
    /// Why no dew point is given: the section has no indoor air (kNoIndoorAirMessage), or an
    /// input lies outside the formulas' range (DewPointInputProblem); else empty.
    std::string Refusal;
    DewPointAirs Airs;    // indoor and outdoor air found on the third-kind sides
    float Indoor = 0;     // the indoor air checked, °C
    float Humidity = 0;   // %
    float Pressure = 0;   // Pa, for information
    double SaturationPressure = 0, VapourPressure = 0;  // Pa
    float DewPoint = 0;          // °C, NaN when the inputs give none
    std::string DewPointText;    // as the dialog shows it, empty without a dew point

    /// θsi,min and fRsi on the sides at the indoor air found (over the outdoor one), as solved
    /// or, where a surface resistance is asked for, at that resistance.
    std::optional<SurfaceFactor> Surface;
    std::optional<double> Rsi;  // the resistance Surface is at, m*m*K/W; nothing: as solved
    std::string RsiProblem;     // why the copy at Rsi could not be calculated, else empty
    /// ISO 13788's mould check of Surface for the indoor air checked.
    MouldCheck Mould;
    /// θsi,min stays above the dew point: no condensation; nothing without both.
    std::optional<bool> CondensationFree;
};

/// The message shown for a section without a third-kind side.
inline constexpr const char* kNoIndoorAirMessage = "断面没有第三类边界，无法确定室内外空气温度，不能计算露点温度！";

/// The section's temperature factor the mould check judges: fRsi of the check's surface, or
/// nothing without one or with one air only.
std::optional<double> SectionFactor(const DewPointCheck& check);

/// The dew-point and mould checks of a section for the given conditions, the surface at
/// resistance rsi where one is given (a copy is solved).
DewPointCheck CheckDewPoint(const TempField& solved, const IndoorConditions& conditions,
                            std::optional<double> rsi = std::nullopt);

}  // namespace korvi

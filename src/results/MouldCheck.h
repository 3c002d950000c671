#pragma once

#include <optional>

namespace korvi {

// The surface checks of ISO 13788 (Section 5): a surface grows mould where its relative
// humidity stays at 80 % or more, and it condenses at 100 %. With the indoor vapour pressure
// p_i = φ_i·p_sat(θ_i), the lowest surface temperature that keeps the surface below 80 % is
// the one whose saturation pressure is p_i / 0.8; over the outdoor temperature θe it asks for
// a temperature factor fRsi,min = (θsi,mould − θe) / (θi − θe), which the section's own
// fRsi must reach.

/// The saturation vapour pressure of ISO 13788 in Pa at θ °C: 610.5·e^(17.269·θ/(237.3 + θ))
/// from 0 °C up, 610.5·e^(21.875·θ/(265.5 + θ)) below.
double Iso13788SaturationPressure(double theta);

/// The temperature in °C whose ISO 13788 saturation pressure is p Pa (the inverse of the
/// above); NaN for a pressure that is not positive.
double Iso13788SaturationTemperature(double p);

/// The inner surface resistance ISO 13788 judges mould and condensation at, m*m*K/W.
inline constexpr double kIso13788InnerResistance = 0.25;

/// The relative humidity at the surface that the mould criterion allows.
inline constexpr double kMouldSurfaceHumidity = 0.8;

/// The mould check of a surface for the indoor and outdoor air and humidity given.
struct MouldCheck {
    double VapourPressure = 0;  // indoor p_i, Pa
    double MouldTemp = 0;       // θsi,mould, °C: the surface at 80 % relative humidity
    double FRsiMin = 0;         // (θsi,mould − θe) / (θi − θe); NaN when θi = θe
    std::optional<double> FRsi;  // the section's temperature factor, when it has one
    /// fRsi ≥ fRsi,min: the surface stays below 80 %; nothing without both factors.
    std::optional<bool> Passes;
};

/// The mould check for indoor θi at φ % humidity, outdoor θe, and the section's fRsi.
MouldCheck CheckMould(double indoor, double humidityPercent, double outdoor, std::optional<double> fRsi);

}  // namespace korvi

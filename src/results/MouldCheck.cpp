/*
 * Turns indoor air and humidity into the temperature factor a surface needs against mould.
 * CheckMould runs the saturation curve forwards for the vapour pressure, then backwards at that
 * pressure divided by 0.8; both directions share the constants below, so they stay inverses.
 */
#include "results/MouldCheck.h"

#include <cmath>
#include <limits>

namespace korvi {
namespace {

constexpr double kP0 = 610.5;  // Pa at 0 °C
constexpr double kWaterA = 17.269, kWaterB = 237.3;
constexpr double kIceA = 21.875, kIceB = 265.5;

}  // namespace

double Iso13788SaturationPressure(double theta) {
    if (theta >= 0.0) return kP0 * std::exp(kWaterA * theta / (kWaterB + theta));
    return kP0 * std::exp(kIceA * theta / (kIceB + theta));
}

double Iso13788SaturationTemperature(double p) {
    if (!(p > 0.0)) return std::numeric_limits<double>::quiet_NaN();
    const double x = std::log(p / kP0);
    // At and above 610.5 Pa the surface is at 0 °C or warmer: the formula over water.
    if (x >= 0.0) return kWaterB * x / (kWaterA - x);
    return kIceB * x / (kIceA - x);
}

// For 20 °C, 50 % and −5 °C outdoors: about 1168 Pa, 12.6 °C at the surface and a required factor
// near 0.70.
MouldCheck CheckMould(double indoor, double humidityPercent, double outdoor, std::optional<double> fRsi) {
    MouldCheck m;
    m.VapourPressure = humidityPercent * 0.01 * Iso13788SaturationPressure(indoor);
    m.MouldTemp = Iso13788SaturationTemperature(m.VapourPressure / kMouldSurfaceHumidity);
    m.FRsiMin = indoor == outdoor ? std::numeric_limits<double>::quiet_NaN() : (m.MouldTemp - outdoor) / (indoor - outdoor);
    m.FRsi = fRsi;
    // A NaN requirement, from equal airs or zero humidity, leaves Passes empty.
    if (fRsi && std::isfinite(m.FRsiMin)) m.Passes = *fRsi >= m.FRsiMin;
    return m;
}

}  // namespace korvi

/*
 * Turns an air temperature into a saturation vapour pressure, and a vapour pressure back into a
 * dew point; the two are separate fits, so a round trip comes back only approximately.
 */
#include "results/DewPoint.h"

#include <cmath>
#include <limits>

namespace korvi {

double SaturationPressure(float t) {
    const double T = static_cast<double>(t) + 273.15;
    double lnPws;
    if (t < 0.0f) {
        constexpr double C1 = -5674.5359, C2 = 6.3925247, C3 = -0.009677843, C4 = 0.00000062215701,
                         C5 = 0.0000000020747825, C6 = -0.0000000000009484024, C7 = 4.1635019;
        lnPws = C1 / T + C2 + C3 * T + C4 * T * T + C5 * T * T * T + C6 * T * T * T * T + C7 * std::log(T);
    } else {
        constexpr double C8 = -5800.2206, C9 = 1.3914993, C10 = -0.048640239, C11 = 0.000041764768,
                         C12 = -0.000000014452093, C13 = 6.5459673;
        lnPws = C8 / T + C9 + C10 * T + C11 * T * T + C12 * T * T * T + C13 * std::log(T);
    }
    // Both branches fit the natural logarithm of the pressure.
    return std::exp(lnPws);
}

float DewPointTemp(double pw) {
    const double kpa = pw * 0.001;
    const double a = std::log(kpa);
    double td = 6.54 + 14.526 * a + 0.7389 * a * a + 0.09486 * a * a * a + 0.4569 * std::pow(kpa, 0.1984);
    // A negative result of the first fit is replaced by the fit for below 0 °C. At 1000 Pa, kpa is
    // 1 and a is 0, so td is 6.54 + 0.4569, about 7.0, and stands.
    if (td < 0.0) td = 6.09 + 12.608 * a + 0.4959 * a * a;
    // A logarithm of zero or less, or an absurd pressure, has no dew point.
    if (!std::isfinite(td) || std::fabs(td) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(td);
}

}  // namespace korvi

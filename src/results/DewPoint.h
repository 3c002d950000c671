#pragma once

namespace korvi {

// Psychrometric formulas of the ASHRAE Handbook—Fundamentals: the saturation vapour pressure
// of Hyland and Wexler and the dew-point fit of the same chapter.

/// The saturation vapour pressure in Pa at the air temperature t in °C: over ice below 0 °C,
/// over water from 0 °C up. Not finite for temperatures far outside the air's range.
double SaturationPressure(float t);

/// The dew point in °C of air whose partial vapour pressure is pw Pa; not a finite number
/// (NaN) when pw is not positive or the result lies beyond the float range.
float DewPointTemp(double pw);

}  // namespace korvi

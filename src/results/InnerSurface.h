#pragma once

#include <optional>

#include "results/BoundaryCurves.h"
#include "results/LinearTransmittance.h"
#include "solver/TempField.h"

namespace korvi {

/// The lowest boundary value (end values included) on the third-kind sides at the warmer air
/// of a section's ψ, and where it lies.
struct SurfaceMinimum {
    float Value = 0;
    int Record = -1, Side = 0;
    WorldPoint At;
};

/// The warmer and the colder of ψ's two airs.
float WarmAir(const LinearTransmittance& t);
float ColdAir(const LinearTransmittance& t);

/// The lowest inner surface temperature on the sides at air warm; nothing when no placed
/// third-kind side has that air.
std::optional<SurfaceMinimum> LowestInnerSurface(const TempField& ws, float warm);

/// The temperature factor fRsi = (θ − θcold) / (θwarm − θcold) of a surface temperature.
double TemperatureFactor(float theta, const LinearTransmittance& t);

/// Gives the sides at air warm the surface resistance rsi (m*m*K/W): done to a copy of a
/// solved section, which is then calculated again, for fRsi at a standard resistance.
void SetInnerResistance(TempField& ws, float warm, double rsi);

}  // namespace korvi

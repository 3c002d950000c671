#pragma once

#include <optional>
#include <string>

#include "results/BoundaryCurves.h"
#include "solver/TempField.h"

namespace korvi {

/// The lowest surface temperature on the third-kind sides facing one air (the end values of
/// each side, corners, included) and where it lies.
struct SurfaceMinimum {
    double Value = 0;  // °C
    int Record = -1, Side = 0;
    WorldPoint At;
};

/// The temperature factor of the inner surface: θsi,min and
/// fRsi = (θsi,min − θe) / (θi − θe), θi the air the surface faces and θe the other.
struct SurfaceFactor {
    SurfaceMinimum Lowest;
    double FRsi = 0;
};

/// The same surface after its sides' surface resistance is set to Rsi and a copy is solved
/// again (ISO 13788 judges mould and condensation at Rsi = 0.25 m*m*K/W).
struct SurfaceFactorAtRsi {
    double Rsi = 0;                       // m*m*K/W
    std::optional<SurfaceFactor> Factor;  // nothing when no side faces the inner air
    std::string Problem;                  // why the copy could not be calculated, else empty
};

/// θsi,min and fRsi of a solved section over the third-kind sides whose air is inner, with
/// outer the other air; nothing when no such side lies in the mesh. Reads BoundaryTemp.
std::optional<SurfaceFactor> InnerSurfaceFactor(const TempField& solved, float inner, float outer);

/// InnerSurfaceFactor of a copy of the section whose sides at the inner air have α = 1/rsi.
SurfaceFactorAtRsi InnerSurfaceFactorAtRsi(const TempField& solved, float inner, float outer, double rsi);

}  // namespace korvi

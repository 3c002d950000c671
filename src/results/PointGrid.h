#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "model/Rect.h"
#include "results/AutomaticMesh.h"
#include "solver/TempField.h"

namespace korvi {

/// A regular grid of world points (mm): Nx points across from X0 in steps of DX, Ny rows up
/// from Y0 in steps of DY.
struct PointGrid {
    float X0 = 0;
    float DX = 0;
    int Nx = 1;
    float Y0 = 0;
    float DY = 0;
    int Ny = 1;
};

/// The largest grids a point table is made for: beyond them writing the table would keep the
/// program busy for minutes.
inline constexpr int kMaxGridPointsPerLine = 1000;
inline constexpr long long kMaxGridPoints = 100000;

/// One point of the table that has a temperature, with the surface heat flux when the point
/// lies on the third-kind side that its rectangle's heat-flow form looks at.
struct GridPointValue {
    float X = 0;
    float T = 0;
    std::optional<float> HeatFlux;  // W/(m*m), positive from the surface into the air
};

/// One row of the grid: its Y and the points of the row that have a temperature, in order.
struct GridRow {
    float Y = 0;
    std::vector<GridPointValue> Points;
};

/// The temperature at a world point, or kNoPointTemp where there is none.
using PointTemperature = std::function<float(float x, float y)>;

/// The temperatures of the automatic mesh's last pass at world points, kNoPointTemp outside
/// the section: what a point table or read-out gives while the calculation mesh's result holds.
/// table and result outlive the function returned.
PointTemperature CalculationMeshTemperature(const Rect& table, const AutoMeshResult& result);

/// Evaluates every point X = k·DX + X0, Y = j·DY + Y0 (single precision) row by row with
/// temperature; points without a temperature (kNoPointTemp) are left out.
std::vector<GridRow> EvaluatePointGrid(const Rect& table, const PointGrid& grid, const PointTemperature& temperature);

/// The heat-flux density (T − Tf)·α at a world point of temperature t: taken on the first
/// third-kind side (left, bottom, right, top) of the first live rectangle that contains the
/// point, when the point lies exactly on that side. Nothing otherwise.
std::optional<float> SurfaceHeatFlux(const Rect& table, float x, float y, float t);

}  // namespace korvi

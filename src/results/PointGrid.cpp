/*
 * Evaluates a temperature function over a regular grid of points and adds the surface heat flux
 * where a point lies on a third-kind side. EvaluatePointGrid takes the temperature from whatever
 * function it is handed and passes it on to SurfaceHeatFlux, so the flux matches the temperature
 * listed beside it.
 */
#include "results/PointGrid.h"

#include "model/BoundaryKind.h"
#include "results/PointTemp.h"

namespace korvi {
namespace {

/// Whether (x, y) lies exactly on side s of r (single-precision equality).
bool OnSide(const RectItem& r, int side, float x, float y) {
    switch (side) {
        case Left:
            return x == r.X1;
        case Bottom:
            return y == r.Y1;
        case Right:
            return x == r.X2;
        default:
            return y == r.Y2;
    }
}

}  // namespace

// The sign follows the surface: 18 °C against air at 20 °C with α = 8 gives −16 W/(m*m), heat
// entering the surface.
std::optional<float> SurfaceHeatFlux(const Rect& table, float x, float y, float t) {
    for (int i = 0; i < table.Count; ++i) {
        if (!table.IsLive(i) || !table.Contains(i, x, y)) continue;
        const RectItem& r = table.Item(i);
        for (int side = Left; side <= Top; ++side) {
            if (r.Kind[side] != ThirdKind) continue;
            // The first third-kind side decides alone: with left and top both third-kind, a point
            // on the top away from the left edge gets no flux.
            if (!OnSide(r, side, x, y)) return std::nullopt;
            return (t - r.Temp[side]) * r.Alpha[side];
        }
        // A containing rectangle without a third-kind side also ends the search, even if a
        // neighbour sharing the edge has one.
        return std::nullopt;
    }
    return std::nullopt;
}

PointTemperature CalculationMeshTemperature(const Rect& table, const AutoMeshResult& result) {
    return [&table, &result](float x, float y) {
        const std::optional<double> t = result.TemperatureAt(table, x, y);
        return t ? static_cast<float>(*t) : kNoPointTemp;
    };
}

std::vector<GridRow> EvaluatePointGrid(const Rect& table, const PointGrid& grid, const PointTemperature& temperature) {
    std::vector<GridRow> rows;
    // A negative count cast to size_t would ask for an enormous reservation.
    rows.reserve(static_cast<std::size_t>(grid.Ny > 0 ? grid.Ny : 0));
    for (int j = 0; j < grid.Ny; ++j) {
        GridRow row;
        // Multiplying the index instead of adding steps keeps rounding from building up, which
        // matters because OnSide compares exactly.
        row.Y = static_cast<float>(j) * grid.DY + grid.Y0;
        for (int k = 0; k < grid.Nx; ++k) {
            const float x = static_cast<float>(k) * grid.DX + grid.X0;
            const float t = temperature(x, row.Y);
            if (t == kNoPointTemp) continue;
            row.Points.push_back({x, t, SurfaceHeatFlux(table, x, row.Y, t)});
        }
        // A row is kept even when it has no points, so the result has one entry per grid row.
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace korvi

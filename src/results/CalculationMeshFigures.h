#pragma once

#include <optional>
#include <vector>

#include "model/Rect.h"
#include "solver/CalculationMeshEquations.h"

namespace korvi {

/// The figures of one side of a record on a calculation mesh: the heat flow through its faces
/// that are not internal (positive entering the section, W per metre of depth) and its surface
/// temperatures (the faces' and, extrapolated from the two faces nearest, the ends').
struct MeshSideFigures {
    bool Present = false;  // the side has faces that are not internal
    double HeatFlow = 0;
    double Length = 0;     // of those faces, mm
    double MeanTemp = 0;   // length-weighted over the faces
    double MinTemp = 0, MaxTemp = 0;
};

/// The lowest surface temperature of a set of sides and where it lies.
struct SurfaceMinimumPoint {
    double Temp = 0;
    int Record = -1, Side = 0;
    double X = 0, Y = 0;  // mm
};

/// What a solved calculation mesh gives: per side and in total, and θsi,min, the lowest
/// surface temperature on the third-kind sides at the warmest air.
struct CalculationMeshFigures {
    std::vector<MeshSideFigures> Sides;  // entry 4·record + side
    double Inflow = 0;                   // the sum of the side flows > 0
    double Outflow = 0;                  // the sum of those < 0
    double WarmAir = 0;                  // the highest Tf of a third-kind side with α > 0
    std::optional<SurfaceMinimumPoint> ThetaSiMin;

    /// The heat that passes through the section: the total inflow.
    double TotalHeatFlow() const { return Inflow; }
};

/// The figures of field x (one value per unknown of eq) of a calculation mesh of table.
CalculationMeshFigures ComputeMeshFigures(const Rect& table, const CalculationMeshEquations& eq,
                                          const std::vector<double>& x);

}  // namespace korvi

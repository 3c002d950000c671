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
    bool AtWarmAir = false;  // a third-kind side at the warmest air: its temperatures make θsi,min
};

/// The surface temperatures along a side: at the centre of each face that is not internal and,
/// extrapolated, at the two ends of the run, ascending along the side (y for left and right,
/// x for bottom and top).
struct SideProfile {
    std::vector<double> Along, Temp;

    /// The temperature at a place along the side, linear between the values; nothing beyond
    /// the run.
    std::optional<double> At(double along) const;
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
    std::vector<SideProfile> Profiles;   // entry 4·record + side
    double Inflow = 0;                   // the sum of the side flows > 0
    double Outflow = 0;                  // the sum of those < 0
    double WarmAir = 0;                  // the highest Tf of a third-kind side with α > 0
    std::optional<SurfaceMinimumPoint> ThetaSiMin;

    /// The heat that passes through the section: the total inflow.
    double TotalHeatFlow() const { return Inflow; }
};

/// The temperature at a world point of a solved calculation mesh: on a side that is not
/// internal its surface profile, elsewhere inside the section linear between the four node
/// centres around the point that lie in the section (beyond the outermost centres the nearest
/// ones). Nothing outside the section. field holds a temperature per node of the mesh, NaN
/// outside the section (NodeField).
std::optional<double> MeshTemperatureAt(const Rect& table, const CalculationMesh& mesh, const std::vector<double>& field,
                                        const CalculationMeshFigures& figures, double px, double py);

/// The solution x over the unknowns of eq as a value per node of the mesh, NaN outside.
std::vector<double> NodeField(const CalculationMeshEquations& eq, const std::vector<double>& x);

/// The figures of field x (one value per unknown of eq) of a calculation mesh of table.
CalculationMeshFigures ComputeMeshFigures(const Rect& table, const CalculationMeshEquations& eq,
                                          const std::vector<double>& x);

}  // namespace korvi

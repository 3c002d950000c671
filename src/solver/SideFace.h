#pragma once

#include <optional>

#include "model/BoundaryKind.h"
#include "model/RectItem.h"
#include "solver/CellMesh.h"
#include "solver/CellSize.h"
#include "solver/RecordPlace.h"
#include "solver/TempField.h"

namespace korvi {

// The faces of a rectangle's cells on its four sides: which cells line a side, what lies
// across it and the temperature each face takes. The convergence test and the boundary
// temperatures of the results both read the faces through these, each in its own precision.

/// A cell of a placed record: column i from the left, row j from the top.
struct Cell {
    int i, j;
};

/// The m-th cell (from 0) of a side's run, in the order of the side's BoundaryTemp segment:
/// left and right from the top down, bottom and top from the left.
Cell RunCell(const RecordPlace& p, int side, int m);

/// What lies across a side of a cell: the node one step outside it and the record that owns
/// that node.
struct Across {
    int Node;
    int Record;
};

/// The node across a side of a record's cell and its owner, read off the mesh the node
/// equations are described on (SectionCellMesh of the workspace, or the calculation's network's
/// Mesh()): an index step, no search. Nothing where the face couples to no node (the mesh's
/// edge, a hole): no heat passes there.
std::optional<Across> AcrossSide(const CellMesh& mesh, const RecordPlace& p, Cell cell, int side);

/// The conductance 2·λ/h from the centre of a record's cells to their face on a side, h the
/// cell size across the side in the unit of CellSizeOf.
template <typename Scalar>
Scalar FaceConductance(const RectItem& r, int side, Scalar unit = Scalar(1)) {
    return Scalar(2) * Scalar(r.Conductivity) / CellSizeOf<Scalar>(r, unit).Normal(side);
}

/// The temperature between two conductances in series, (wa·a + wb·b) / (wa + wb). Two zero
/// conductances (a file may carry a zero conductivity or coefficient) give the plain mean
/// instead of a division by zero.
template <typename Scalar>
Scalar SeriesMean(Scalar wa, Scalar a, Scalar wb, Scalar b) {
    const Scalar sum = wa + wb;
    if (sum == Scalar(0)) return Scalar(0.5) * (a + b);
    return (wa * a + wb * b) / sum;
}

/// The node across an internal side at one cell: its temperature and its conductance to the
/// face.
template <typename Scalar>
struct FaceNeighbour {
    Scalar Temp, Conductance;
};

/// The conductance 2·λ/h from the centre of a record's cells to their face on a side of the
/// surroundings, per square metre (W/(m*m*K)), h the cell size across the side in metres.
template <typename Scalar>
Scalar SurfaceConductance(const RectItem& r, int side) {
    return Scalar(2) * static_cast<Scalar>(r.Conductivity) / (CellSizeOf<Scalar>(r).Normal(side) * static_cast<Scalar>(0.001));
}

/// The temperature of a cell's face on a side of record r, by the side's kind:
/// - third kind: the air temperature through α in series with the cell;
/// - second kind: the cell's temperature raised by the flux over the cell's conductance
///   (without conductance the flux sets no gradient to follow: the cell's temperature);
/// - internal: the node across in series with the cell (with nothing across no heat passes:
///   the cell's temperature);
/// - first kind, and any other kind: the side's Temp.
/// cell is the cell's temperature and conductance its conductance to the face, in W/(m*m*K)
/// for the second and third kinds, in the unit of the neighbour's for an internal side (the
/// unit cancels).
template <typename Scalar>
Scalar FaceTemp(const RectItem& r, int side, Scalar cell, Scalar conductance,
                const std::optional<FaceNeighbour<Scalar>>& across) {
    switch (r.Kind[side]) {
        case ThirdKind: return SeriesMean(Scalar(r.Alpha[side]), Scalar(r.Temp[side]), conductance, cell);
        case SecondKind: return conductance == Scalar(0) ? cell : cell + Scalar(r.Flux[side]) / conductance;
        case Internal: return across ? SeriesMean(across->Conductance, across->Temp, conductance, cell) : cell;
        default: return Scalar(r.Temp[side]);
    }
}

/// The temperature of the face of a record's cell at temperature cell on a side, by the side's
/// kind (FaceTemp), each cell's conductance to the face taken as the convergence test and the
/// boundary temperatures both take it: towards the cell across an internal side by
/// FaceConductance in millimetres, as the neighbour's (across's Conductance), since the unit
/// cancels there; towards the surroundings by SurfaceConductance.
template <typename Scalar>
Scalar CellFaceTemp(const RectItem& r, int side, Scalar cell, const std::optional<FaceNeighbour<Scalar>>& across) {
    if (r.Kind[side] == Internal) return FaceTemp(r, side, cell, FaceConductance(r, side, Scalar(1)), across);
    return FaceTemp<Scalar>(r, side, cell, SurfaceConductance<Scalar>(r, side), std::nullopt);
}

}  // namespace korvi

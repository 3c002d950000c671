#pragma once

#include <cstddef>

#include "model/BoundaryKind.h"
#include "platform/UiServices.h"
#include "solver/CellMesh.h"
#include "solver/CellSize.h"
#include "solver/RecordPlace.h"
#include "solver/TempField.h"

namespace korvi {

/// Fills BoundaryTemp from the node field: for every live record with a place in the mesh,
/// the temperature of every cell face on its four sides (by the side's kind), the two end
/// values of each side (extrapolated by half a cell, or at a corner next to an internal side
/// the interface value with the record across it), and per side the mean, largest and
/// smallest value (SideMeanTemp, SideMaxTemp, SideMinTemp). Deleted records and records
/// without a place keep their block reserved and untouched.
///
/// Returns 1, or 0 after showing kBoundaryTempOverflowMessage when a record's block would
/// end after index 15000 (or has negative mesh counts, so that no block can be laid out);
/// the face values of the records before it are then already written. The program goes on:
/// the caller fails its step, so that no unsaved work is lost.
///
/// What lies across an internal side is read off mesh, the user's mesh as the node equations
/// describe it (the calculation's network's Mesh(), or SectionCellMesh of ws).
int MakeBoundaryTemp(TempField& ws, UiServices& ui, const CellMesh& mesh);

/// The same, for a workspace whose mesh is not at hand: described afresh (SectionCellMesh).
int MakeBoundaryTemp(TempField& ws, UiServices& ui);

/// The node temperature of the m-th cell (from 0) of a side's run: left and right sides from
/// the top row down, bottom and top sides from the left column rightwards.
float RunCellTemp(const TempField& ws, const RecordPlace& place, int side, int m);

/// The temperature of the face of the m-th cell (from 0) of a side's run, by the side's kind,
/// formed in double from the stored cell temperatures (BoundaryTemp keeps it rounded to
/// float): between the cell and the air (third kind), from the cell and the imposed flux
/// (second kind), between the cell and the node across the side (internal), or the side's own
/// temperature (first kind).
/// For an internal side mesh is the user's mesh as the node equations describe it, read for
/// what lies across the side; the other kinds need nothing across, and mesh may be null.
double FaceValue(const TempField& ws, const CellMesh* mesh, int record, const RecordPlace& place, int side, int m);

/// The heat flow out of the section through one side of a placed record (W per metre of
/// depth), conducted from its cells to their faces: λ·Σ(cell − face)·along / (normal / 2),
/// every face found and every difference formed in double. On a metal cell 2λ/d is far above
/// α, so cell and face differ in the last digits of a float: a face rounded to float first
/// would leave little of the difference. A third-kind side's faces are stored in BoundaryTemp
/// (rounded to float there), as MakeBoundaryTemp gives them. mesh as for FaceValue.
inline double ConductedSideFlow(TempField& ws, const CellMesh* mesh, int record, const RecordPlace& place, int side) {
    const RectItem& r = ws.Rects.Item(record);
    const CellSize<double> metres{place.Dx * 0.001, place.Dy * 0.001};
    const int seg = place.Block.SegmentStart(side);
    double d = 0;
    for (int m = 0; m < place.Block.Cells(side); ++m) {
        const double face = FaceValue(ws, mesh, record, place, side, m);
        if (r.Kind[side] == ThirdKind) ws.BoundaryTemp[static_cast<std::size_t>(seg + 1 + m)] = static_cast<float>(face);
        d += static_cast<double>(RunCellTemp(ws, place, side, m)) - face;
    }
    return metres.Along(side) * d * static_cast<double>(r.Conductivity) / (metres.Normal(side) / 2.0);
}

}  // namespace korvi

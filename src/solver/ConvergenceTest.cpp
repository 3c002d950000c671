/*
 * Judges a temperature field by the net heat flow out of each live rectangle over its perimeter.
 * Prepare comes first and lists the cells along the sides in cells_, record by record and side by
 * side, with couplings taken from the node network. Check and StorageRounding then walk that same
 * order against a field. Check leaves its sums and largest residual in the object for Imbalance
 * and the getters, and the residuals in the workspace, where FirstNonFiniteRecord reads them.
 */
#include "solver/ConvergenceTest.h"

#include <algorithm>
#include <cmath>

#include "model/BoundaryKind.h"
#include "platform/Format.h"
#include "solver/BoundaryBlock.h"
#include "solver/SectionCellMesh.h"
#include "solver/SideFace.h"

namespace korvi {
template <typename Scalar>
int BasicConvergenceTest<Scalar>::Prepare(const TempField& ws, UiServices& ui, const NodeNetwork& network) {
    // A return of 0 leaves the records gathered so far in place, so the caller must not go on to
    // Check after it.
    records_.clear();
    cells_.clear();
    const Rect& table = ws.Rects;
    for (int i = 0; i < TableRecords(table); ++i) {
        if (table.IsDeleted(i)) continue;
        // Check writes face temperatures into BoundaryTemp without testing bounds, so a record
        // without a block has to be refused here.
        if (!FindBoundaryBlock(table, i)) {
            ui.MessageBox(kBoundaryTempOverflowMessage);
            return 0;
        }
        const std::optional<RecordPlace> place = FindRecordPlace(ws, i);
        if (!place) {
            ui.MessageBox(Format("第 %d 个矩形的网格不在计算网格上 ！", i));
            return 0;
        }
        const RectItem& r = table.Item(i);
        Record rec{i, *place, {}};
        for (int side = 0; side < 4; ++side) {
            // For a first live record with NX 3 and NY 2 the sides hold 2, 3, 2 and 3 cells, so
            // they start at 0, 2, 5 and 7.
            rec.cellStart[side] = static_cast<int>(cells_.size());
            const bool internal = r.Kind[side] == Internal;
            for (int k = 0; k < place->Block.Cells(side); ++k) {
                const Cell cell = RunCell(*place, side, k);
                const int node = place->CellNode(ws, cell.i, cell.j);
                SideCell c;
                c.coupling = Scalar(network.Conductance(node, side));
                if (!internal) {
                    c.boundaryTerm = Scalar(network.FaceSource(node, side));
                } else if (const std::optional<Across> across = AcrossSide(network.Mesh(), *place, cell, side)) {
                    c.node = across->Node;
                    c.acrossConductance = FaceConductance(table.Item(across->Record), side, Scalar(1));
                }
                // Added even when nothing lies across, because Check finds cell k at cellStart + k
                // and a skipped entry would shift the rest.
                cells_.push_back(c);
            }
        }
        records_.push_back(rec);
    }
    return 1;
}

template <typename Scalar>
int BasicConvergenceTest<Scalar>::Check(TempField& ws, const Scalar* t) {
    inflow_ = 0;
    outflow_ = 0;
    largest_ = 0;
    largestAt_ = 0;
    // Deleted records are not in records_, so the loop below would leave their old residuals
    // standing.
    for (int i = 0; i < TableRecords(ws.Rects); ++i) ws.Residual[static_cast<std::size_t>(i)] = 0;

    for (const Record& rec : records_) {
        const RectItem& r = ws.Rects.Item(rec.record);
        const RecordPlace& p = rec.place;
        Scalar netOutflow = 0;
        for (int side = 0; side < 4; ++side) {
            const int kind = r.Kind[side];
            float* faces = ws.BoundaryTemp.data() + p.Block.SegmentStart(side) + 1;
            Scalar flow = 0;
            for (int k = 0; k < p.Block.Cells(side); ++k) {
                const Cell cell = RunCell(p, side, k);
                const Scalar tn = t[static_cast<std::size_t>(p.CellNode(ws, cell.i, cell.j))];
                const SideCell& c = cells_[static_cast<std::size_t>(rec.cellStart[side] + k)];
                // Stays empty at an internal cell with nothing across, which adds no flow but
                // still gets a face temperature.
                std::optional<FaceNeighbour<Scalar>> neighbour;
                if (kind == Internal && c.node >= 0) {
                    const Scalar across = t[static_cast<std::size_t>(c.node)];
                    neighbour = {{across, c.acrossConductance}};
                    flow += c.coupling * (tn - across);
                } else if (kind != Internal) {
                    // Outflow is positive, as above: with coupling 0.5 and Tb 20 the boundary term
                    // is 10, so a cell at 30 gives 0.5 · 30 − 10 = 5.
                    flow += c.coupling * tn - c.boundaryTerm;
                }
                faces[k] = static_cast<float>(CellFaceTemp(r, side, tn, neighbour));
            }
            netOutflow += flow;
            // The sign of the whole side's flow decides the sum it joins, so cells of one side
            // cancel first: 5 and −2 add 3 to outflow_.
            if (kind == ThirdKind) (flow > 0 ? outflow_ : inflow_) += flow;
        }
        // A rectangle of 20 by 10 mm has a perimeter of 60, so a net outflow of 3 gives a residual
        // of 0.05.
        const Scalar perimeter = Scalar(2) * ((Scalar(r.X2) - Scalar(r.X1)) + (Scalar(r.Y2) - Scalar(r.Y1)));
        const Scalar residual = netOutflow / perimeter;
        ws.Residual[static_cast<std::size_t>(rec.record)] = static_cast<float>(residual);
        // Records in table order: the first of equal largest magnitudes is kept, and the first
        // residual that is not a number stays the largest.
        if (!std::isnan(largest_) && !(std::fabs(residual) <= largest_)) {
            largest_ = std::fabs(residual);
            largestAt_ = rec.record;
        }
    }

    return largest_ <= Scalar(ws.Tolerance) ? 1 : 0;
}

template <typename Scalar>
int BasicConvergenceTest<Scalar>::FirstNonFiniteRecord(const TempField& ws, const Scalar* t) const {
    for (const Record& rec : records_) {
        // Reads what the last Check stored, so Check must have run on this same field and
        // workspace.
        if (!std::isfinite(ws.Residual[static_cast<std::size_t>(rec.record)])) return rec.record;
        for (int i = 0; i < rec.place.NX(); ++i) {
            for (int j = 0; j < rec.place.NY(); ++j) {
                // The field is stored in single precision: a node beyond it is lost there.
                const Scalar node = t[static_cast<std::size_t>(rec.place.CellNode(ws, i, j))];
                if (!std::isfinite(static_cast<float>(node))) return rec.record;
            }
        }
    }
    return -1;
}

template <typename Scalar>
Scalar BasicConvergenceTest<Scalar>::StorageRounding(const TempField& ws, const Scalar* t) const {
    // Half the spacing of floats near v: rounding to the nearest float moves v by at most this.
    const auto halfSpacing = [](Scalar v) {
        const float f = static_cast<float>(v);
        // Floats near 100 lie about 7.6e-6 apart, which gives 3.8e-6. At a power of two the wider
        // spacing above it is taken, so the result remains an upper bound.
        return Scalar(0.5) * (Scalar(std::nextafter(std::fabs(f), INFINITY)) - Scalar(std::fabs(f)));
    };
    Scalar largest = 0;
    for (const Record& rec : records_) {
        const RectItem& r = ws.Rects.Item(rec.record);
        const RecordPlace& p = rec.place;
        Scalar bound = 0;
        for (int side = 0; side < 4; ++side) {
            for (int k = 0; k < p.Block.Cells(side); ++k) {
                const Cell cell = RunCell(p, side, k);
                const SideCell& c = cells_[static_cast<std::size_t>(rec.cellStart[side] + k)];
                Scalar moved = halfSpacing(t[static_cast<std::size_t>(p.CellNode(ws, cell.i, cell.j))]);
                // The two nodes may round in opposite directions, so their shifts add up instead
                // of cancelling.
                if (c.node >= 0) moved += halfSpacing(t[static_cast<std::size_t>(c.node)]);
                bound += c.coupling * moved;
            }
        }
        const Scalar perimeter = Scalar(2) * ((Scalar(r.X2) - Scalar(r.X1)) + (Scalar(r.Y2) - Scalar(r.Y1)));
        largest = std::max(largest, bound / perimeter);
    }
    return largest;
}

template <typename Scalar>
Scalar BasicConvergenceTest<Scalar>::Imbalance() const {
    // The net third-kind flow over the mean of the two magnitudes; none at all is balanced.
    const Scalar mean = (outflow_ - inflow_) * Scalar(0.5);
    // inflow_ is not positive, so the subtraction above adds magnitudes: outflow 102 and inflow
    // −98 have a mean of 100 and a net of 4, giving 4 percent. The test for zero avoids 0/0.
    return mean != 0 ? std::fabs((outflow_ + inflow_) * Scalar(100) / mean) : Scalar(0);
}

// The member templates are defined in this source file, so a precision used elsewhere must be
// instantiated here to link.
template class BasicConvergenceTest<float>;
template class BasicConvergenceTest<double>;

int ConvergenceCheck(TempField& ws, UiServices& ui) {
    ConvergenceTest test;
    // Prepare copies the network's numbers into cells_, so Check does not need the network to
    // outlive this call.
    if (!test.Prepare(ws, ui, SectionNodeNetwork(ws))) return -1;
    return test.Check(ws, ws.TField1.data());
}

}  // namespace korvi

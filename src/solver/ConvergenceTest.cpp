#include "solver/ConvergenceTest.h"

#include <cmath>

#include "model/BoundaryKind.h"
#include "platform/Format.h"
#include "solver/BoundaryBlock.h"
#include "solver/SideFace.h"

namespace korvi {
namespace {

/// One millimetre in metres: the test measures its cells in metres.
template <typename Scalar>
constexpr Scalar kMillimetre = static_cast<Scalar>(0.001);

}  // namespace

template <typename Scalar>
int BasicConvergenceTest<Scalar>::Prepare(const TempField& ws, UiServices& ui) {
    records_.clear();
    across_.clear();
    const Rect& table = ws.Rects;
    for (int i = 0; i < TableRecords(table); ++i) {
        if (table.IsDeleted(i)) continue;
        if (!FindBoundaryBlock(table, i)) {
            ui.MessageBox(kBoundaryTempOverflowMessage);
            return 0;
        }
        const std::optional<RecordPlace> place = FindRecordPlace(ws, i);
        if (!place) {
            ui.MessageBox(Format("第 %d 个矩形的网格不在计算网格上 ！", i));
            return 0;
        }
        Record rec{i, *place, {}};
        for (int side = 0; side < 4; ++side) {
            rec.acrossStart[side] = static_cast<int>(across_.size());
            if (table.Item(i).Kind[side] != Internal) continue;
            for (int k = 0; k < place->Block.Cells(side); ++k) {
                AcrossCell a;
                if (const std::optional<Across> found = FindAcross(ws, *place, RunCell(*place, side, k), side)) {
                    a.node = found->Node;
                    a.conductance = FaceConductance(table.Item(found->Record.Record), side, kMillimetre<Scalar>);
                }
                across_.push_back(a);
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
    for (int i = 0; i < TableRecords(ws.Rects); ++i) ws.Residual[static_cast<std::size_t>(i)] = 0;

    for (const Record& rec : records_) {
        const RectItem& r = ws.Rects.Item(rec.record);
        const RecordPlace& p = rec.place;
        const CellSize<Scalar> m = CellSizeOf<Scalar>(r, kMillimetre<Scalar>);
        const Scalar lambda = r.Conductivity;
        Scalar netOutflow = 0;
        for (int side = 0; side < 4; ++side) {
            const Scalar hn = m.Normal(side);
            const Scalar ht = m.Along(side);
            const Scalar a = FaceConductance(r, side, kMillimetre<Scalar>);
            const int kind = r.Kind[side];
            float* faces = ws.BoundaryTemp.data() + p.Block.SegmentStart(side) + 1;
            Scalar sum = 0;
            for (int k = 0; k < p.Block.Cells(side); ++k) {
                const Cell cell = RunCell(p, side, k);
                const Scalar tn = t[static_cast<std::size_t>(p.CellNode(ws, cell.i, cell.j))];
                std::optional<FaceNeighbour<Scalar>> neighbour;
                if (kind == Internal) {
                    const AcrossCell& across = across_[static_cast<std::size_t>(rec.acrossStart[side] + k)];
                    if (across.node >= 0) neighbour = {{t[static_cast<std::size_t>(across.node)], across.conductance}};
                }
                const Scalar tb = FaceTemp(r, side, tn, a, neighbour);
                faces[k] = static_cast<float>(tb);
                sum += tn - tb;
            }
            const Scalar flow = sum * (lambda / (hn / Scalar(2))) * ht;
            netOutflow += flow;
            if (kind == ThirdKind) (flow > 0 ? outflow_ : inflow_) += flow;
        }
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
        if (!std::isfinite(ws.Residual[static_cast<std::size_t>(rec.record)])) return rec.record;
        for (int i = 0; i < rec.place.NX(); ++i) {
            for (int j = 0; j < rec.place.NY(); ++j) {
                if (!std::isfinite(t[static_cast<std::size_t>(rec.place.CellNode(ws, i, j))])) return rec.record;
            }
        }
    }
    return -1;
}

template <typename Scalar>
Scalar BasicConvergenceTest<Scalar>::Imbalance() const {
    // The net third-kind flow over the mean of the two magnitudes; none at all is balanced.
    const Scalar mean = (outflow_ - inflow_) * Scalar(0.5);
    return mean != 0 ? std::fabs((outflow_ + inflow_) * Scalar(100) / mean) : Scalar(0);
}

template class BasicConvergenceTest<float>;
template class BasicConvergenceTest<double>;

int ConvergenceCheck(TempField& ws, UiServices& ui) {
    ConvergenceTest test;
    if (!test.Prepare(ws, ui)) return -1;
    return test.Check(ws, ws.TField1.data());
}

}  // namespace korvi

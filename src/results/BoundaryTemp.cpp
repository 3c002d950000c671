#include "results/BoundaryTemp.h"

#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <optional>

#include "model/BoundaryKind.h"
#include "solver/Capacities.h"
#include "solver/RecordPlace.h"
#include "solver/SectionCellMesh.h"
#include "solver/SideFace.h"

namespace korvi {
namespace {

constexpr float kSameLine = 0.001f;  // mm: two sides closer than this lie on one line

/// The coordinate of the line a side lies on.
float SideLine(const RectItem& r, int side) {
    switch (side) {
        case Left: return r.X1;
        case Bottom: return r.Y1;
        case Right: return r.X2;
        default: return r.Y2;
    }
}

/// The node across an internal side at a cell, with its conductance to the face taken with
/// the cell size in millimetres; nothing when nothing lies across.
template <typename Scalar>
std::optional<FaceNeighbour<Scalar>> NeighbourAcross(const TempField& ws, const CellMesh& mesh, const RecordPlace& p,
                                                     Cell cell, int side) {
    const std::optional<Across> across = AcrossSide(mesh, p, cell, side);
    if (!across) return std::nullopt;
    return FaceNeighbour<Scalar>{static_cast<Scalar>(ws.TField1[static_cast<std::size_t>(across->Node)]),
                                 FaceConductance(ws.Rects.Item(across->Record), side, Scalar(1))};
}

/// The face value of every cell along a record's four sides.
void WriteFaceValues(TempField& ws, const CellMesh& mesh, int record, const RecordPlace& p) {
    for (int side = Left; side <= Top; ++side) {
        const int seg = p.Block.SegmentStart(side);
        for (int m = 0; m < p.Block.Cells(side); ++m) {
            ws.BoundaryTemp[static_cast<std::size_t>(seg + 1 + m)] =
                static_cast<float>(FaceValue(ws, &mesh, record, p, side, m));
        }
    }
}

/// The end values of every side of a record, half a cell beyond its end faces.
void ExtrapolateEnds(TempField& ws, const RecordPlace& p) {
    for (int side = Left; side <= Top; ++side) {
        const int n = p.Block.Cells(side);
        float* v = &ws.BoundaryTemp[static_cast<std::size_t>(p.Block.SegmentStart(side))];
        if (n >= 2) {
            v[0] = v[1] - (v[2] - v[1]) / 2.0f;
            v[n + 1] = v[n] - (v[n - 1] - v[n]) / 2.0f;
        } else {
            v[0] = v[2] = v[1];
        }
    }
}

/// A side A meeting an internal side B of the same record, in the order applied.
struct Corner {
    int a, b;
};
constexpr std::array<Corner, 8> kCorners{{{Left, Top},
                                          {Left, Bottom},
                                          {Bottom, Left},
                                          {Bottom, Right},
                                          {Right, Top},
                                          {Right, Bottom},
                                          {Top, Left},
                                          {Top, Right}}};

/// Every record's place in the mesh, by record.
using Places = std::array<std::optional<RecordPlace>, Rect::MaxRect>;

/// After the ends, for one corner: where a side A that is not internal meets an
/// internal side B, A's end value there becomes the interface value between A's end face and
/// the face of the same side A of the record across B. Without such a partner (nothing
/// across B, a partner whose side A is internal or not on the same line) the extrapolated
/// end value stays.
void JoinCorner(TempField& ws, const CellMesh& mesh, const Places& places, int record, const RecordPlace& p, Corner c) {
    const RectItem& r = ws.Rects.Item(record);
    if (r.Kind[c.a] == Internal || r.Kind[c.b] != Internal) return;
    // Left and right runs start at the top, bottom and top runs at the left.
    const bool atRunStart = (c.b == Top || c.b == Left);
    const int n = p.Block.Cells(c.a);
    const std::optional<Across> across = AcrossSide(mesh, p, RunCell(p, c.a, atRunStart ? 0 : n - 1), c.b);
    if (!across || !places[static_cast<std::size_t>(across->Record)]) return;
    const RectItem& partner = ws.Rects.Item(across->Record);
    if (!(std::fabs(SideLine(partner, c.a) - SideLine(r, c.a)) < kSameLine) || partner.Kind[c.a] == Internal) return;

    const BoundaryBlock& partnerBlock = places[static_cast<std::size_t>(across->Record)]->Block;
    const int seg = p.Block.SegmentStart(c.a);
    const int partnerSeg = partnerBlock.SegmentStart(c.a);
    const float vo = ws.BoundaryTemp[static_cast<std::size_t>(seg + (atRunStart ? 1 : n))];
    const float vp =
        ws.BoundaryTemp[static_cast<std::size_t>(partnerSeg + (atRunStart ? partnerBlock.Cells(c.a) : 1))];
    // Along side A, that is across side B.
    const float ko = FaceConductance(r, c.b, 1.0f);
    const float kp = FaceConductance(partner, c.b, 1.0f);
    ws.BoundaryTemp[static_cast<std::size_t>(seg + (atRunStart ? 0 : n + 1))] = SeriesMean(kp, vp, ko, vo);
}

/// The mean, largest and smallest value of each side of a record. The mean is the
/// plain mean of the face values on every side alike: that mean times the coefficient and
/// the length is the heat the node equations exchange across the side, so sides facing
/// different ways (mirror sides of a symmetric section) give the same flow and the flows
/// balance. The largest and smallest value take the end values in as well.
void WriteSideStatistics(TempField& ws, int record, const RecordPlace& p) {
    for (int side = Left; side <= Top; ++side) {
        const int n = p.Block.Cells(side);
        const float* v = &ws.BoundaryTemp[static_cast<std::size_t>(p.Block.SegmentStart(side))];
        float largest = -1000.0f;
        float smallest = 1000.0f;
        for (int m = 0; m <= n + 1; ++m) {
            if (v[m] > largest) largest = v[m];
            if (v[m] < smallest) smallest = v[m];
        }
        // Summed in double, so that the order of a run (top down, left to right) cannot change
        // the mean of the same faces.
        double sum = 0.0;
        for (int m = 1; m <= n; ++m) sum += static_cast<double>(v[m]);
        const auto mean = static_cast<float>(sum / static_cast<double>(n));
        const auto entry = static_cast<std::size_t>(4 * record + side);
        ws.SideMeanTemp[entry] = mean;
        ws.SideMaxTemp[entry] = largest;
        ws.SideMinTemp[entry] = smallest;
    }
}

}  // namespace

float RunCellTemp(const TempField& ws, const RecordPlace& p, int side, int m) {
    const Cell cell = RunCell(p, side, m);
    return ws.TField1[static_cast<std::size_t>(p.CellNode(ws, cell.i, cell.j))];
}

double FaceValue(const TempField& ws, const CellMesh* mesh, int record, const RecordPlace& p, int side, int m) {
    const RectItem& r = ws.Rects.Item(record);
    const Cell cell = RunCell(p, side, m);
    const auto tc = static_cast<double>(ws.TField1[static_cast<std::size_t>(p.CellNode(ws, cell.i, cell.j))]);
    std::optional<FaceNeighbour<double>> across;
    if (r.Kind[side] == Internal) {
        assert(mesh);
        across = NeighbourAcross<double>(ws, *mesh, p, cell, side);
    }
    return CellFaceTemp(r, side, tc, across);
}

int MakeBoundaryTemp(TempField& ws, UiServices& ui) { return MakeBoundaryTemp(ws, ui, SectionCellMesh(ws)); }

int MakeBoundaryTemp(TempField& ws, UiServices& ui, const CellMesh& mesh) {
    const int records = TableRecords(ws.Rects);
    Places places{};

    std::int64_t blocksEnd = 0;
    for (int k = 0; k < records; ++k) {
        const std::optional<std::int64_t> size = BoundaryBlockSize(ws.Rects.Item(k));
        if (!size || blocksEnd + *size > kBoundaryTempLimit) {
            ui.MessageBox(kBoundaryTempOverflowMessage);
            return 0;
        }
        blocksEnd += *size;
        places[static_cast<std::size_t>(k)] = FindRecordPlace(ws, k);
        if (places[static_cast<std::size_t>(k)]) WriteFaceValues(ws, mesh, k, *places[static_cast<std::size_t>(k)]);
    }

    // Face values are final now, so a corner may read any record's faces.
    for (int k = 0; k < records; ++k) {
        const std::optional<RecordPlace>& p = places[static_cast<std::size_t>(k)];
        if (!p) continue;
        ExtrapolateEnds(ws, *p);
        for (const Corner& c : kCorners) JoinCorner(ws, mesh, places, k, *p, c);
    }

    for (int k = 0; k < records; ++k) {
        const std::optional<RecordPlace>& p = places[static_cast<std::size_t>(k)];
        if (p) WriteSideStatistics(ws, k, *p);
    }
    return 1;
}

}  // namespace korvi

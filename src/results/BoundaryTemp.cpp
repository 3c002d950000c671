#include "results/BoundaryTemp.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "model/BoundaryKind.h"
#include "solver/RecordPlace.h"
#include "solver/StoredMesh.h"
#include "solver/Capacities.h"

namespace korvi {
namespace {

constexpr float kSameLine = 0.001f;  // mm: two sides closer than this lie on one line

/// The temperature between two conductances in series, (wa·a + wb·b) / (wa + wb). Two zero
/// conductances (a file may carry a zero conductivity or coefficient) give the plain mean
/// instead of a division by zero.
float SeriesMean(float wa, float a, float wb, float b) {
    const float sum = wa + wb;
    if (sum == 0.0f) return 0.5f * (a + b);
    return (wa * a + wb * b) / sum;
}

bool IsVertical(int side) { return side == Left || side == Right; }

/// Cell size normal to a side and along it, mm.
float NormalCell(const RecordPlace& p, int side) { return IsVertical(side) ? p.Dx : p.Dy; }
float AlongCell(const RecordPlace& p, int side) { return IsVertical(side) ? p.Dy : p.Dx; }

/// The coordinate of the line a side lies on.
float SideLine(const RectItem& r, int side) {
    switch (side) {
        case Left: return r.X1;
        case Bottom: return r.Y1;
        case Right: return r.X2;
        default: return r.Y2;
    }
}

/// A cell of a record: column i from the left, row j from the top.
struct Cell {
    int i, j;
};

/// The m-th cell (from 0) of a side's run: left and right from the top down, bottom and top
/// from the left.
Cell RunCell(const RecordPlace& p, int side, int m) {
    switch (side) {
        case Left: return {0, m};
        case Bottom: return {m, p.NY() - 1};
        case Right: return {p.NX() - 1, m};
        default: return {m, 0};
    }
}

/// Mesh step from a cell to the node across a side (rows grow downwards).
struct Step {
    int dc, dr;
};
constexpr std::array<Step, 4> kAcross{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

/// The record across a side of a cell: the node one step outside and the first live record
/// with a place that contains that node's centre.
struct Across {
    int node;
    PlacedRecord record;
};

std::optional<Across> FindAcross(const TempField& ws, const RecordPlace& p, Cell cell, int side) {
    const int col = p.C0 + cell.i + kAcross[static_cast<std::size_t>(side)].dc;
    const int row = p.R0 + cell.j + kAcross[static_cast<std::size_t>(side)].dr;
    const std::optional<int> node = MeshNode(ws, col, row);
    if (!node) return std::nullopt;
    const std::optional<PlacedRecord> record =
        FindPlacedRecordAt(ws, ws.XX[static_cast<std::size_t>(col)], ws.YY[static_cast<std::size_t>(row)]);
    if (!record) return std::nullopt;
    return Across{*node, *record};
}

/// Face value of an internal side: the series interface value between the cell and the node
/// across. When the side finds nothing across it at this cell (the node lies outside the
/// mesh or in no live placed rectangle), no heat can pass there and the face takes the
/// cell's own temperature.
float InternalFaceValue(const TempField& ws, const RecordPlace& p, int side, Cell cell, float tc, float lambda) {
    const std::optional<Across> across = FindAcross(ws, p, cell, side);
    if (!across) return tc;
    const float lambdaN = ws.Rects.Item(across->record.Record).Conductivity;
    const float ko = 2.0f * lambda / NormalCell(p, side);
    const float kn = 2.0f * lambdaN / NormalCell(across->record.Place, side);
    return SeriesMean(kn, ws.TField1[static_cast<std::size_t>(across->node)], ko, tc);
}

/// Pass 1 for one record: the face value of every cell along its four sides.
void WriteFaceValues(TempField& ws, int record, const RecordPlace& p) {
    for (int side = Left; side <= Top; ++side) {
        const int seg = p.Block.SegmentStart(side);
        for (int m = 0; m < p.Block.Cells(side); ++m)
            ws.BoundaryTemp[static_cast<std::size_t>(seg + 1 + m)] = FaceValue(ws, record, p, side, m);
    }
}

/// Pass 2, first step: the end values of every side, half a cell beyond its end faces.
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

/// Pass 2, second step, for one corner: where a side A that is not internal meets an
/// internal side B, A's end value there becomes the interface value between A's end face and
/// the face of the same side A of the record across B. Without such a partner (nothing
/// across B, a partner whose side A is internal or not on the same line) the extrapolated
/// end value stays.
void JoinCorner(TempField& ws, int record, const RecordPlace& p, Corner c) {
    const RectItem& r = ws.Rects.Item(record);
    if (r.Kind[c.a] == Internal || r.Kind[c.b] != Internal) return;
    // Left and right runs start at the top, bottom and top runs at the left.
    const bool atRunStart = (c.b == Top || c.b == Left);
    const int n = p.Block.Cells(c.a);
    const std::optional<Across> across = FindAcross(ws, p, RunCell(p, c.a, atRunStart ? 0 : n - 1), c.b);
    if (!across) return;
    const RectItem& partner = ws.Rects.Item(across->record.Record);
    if (!(std::fabs(SideLine(partner, c.a) - SideLine(r, c.a)) < kSameLine) || partner.Kind[c.a] == Internal) return;

    const BoundaryBlock& partnerBlock = across->record.Place.Block;
    const int seg = p.Block.SegmentStart(c.a);
    const int partnerSeg = partnerBlock.SegmentStart(c.a);
    const float vo = ws.BoundaryTemp[static_cast<std::size_t>(seg + (atRunStart ? 1 : n))];
    const float vp =
        ws.BoundaryTemp[static_cast<std::size_t>(partnerSeg + (atRunStart ? partnerBlock.Cells(c.a) : 1))];
    const float ko = 2.0f * r.Conductivity / AlongCell(p, c.a);
    const float kp = 2.0f * partner.Conductivity / AlongCell(across->record.Place, c.a);
    ws.BoundaryTemp[static_cast<std::size_t>(seg + (atRunStart ? 0 : n + 1))] = SeriesMean(kp, vp, ko, vo);
}

/// Pass 3 for one record: mean, largest and smallest value of each side. The mean is the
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

float FaceValue(const TempField& ws, int record, const RecordPlace& p, int side, int m) {
    const RectItem& r = ws.Rects.Item(record);
    const float k = 2.0f * r.Conductivity / (NormalCell(p, side) * 0.001f);  // W/(m*m*K)
    const float tc = RunCellTemp(ws, p, side, m);
    switch (r.Kind[side]) {
        case ThirdKind: return SeriesMean(r.Alpha[side], r.Temp[side], k, tc);
        // Without conductance (a zero conductivity) the flux sets no gradient we could
        // follow; the face keeps the cell's temperature.
        case SecondKind: return (k == 0.0f) ? tc : tc + r.Flux[side] / k;
        case Internal: return InternalFaceValue(ws, p, side, RunCell(p, side, m), tc, r.Conductivity);
        default: return r.Temp[side];  // first kind, and any unknown kind
    }
}

int MakeBoundaryTemp(TempField& ws, UiServices& ui) {
    const int records = TableRecords(ws.Rects);
    std::array<std::optional<RecordPlace>, Rect::MaxRect> places{};

    std::int64_t blocksEnd = 0;
    for (int k = 0; k < records; ++k) {
        const std::optional<std::int64_t> size = BoundaryBlockSize(ws.Rects.Item(k));
        if (!size || blocksEnd + *size > kBoundaryTempLimit) {
            ui.MessageBox(kBoundaryTempOverflowMessage);
            return 0;
        }
        blocksEnd += *size;
        places[static_cast<std::size_t>(k)] = FindRecordPlace(ws, k);
        if (places[static_cast<std::size_t>(k)]) WriteFaceValues(ws, k, *places[static_cast<std::size_t>(k)]);
    }

    // Face values are final now, so a corner may read any record's faces.
    for (int k = 0; k < records; ++k) {
        const std::optional<RecordPlace>& p = places[static_cast<std::size_t>(k)];
        if (!p) continue;
        ExtrapolateEnds(ws, *p);
        for (const Corner& c : kCorners) JoinCorner(ws, k, *p, c);
    }

    for (int k = 0; k < records; ++k) {
        const std::optional<RecordPlace>& p = places[static_cast<std::size_t>(k)];
        if (p) WriteSideStatistics(ws, k, *p);
    }
    return 1;
}

}  // namespace korvi

/*
 * Lays a mesh and a chosen temperature field over rectangles directly, without the solver's checks
 * or sweeps. Rectangles start with every side at a fixed 0 °C and SetSide changes them; LayOutMesh
 * then derives the lines, the extents and TField1 from the live ones. NodeAt searches those lines,
 * so it needs LayOutMesh first, while SideValue finds its place from the cell counts alone. Both
 * return references into the workspace, for reading or writing.
 */
#include "support/SectionOnMesh.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "support/SectionBuilder.h"

namespace korvi::test {
namespace {

// Cell centres as the coordinate check computes them, in single precision.
std::vector<float> Centres(float from, float to, int cells) {
    const float d = (to - from) / static_cast<float>(cells);
    std::vector<float> centres;
    // From 0 to 100 in 4 cells d is 25 and the centres are 12.5, 37.5, 62.5 and 87.5. The order of
    // the operations decides the rounding, so keep it.
    for (int k = 0; k < cells; ++k) centres.push_back(static_cast<float>(k) * d + (from + 0.5f * d));
    return centres;
}

// Lines closer than 0.01 mm count as one and the first value stays, so rectangles whose centres
// differ only by rounding share a line.
void Merge(std::vector<float>& lines, const std::vector<float>& more) {
    for (float v : more) {
        if (std::none_of(lines.begin(), lines.end(), [v](float w) { return std::fabs(v - w) < 0.01f; }))
            lines.push_back(v);
    }
}

// Uses the same 0.01 mm as Merge, and throws for a coordinate off the mesh so that no wrong node
// is handed out.
int IndexOf(const float* lines, int used, float v) {
    for (int i = 0; i < used; ++i)
        if (std::fabs(lines[i] - v) < 0.01f) return i;
    throw std::logic_error("no mesh line at this coordinate");
}

}  // namespace

int AddRect(TempField& ws, float x1, float y1, float x2, float y2, int nx, int ny, float lambda) {
    const int k = AddRect(ws, RectSpec{x1, y1, x2, y2, nx, ny, lambda,
                                       {FirstKindSide(0), FirstKindSide(0), FirstKindSide(0), FirstKindSide(0)}});
    ws.Rects.Item(k).Material = 1;
    return k;
}

// Writes all four values, so nothing of the side's earlier condition remains.
void SetSide(TempField& ws, int record, int side, BoundaryKind kind, float temp, float alpha, float flux) {
    RectItem& r = ws.Rects.Item(record);
    r.Kind[side] = kind;
    r.Temp[side] = temp;
    r.Alpha[side] = alpha;
    r.Flux[side] = flux;
}

void LayOutMesh(TempField& ws, const std::function<float(float, float)>& temperature) {
    std::vector<float> xs, ys;
    bool first = true;
    for (int k = 0; k < ws.Rects.Count; ++k) {
        if (ws.Rects.IsDeleted(k)) continue;
        const RectItem& r = ws.Rects.Item(k);
        Merge(xs, Centres(r.X1, r.X2, r.NX));
        Merge(ys, Centres(r.Y1, r.Y2, r.NY));
        // The first live rectangle replaces whatever extents the workspace held; later ones only
        // widen them.
        ws.XMin = first ? r.X1 : std::min(ws.XMin, r.X1);
        ws.XMax = first ? r.X2 : std::max(ws.XMax, r.X2);
        ws.YMin = first ? r.Y1 : std::min(ws.YMin, r.Y1);
        ws.YMax = first ? r.Y2 : std::max(ws.YMax, r.Y2);
        first = false;
    }
    std::sort(xs.begin(), xs.end());
    // Descending, so row 0 is the topmost line, while columns run from left to right.
    std::sort(ys.begin(), ys.end(), std::greater<>());
    ws.COLUMS = static_cast<int>(xs.size());
    ws.ROWS = static_cast<int>(ys.size());
    std::copy(xs.begin(), xs.end(), ws.XX.begin());
    std::copy(ys.begin(), ys.end(), ws.YY.begin());
    for (int c = 0; c < ws.COLUMS; ++c) {
        for (int row = 0; row < ws.ROWS; ++row) {
            const float x = ws.XX[static_cast<std::size_t>(c)];
            const float y = ws.YY[static_cast<std::size_t>(row)];
            bool inside = false;
            for (int k = 0; k < ws.Rects.Count && !inside; ++k)
                inside = ws.Rects.IsLive(k) && ws.Rects.Contains(k, x, y);
            // Nodes outside every live rectangle are marked with −99.9; inside, an empty
            // temperature function gives 0.
            ws.TField1[static_cast<std::size_t>(c * ws.ROWS + row)] =
                !inside ? -99.9f : (temperature ? temperature(x, y) : 0.0f);
        }
    }
}

float& NodeAt(TempField& ws, float x, float y) {
    const int c = IndexOf(ws.XX.data(), ws.COLUMS, x);
    const int row = IndexOf(ws.YY.data(), ws.ROWS, y);
    return ws.TField1[static_cast<std::size_t>(c * ws.ROWS + row)];
}

float& SideValue(TempField& ws, int record, int side, int m) {
    int start = 0;
    // Each side takes its cell count plus 2 entries, hence the 8 per record. Deleted records are
    // counted too, as they keep their place.
    for (int k = 0; k < record; ++k) start += 2 * ws.Rects.Item(k).NX + 2 * ws.Rects.Item(k).NY + 8;
    const RectItem& r = ws.Rects.Item(record);
    // Left, bottom, right, top: with NX 4 and NY 5 the sides start at 0, 7, 13 and 20, and the
    // record takes 26 entries.
    const int offsets[4] = {0, r.NY + 2, r.NX + r.NY + 4, r.NX + 2 * r.NY + 6};
    return ws.BoundaryTemp[static_cast<std::size_t>(start + offsets[side] + m)];
}

}  // namespace korvi::test

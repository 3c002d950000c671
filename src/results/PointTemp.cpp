#include "results/PointTemp.h"

#include "model/BoundaryKind.h"
#include "results/RecordPlace.h"

namespace korvi {
namespace {

/// num / den as a fraction of an interval; an interval that rounding has shrunk to nothing
/// gives 0 instead of a division by zero.
double Fraction(float num, float den) { return den > 0.0f ? double{num} / double{den} : 0.0; }

/// The interpolation grid of a record: (NX + 2) × (NY + 2) samples, the cell temperatures
/// inside, the side segments' values around them. The four corners come from the top and
/// bottom segments' end values.
float Sample(const TempField& ws, const RecordPlace& p, int a, int b) {
    const int nx = p.NX();
    const int ny = p.NY();
    if (a >= 1 && a <= nx && b >= 1 && b <= ny)
        return ws.TField1[static_cast<std::size_t>(p.CellNode(ws, a - 1, b - 1))];
    int index;
    if (b == 0)
        index = p.Block.SegmentStart(Top) + a;
    else if (b == ny + 1)
        index = p.Block.SegmentStart(Bottom) + a;
    else if (a == 0)
        index = p.Block.SegmentStart(Left) + b;
    else
        index = p.Block.SegmentStart(Right) + b;
    return ws.BoundaryTemp[static_cast<std::size_t>(index)];
}

}  // namespace

float PointTemp(const TempField& ws, const ViewGeometry& view, int sx, int sy) {
    return PointTempAt(ws, view.ClientToWorldX(sx), view.ClientToWorldY(sy));
}

float PointTempAt(const TempField& ws, float x, float y) {
    if (x < ws.XMin || x > ws.XMax || y < ws.YMin || y > ws.YMax) return kNoPointTemp;
    const std::optional<PlacedRecord> found = FindPlacedRecordAt(ws, x, y);
    if (!found) return kNoPointTemp;
    const RectItem& r = ws.Rects.Item(found->Record);
    const RecordPlace& p = found->Place;
    const int nx = p.NX();
    const int ny = p.NY();

    // Column interval i between sample columns i and i + 1.
    int i = 0;
    if (x > p.Xc0) {
        i = nx;
        for (int k = 1; k <= nx; ++k) {
            if (p.Xc0 + static_cast<float>(k) * p.Dx >= x) {
                i = k;
                break;
            }
        }
    }
    float xL, xR;
    if (i == 0) {
        xL = r.X1;
        xR = p.Xc0;
    } else if (i < nx) {
        xR = p.Xc0 + static_cast<float>(i) * p.Dx;
        xL = xR - p.Dx;
    } else {
        xR = r.X2;
        xL = r.X2 - 0.5f * p.Dx;
    }

    // Row band j between sample rows j and j + 1, counted from the top.
    int j = 0;
    if (y < p.Yc0) {
        j = ny;
        for (int k = 1; k <= ny; ++k) {
            if (p.Yc0 - static_cast<float>(k) * p.Dy <= y) {
                j = k;
                break;
            }
        }
    }
    float yT, yB;
    if (j == 0) {
        yT = r.Y2;
        yB = p.Yc0;
    } else if (j < ny) {
        yB = p.Yc0 - static_cast<float>(j) * p.Dy;
        yT = yB + p.Dy;
    } else {
        yB = r.Y1;
        yT = r.Y1 + 0.5f * p.Dy;
    }

    const float ul = Sample(ws, p, i, j);
    const float ur = Sample(ws, p, i + 1, j);
    const float ll = Sample(ws, p, i, j + 1);
    const float lr = Sample(ws, p, i + 1, j + 1);
    const double up = Fraction(y - yB, yT - yB);
    const double vl = ll + (double{ul} - ll) * up;
    const double vr = lr + (double{ur} - lr) * up;
    return static_cast<float>(vl + (vr - vl) * Fraction(x - xL, xR - xL));
}

}  // namespace korvi

#include "results/PointTemp.h"

#include "model/BoundaryKind.h"
#include "solver/RecordPlace.h"
#include "results/RecordSamples.h"

namespace korvi {
namespace {

/// num / den as a fraction of an interval; an interval that rounding has shrunk to nothing
/// gives 0 instead of a division by zero.
double Fraction(float num, float den) { return den > 0.0f ? double{num} / double{den} : 0.0; }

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

    constexpr GridCorners corners = GridCorners::FromTopAndBottom;
    const float ul = RecordSample(ws, p, i, j, corners);
    const float ur = RecordSample(ws, p, i + 1, j, corners);
    const float ll = RecordSample(ws, p, i, j + 1, corners);
    const float lr = RecordSample(ws, p, i + 1, j + 1, corners);
    const double up = Fraction(y - yB, yT - yB);
    const double vl = ll + (double{ul} - ll) * up;
    const double vr = lr + (double{ur} - lr) * up;
    return static_cast<float>(vl + (vr - vl) * Fraction(x - xL, xR - xL));
}

}  // namespace korvi

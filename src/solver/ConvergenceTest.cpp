#include "solver/ConvergenceTest.h"

#include <cmath>

#include "model/BoundaryKind.h"
#include "platform/Format.h"
#include "solver/BoundaryBlock.h"
#include "solver/NodeOwner.h"
#include "solver/StoredMesh.h"

namespace korvi {
namespace {

bool Vertical(int side) { return side == Left || side == Right; }

/// Cell sizes of a record in metres.
struct CellMetres {
    float dxm, dym;
};

CellMetres CellMetresOf(const RectItem& r) {
    return {0.001f * (r.X2 - r.X1) / static_cast<float>(r.NX), 0.001f * (r.Y2 - r.Y1) / static_cast<float>(r.NY)};
}

/// Mesh column and row of cell k along a side of a placed record, counted from the top for left
/// and right sides and from the left for bottom and top sides.
void SideCell(const RecordPlace& p, int side, int k, int& col, int& row) {
    switch (side) {
        case Left: col = p.C0; row = p.R0 + k; break;
        case Right: col = p.C0 + p.NX() - 1; row = p.R0 + k; break;
        case Bottom: col = p.C0 + k; row = p.R0 + p.NY() - 1; break;
        default: col = p.C0 + k; row = p.R0; break;
    }
}

/// The mesh column and row one step outwards across a side.
void Outwards(int side, int& col, int& row) {
    switch (side) {
        case Left: --col; break;
        case Right: ++col; break;
        case Bottom: ++row; break;
        default: --row; break;
    }
}

const char* const kProgressLine1 =
    "第%5d 次计算结果: 最大热流残差为 %10.7f W/(m*m) 出现在 %3d 个矩形区域, 允许差值是： %10.7f "
    "计算还需继续进行，请稍侯 ！";
const char* const kProgressLine2 =
    "       \u3000\u3000\u3000\u3000\u3000\u3000\u3000第三类边界热流： %10.5f  %10.5f W/(m*m)  不平衡率：%6.1f %c";
const char* const kFinalLine1 =
    "第%5d 次计算结果: 最大热流残差为 %10.7f 出现在 %3d 个矩形区域, 允许差值是： %10.7f "
    "计算还需继续进行，请稍侯 ！";
const char* const kFinalLine2 =
    "       \u3000\u3000\u3000\u3000\u3000\u3000\u3000第三类边界热流： %10.5f  %10.5f   不平衡率：%6.1f %c";

}  // namespace

int ConvergenceTest::Prepare(const TempField& ws, UiServices& ui) {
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
                int col, row;
                SideCell(*place, side, k, col, row);
                Outwards(side, col, row);
                Across a;
                if (const std::optional<int> node = MeshNode(ws, col, row)) {
                    const int j = NodeOwner(table, ws.XX[static_cast<std::size_t>(col)], ws.YY[static_cast<std::size_t>(row)]);
                    if (j >= 0) {
                        const RectItem& other = table.Item(j);
                        const CellMetres m = CellMetresOf(other);
                        a.node = *node;
                        a.conductance = 2.0f * other.Conductivity / (Vertical(side) ? m.dxm : m.dym);
                    }
                }
                across_.push_back(a);
            }
        }
        records_.push_back(rec);
    }
    return 1;
}

int ConvergenceTest::Check(TempField& ws, int repeat, Canvas& dc) {
    inflow_ = 0;
    outflow_ = 0;
    for (int i = 0; i < TableRecords(ws.Rects); ++i) ws.Residual[static_cast<std::size_t>(i)] = 0;

    for (const Record& rec : records_) {
        const RectItem& r = ws.Rects.Item(rec.record);
        const RecordPlace& p = rec.place;
        const CellMetres m = CellMetresOf(r);
        const float lambda = r.Conductivity;
        float netOutflow = 0;
        for (int side = 0; side < 4; ++side) {
            const float hn = Vertical(side) ? m.dxm : m.dym;
            const float ht = Vertical(side) ? m.dym : m.dxm;
            const float a = 2.0f * lambda / hn;
            const int kind = r.Kind[side];
            float* faces = ws.BoundaryTemp.data() + p.Block.SegmentStart(side) + 1;
            float sum = 0;
            for (int k = 0; k < p.Block.Cells(side); ++k) {
                int col, row;
                SideCell(p, side, k, col, row);
                const float tn = ws.TField1[static_cast<std::size_t>(col * ws.ROWS + row)];
                float tb = tn;  // an undefined side, or a cell with nothing across, passes no heat
                switch (kind) {
                    case ThirdKind: tb = (r.Alpha[side] * r.Temp[side] + a * tn) / (a + r.Alpha[side]); break;
                    case SecondKind: tb = r.Flux[side] / a + tn; break;
                    case FirstKind: tb = r.Temp[side]; break;
                    case Internal: {
                        const Across& across = across_[static_cast<std::size_t>(rec.acrossStart[side] + k)];
                        if (across.node >= 0) {
                            const float tj = ws.TField1[static_cast<std::size_t>(across.node)];
                            tb = (across.conductance * tj + a * tn) / (a + across.conductance);
                        }
                        break;
                    }
                    default: break;
                }
                faces[k] = tb;
                sum += tn - tb;
            }
            const float flow = sum * (lambda / (hn / 2.0f)) * ht;
            netOutflow += flow;
            if (kind == ThirdKind) (flow > 0 ? outflow_ : inflow_) += flow;
        }
        ws.Residual[static_cast<std::size_t>(rec.record)] = netOutflow / (2.0f * ((r.X2 - r.X1) + (r.Y2 - r.Y1)));
    }

    largest_ = 0;
    largestAt_ = 0;
    for (const Record& rec : records_) {
        const float residual = std::fabs(ws.Residual[static_cast<std::size_t>(rec.record)]);
        if (residual > largest_) {
            largest_ = residual;
            largestAt_ = rec.record;
        }
    }

    if (repeat % 100 == 0) DrawLines(dc, repeat, false, ws.Tolerance);
    if (largest_ > ws.Tolerance) return 0;
    DrawLines(dc, repeat, true, ws.Tolerance);
    return 1;
}

void ConvergenceTest::DrawLines(Canvas& dc, int repeat, bool converged, float tolerance) const {
    // The net third-kind flow over the mean of the two magnitudes; none at all is balanced.
    const float mean = (outflow_ - inflow_) * 0.5f;
    const float imbalance = mean != 0 ? std::fabs((outflow_ + inflow_) * 100.0f / mean) : 0.0f;
    dc.TextOut(10, 10, Format(converged ? kFinalLine1 : kProgressLine1, repeat, static_cast<double>(largest_),
                              largestAt_, static_cast<double>(tolerance)));
    dc.TextOut(10, 30, Format(converged ? kFinalLine2 : kProgressLine2, static_cast<double>(inflow_),
                              static_cast<double>(outflow_), static_cast<double>(imbalance), '%'));
}

int ConvergenceCheck(TempField& ws, int repeat, Canvas& dc, UiServices& ui) {
    ConvergenceTest test;
    if (!test.Prepare(ws, ui)) return -1;
    return test.Check(ws, repeat, dc);
}

}  // namespace korvi

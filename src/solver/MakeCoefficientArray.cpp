/*
 * Turns the rectangle records into the conductances of the node equations, one block per record
 * laid end to end. The block starts are computed and checked against the capacity before any
 * coefficient is written. Each live block is then filled in two steps, side pairs first and cells
 * second, because the cells read the pairs. Neighbours are consulted through their records, not
 * their blocks, so the order of the records does not matter.
 */
#include "solver/MakeCoefficientArray.h"

#include <array>

#include "model/BoundaryKind.h"
#include "solver/CellSize.h"
#include "solver/CoefficientBlock.h"
#include "solver/StoredMesh.h"
#include "platform/Format.h"
#include "solver/NodeOwner.h"

namespace korvi {
namespace {

// Indexed by side, so the order must stay left, bottom, right, top.
constexpr std::array<const char*, 4> kLineNotFound{
    "找不到第 %d 个矩形左边第一列的坐标 x = %f ！", "找不到第 %d 个矩形下边第一排的坐标 y = %f ！",
    "找不到第 %d 个矩形右边第一列的坐标 x = %f ！", "找不到第 %d 个矩形上边第一排的坐标 y = %f ！"};
constexpr const char* kNoOwner = "点 x=%f, y=%f 不属于任何一个矩形区域 ！";

/// B[0..11]: inner conductances and the pair of each side by its kind.
void FillSidePairs(const RectItem& r, float* b) {
    const CellSize<float> c = CellSizeOf(r);
    const float lambda = r.Conductivity;
    b[Left] = lambda * c.Dy / c.Dx;
    b[Bottom] = lambda * c.Dx / c.Dy;
    b[Right] = lambda * c.Dy / c.Dx;
    b[Top] = lambda * c.Dx / c.Dy;
    for (int s = 0; s < 4; ++s) {
        const float hn = c.Normal(s);
        const float ht = c.Along(s);
        float& a = b[BlockLayout::SideConductance(s)];
        float& v = b[BlockLayout::SideValue(s)];
        switch (r.Kind[s]) {
            // Only half a cell lies between the node and the side, hence twice the inner
            // conductance.
            case FirstKind:
                a = 2 * b[s];
                v = r.Temp[s];
                break;
            case SecondKind:
                // The flux is prescribed, so no conductance couples the node to an outer
                // temperature.
                a = 0;
                v = r.Flux[s];
                break;
            // Half cell and surface film in series; the 1000 converts millimetres to metres for
            // alpha. With lambda 1, hn = ht = 2 and alpha 10, a = 20 / (1000 + 10) ≈ 0.0198.
            case ThirdKind: {
                const float alpha = r.Alpha[s];
                a = (2 * alpha * lambda * ht / hn) / (1000 * 2 * lambda / hn + alpha);
                v = r.Temp[s];
                break;
            }
            // For an internal side the pair is not a conductance and a temperature: v / a is the
            // resistance of the half cell, which FillSideCells needs.
            default:
                a = lambda;
                v = 0.5f * hn;
                break;
        }
    }
}

/// The cell centre of the rectangle's first cell next to a side, across the side.
float FirstCentreAcross(const RectItem& r, int side) {
    const CellSize<float> c = CellSizeOf(r);
    switch (side) {
        case Left: return r.X1 + 0.5f * c.Dx;
        case Bottom: return r.Y1 + 0.5f * c.Dy;
        case Right: return r.X2 - 0.5f * c.Dx;
        default: return r.Y2 - 0.5f * c.Dy;
    }
}

/// The per-cell conductances across one side. Returns false after showing a message.
bool FillSideCells(const TempField& ws, UiServices& ui, int rect, float* b) {
    const Rect& table = ws.Rects;
    const RectItem& r = table.Item(rect);
    const CellSize<float> c = CellSizeOf(r);
    const BlockLayout layout{r.NX, r.NY};
    for (int s = 0; s < 4; ++s) {
        const bool vertical = IsVertical(s);
        const float centre = FirstCentreAcross(r, s);
        const int line = (vertical ? NearestColumn(ws, centre) : NearestRow(ws, centre)).value_or(-1);
        if (line < 0) {
            ui.MessageBox(Format(kLineNotFound[static_cast<std::size_t>(s)], rect, centre));
            return false;
        }
        // One mesh line further out: left and top lie before, bottom and right after.
        const int neighbour = (s == Left || s == Top) ? line - 1 : line + 1;
        const int lines = vertical ? ws.COLUMS : ws.ROWS;
        const float ht = c.Along(s);
        for (int k = 0; k < layout.CellCount(s); ++k) {
            float& cell = b[layout.Cell(s, k)];
            // Only internal sides vary from cell to cell; the other kinds repeat the side's
            // conductance.
            if (r.Kind[s] != Internal) {
                cell = b[BlockLayout::SideConductance(s)];
                continue;
            }
            // Cells count from the top down on vertical sides and from the left on horizontal
            // ones.
            const float along = vertical ? r.Y2 - static_cast<float>(k) * c.Dy - 0.5f * c.Dy
                                         : r.X1 + (static_cast<float>(k) + 0.5f) * c.Dx;
            // A neighbour line beyond the mesh is never used as an index; the side's own
            // coordinate then stands in for it in the message.
            const bool inMesh = neighbour >= 0 && neighbour < lines;
            const float across = inMesh ? (vertical ? ws.XX : ws.YY)[static_cast<std::size_t>(neighbour)]
                                        : (s == Left ? r.X1 : s == Right ? r.X2 : s == Bottom ? r.Y1 : r.Y2);
            const float x = vertical ? across : along;
            const float y = vertical ? along : across;
            const int j = inMesh ? NodeOwner(table, x, y) : -1;
            if (j < 0) {
                ui.MessageBox(Format(kNoOwner, x, y));
                return false;
            }
            const RectItem& other = table.Item(j);
            const float ownHalfResistance = b[BlockLayout::SideValue(s)] / b[BlockLayout::SideConductance(s)];
            const float otherNormal = CellSizeOf(other).Normal(s);
            // Two half cells in series. With an own half resistance of 1, a neighbour 4 wide of
            // conductivity 0.5 and ht = 2, the cell gets 2 / (4 + 1) = 0.4.
            cell = ht / (otherNormal / 2 / other.Conductivity + ownHalfResistance);
        }
    }
    return true;
}

}  // namespace

int MakeCoefficientArray(TempField& ws, UiServices& ui) {
    const Rect& table = ws.Rects;
    if (table.Count > Rect::MaxRect) {
        ui.MessageBox("矩形数量超过了限制 MaxRect ！");
        return 0;
    }
    long long total = 0;
    ws.CoefficientStart[0] = 0;
    for (int k = 1; k <= table.Count; ++k) {
        const RectItem& r = table.Item(k - 1);
        total += BlockLayout{r.NX, r.NY}.Size();
        // Entry k is both the end of block k − 1 and the start of block k, so sizes 40 and 60 give
        // 0, 40, 100.
        ws.CoefficientStart[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(total);
    }
    if (total > kBlockCapacity) {
        ui.MessageBox("数组 Coefficient[]越限  ！");
        return 0;
    }
    for (int k = 0; k < table.Count; ++k) {
        if (!table.IsLive(k)) continue;
        float* b = ws.Coefficient.data() + ws.CoefficientStart[static_cast<std::size_t>(k)];
        FillSidePairs(table.Item(k), b);
        // Stopping here leaves the blocks of earlier records already rewritten.
        if (!FillSideCells(ws, ui, k, b)) return 0;
    }
    return 1;
}

}  // namespace korvi

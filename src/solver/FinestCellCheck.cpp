/*
 * Compares the smaller cell side of each live rectangle with the finest size allowed and stops at
 * the first one below it.
 */
#include "solver/FinestCellCheck.h"

#include <algorithm>

#include "platform/Format.h"
#include "solver/CellSize.h"

namespace korvi {

int FinestCellCheck(const TempField& ws, UiServices& ui) {
    const Rect& table = ws.Rects;
    for (int i = 0; i < table.Count; ++i) {
        if (!table.IsLive(i)) continue;
        const RectItem& r = table.Item(i);
        // Skipped before the cell size is computed, which would otherwise divide by a zero cell
        // count.
        if (r.NX < 1 || r.NY < 1 || !(r.X1 < r.X2) || !(r.Y1 < r.Y2)) continue;
        const CellSize<float> size = CellSizeOf(r);
        const float cell = std::min(size.Dx, size.Dy);
        // 10 mm over 400 cells gives 0.025 and is refused.
        if (cell < kFinestCell) {
            ui.MessageBox(Format("第 %d 个矩形的网格太细：网格尺寸 %g mm 小于允许的最小值 %g mm ！", i,
                                 static_cast<double>(cell), static_cast<double>(kFinestCell)));
            return 0;
        }
    }
    return 1;
}

}  // namespace korvi

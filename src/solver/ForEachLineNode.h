#pragma once

#include <cmath>

#include "platform/UiServices.h"
#include "platform/Format.h"
#include "solver/CellSize.h"
#include "solver/SweepAxis.h"

namespace korvi {

/// Walks the lines of one mesh column or row (line position i) as recorded in the axis's
/// information array: for each line, startLine(n) with its node count, then node(context, m)
/// for m = 0 .. n−1 in segment order, then endLine(firstPosition, n). Each callback returns
/// false to stop after it has shown its message. Returns the number of nodes walked, or −1
/// when a callback stopped or a segment type is invalid (its message shown here).
template <typename StartLine, typename Node, typename EndLine>
int ForEachLineNode(const TempField& ws, const SweepAxis& axis, UiServices& ui, int i, StartLine startLine, Node node,
              EndLine endLine) {
    const InforReader info(*axis.Info);
    const float lineCoordinate = axis.Columns ? ws.XX[static_cast<std::size_t>(i)] : ws.YY[static_cast<std::size_t>(i)];
    int walked = 0;
    const int firstLine = info.FirstLine(i);
    for (int line = firstLine; line < firstLine + info.LineCount(i); ++line) {
        const int firstSegment = info.FirstSegment(line);
        const int segments = info.SegmentCount(line);
        int n = 0;
        for (int s = firstSegment; s < firstSegment + segments; ++s) {
            const LineSegment seg = info.Segment(s);
            if (!ValidSegmentType(seg.Type)) {
                ui.MessageBox(Format("第 %d 线第 %d 段的类型指示出错 ! (%d)", line, s, seg.Type));
                return -1;
            }
            n += seg.Last - seg.First + 1;
        }
        if (!startLine(n)) return -1;
        int m = 0;
        for (int s = firstSegment; s < firstSegment + segments; ++s) {
            const LineSegment seg = info.Segment(s);
            const RectItem& r = ws.Rects.Item(seg.Rect);
            const CoefficientBlock block(ws.Coefficient.data() + ws.CoefficientStart[static_cast<std::size_t>(seg.Rect)],
                                         BlockLayout{r.NX, r.NY});
            // The rectangle's cell that contains this line, counted from its left column or top row.
            const CellSize<float> cell = CellSizeOf(r);
            const float across = axis.Columns ? (lineCoordinate - r.X1) / cell.Dx : (r.Y2 - lineCoordinate) / cell.Dy;
            for (int p = seg.First; p <= seg.Last; ++p, ++m) {
                const NodeContext context{axis.Node(i, p), &r, block, seg.Type, p - seg.First,
                                          static_cast<int>(std::trunc(across)), p == seg.First, p == seg.Last};
                if (!node(context, m)) return -1;
            }
        }
        if (!endLine(info.Segment(firstSegment).First, n)) return -1;
        walked += n;
    }
    return walked;
}

}  // namespace korvi

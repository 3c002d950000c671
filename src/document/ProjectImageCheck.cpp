#include "document/ProjectImageCheck.h"

#include <cmath>
#include <cstdint>

#include "document/ByteArchive.h"
#include "document/ProjectFile.h"
#include "platform/Format.h"
#include "solver/Capacities.h"

namespace korvi {
namespace {

std::string CheckEntry(const RectItem& r, int slot) {
    // The mesh counts size every per-rectangle block of the solver, for deleted slots too,
    // so they are checked in every entry the file holds.
    if (r.NX < kMinMeshCount || r.NX > kMaxMeshCount || r.NY < kMinMeshCount || r.NY > kMaxMeshCount)
        return Format("矩形 %d 的网格数 NX=%d、NY=%d 不在 %d 到 %d 之间", slot, r.NX, r.NY, kMinMeshCount,
                            kMaxMeshCount);
    if (!std::isfinite(r.X1) || !std::isfinite(r.Y1) || !std::isfinite(r.X2) || !std::isfinite(r.Y2))
        return Format("矩形 %d 的坐标不是有限数：X1=%g Y1=%g X2=%g Y2=%g", slot, double{r.X1}, double{r.Y1},
                            double{r.X2}, double{r.Y2});
    // Accepted as stored: Material may lie outside 1..7 and Conductivity, Alpha, Temp, Flux
    // may be anything. Code that indexes the catalogue or the colour table with Material, or
    // turns these numbers into pixel positions, must guard them first.
    return {};
}

std::string CheckMesh(const TempField& w) {
    if (w.COLUMS < 0 || w.COLUMS > kMaxColumns || w.ROWS < 0 || w.ROWS > kMaxRows)
        return Format("网格的列数 COLUMS=%d、行数 ROWS=%d 超出了 0 到 %d、0 到 %d 的范围", w.COLUMS, w.ROWS,
                            kMaxColumns, kMaxRows);
    const long long nodes = static_cast<long long>(w.COLUMS) * w.ROWS;
    if (nodes > kMaxNodes)
        return Format("网格节点数 COLUMS×ROWS=%d×%d=%lld 超过了上限 %d", w.COLUMS, w.ROWS, nodes, kMaxNodes);
    // Accepted as stored: the mesh of a computed file need not match its table (copies of
    // rectangles keep Computed), and TField1, XX, YY, BoundaryTemp, XMin..YMax and the side
    // results may hold non-finite values. Code that looks up a rectangle's nodes, or turns a
    // temperature into a palette index or any of these into a pixel position, must guard them.
    return {};
}

std::string CheckScales(const TempField& w) {
    if (!std::isfinite(w.SavedScale) || !(w.SavedScale > 0.0f))
        return Format("保存的显示比例 SavedScale=%g 不是正的有限数", double{w.SavedScale});
    if (!std::isfinite(w.ScaleLow) || !std::isfinite(w.ScaleHigh))
        return Format("温度颜色标尺的上下界 ScaleLow=%g、ScaleHigh=%g 不是有限数", double{w.ScaleLow},
                            double{w.ScaleHigh});
    return {};
}

}  // namespace

std::string CheckProjectLength(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kProjectHeaderBytes)
        return Format("文件长度 %zu 字节，不足以存放开头 %zu 字节的矩形数量", bytes.size(), kProjectHeaderBytes);
    std::uint16_t n = 0;
    ByteReader(bytes).Value(n);
    if (bytes.size() != ProjectFileSize(n))
        return Format("文件长度 %zu 字节与其中 %u 个矩形所需的 %zu 字节不符", bytes.size(), unsigned{n},
                            ProjectFileSize(n));
    if (n > Rect::MaxRect)
        return Format("文件中有 %u 个矩形，超过了上限 %d 个", unsigned{n}, Rect::MaxRect);
    return {};
}

std::string CheckProjectContents(const TempField& decoded) {
    // The catalogue is taken as stored: its numbers become a rectangle's only when the user
    // picks the material, and are then as unchecked as the record's own.
    for (int i = 0; i < decoded.Rects.Count; ++i)
        if (std::string reason = CheckEntry(decoded.Rects.Item(i), i); !reason.empty()) return reason;
    if (std::string reason = CheckMesh(decoded); !reason.empty()) return reason;
    return CheckScales(decoded);
}

}  // namespace korvi

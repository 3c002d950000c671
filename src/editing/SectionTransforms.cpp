/*
 * Shifts, mirrors or turns the live rectangles in place, moving each side's data along with the
 * geometry. The command functions wrap these transforms in a SectionEdit: the dialog runs first,
 * so a cancelled dialog opens no edit, and Commit then records the step.
 */
#include "editing/SectionTransforms.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "editing/CFlipDlg.h"
#include "editing/CPanDlg.h"
#include "editing/LiveExtent.h"
#include "editing/SideFields.h"
#include "model/BoundaryKind.h"
#include "model/ViewGeometry.h"

namespace korvi {
namespace {

/// Moves every per-side field of side `from` of r to side `to`, as a table of where each side
/// goes: sides[to] = from.
void TurnSides(RectItem& r, const int (&from)[4]) {
    // Sides are read from this copy because r is overwritten as the loop runs; without it an
    // exchange would read a side already replaced.
    const RectItem old = r;
    for (int s = 0; s < 4; ++s) {
        const int f = from[s];
        CopySideCondition(old, f, r, s);
        r.HeatFlowFlag[s] = old.HeatFlowFlag[f];
        r.LengthFlag[s] = old.LengthFlag[f];
    }
}

void ExchangeSides(RectItem& r, int a, int b) {
    // Starts from the identity, so the two other sides are copied onto themselves. Exchanging Left
    // and Right gives {2, 1, 0, 3}.
    int from[4] = {0, 1, 2, 3};
    std::swap(from[a], from[b]);
    TurnSides(r, from);
}

}  // namespace

void ShiftSection(Rect& table, int dx, int dy) {
    for (int i = 0; i < table.Count; ++i) {
        if (!table.IsLive(i)) continue;
        RectItem& r = table.Item(i);
        r.X1 += static_cast<float>(dx);
        r.X2 += static_cast<float>(dx);
        r.Y1 += static_cast<float>(dy);
        r.Y2 += static_cast<float>(dy);
    }
}

void FlipSection(Rect& table, bool horizontal, bool vertical) {
    // Whole millimetres, truncated toward zero (TruncToPixel truncates and saturates).
    const LiveExtent box = LiveExtentOf(table);
    const int minX = TruncToPixel(box.XMin), maxX = TruncToPixel(box.XMax);
    const int minY = TruncToPixel(box.YMin), maxY = TruncToPixel(box.YMax);
    // The halving is integer division too: a box from 0.6 to 301.9 gives 0 and 301, so cx is 150.
    const float cx = static_cast<float>((minX + maxX) / 2);
    const float cy = static_cast<float>((minY + maxY) / 2);
    for (int i = 0; i < table.Count; ++i) {
        if (!table.IsLive(i)) continue;
        RectItem& r = table.Item(i);
        if (horizontal) {
            // The old right edge becomes the new left one, which keeps X1 below X2. With cx = 150,
            // a rectangle from 10 to 40 lands on 260 to 290. X1 is held in x1 until X2 has been
            // computed from its old value.
            const float x1 = cx + (cx - r.X2);
            r.X2 = cx + (cx - r.X1);
            r.X1 = x1;
            ExchangeSides(r, Left, Right);
        }
        if (vertical) {
            const float y1 = cy + (cy - r.Y2);
            r.Y2 = cy + (cy - r.Y1);
            r.Y1 = y1;
            ExchangeSides(r, Bottom, Top);
        }
    }
}

void RotateSection(Rect& table) {
    const LiveExtent box = LiveExtentOf(table);
    const float cx = (box.XMax + box.XMin) * 0.5f;
    const float cy = (box.YMax + box.YMin) * 0.5f;
    // Turned clockwise: the old bottom is the new left, the old right the new bottom, the old
    // top the new right, the old left the new top.
    static constexpr int kFrom[4] = {Bottom, Right, Top, Left};
    for (int i = 0; i < table.Count; ++i) {
        if (!table.IsLive(i)) continue;
        RectItem& r = table.Item(i);
        // A point (x, y) goes to (cx + y - cy, cy - x + cx). With the centre at (50, 20), X 0..30
        // and Y 0..40 become X 30..70 and Y 40..70.
        const float u1 = (r.Y1 - cy) + cx;
        const float u2 = (r.Y2 - cy) + cx;
        const float v1 = cy - (r.X1 - cx);
        const float v2 = cy - (r.X2 - cx);
        // The turn reverses the order of the old X edges, so min and max restore low before high.
        r.X1 = std::min(u1, u2);
        r.X2 = std::max(u1, u2);
        r.Y1 = std::min(v1, v2);
        r.Y2 = std::max(v1, v2);
        std::swap(r.NX, r.NY);
        TurnSides(r, kFrom);
    }
}

int PanByDialog(const EditContext& ctx) {
    CPanDlg dialog(ctx.Table(), ctx.State.LastPanX, ctx.State.LastPanY);
    if (ctx.Ui.RunModal(dialog) != DialogResult::Ok) return 0;
    // Stored before the zero test, so a confirmed zero shift is also remembered, while a cancelled
    // dialog leaves the last pan alone.
    ctx.State.LastPanX = dialog.m_X;
    ctx.State.LastPanY = dialog.m_Y;
    if (dialog.m_X == 0 && dialog.m_Y == 0) return 0;
    SectionEdit edit = ctx.Begin(EditKind::Pan);
    ShiftSection(edit.Section().Rects, dialog.m_X, dialog.m_Y);
    edit.Commit();
    return 1;
}

int FlipByDialog(const EditContext& ctx) {
    CFlipDlg dialog;
    if (ctx.Ui.RunModal(dialog) != DialogResult::Ok) return 0;
    if (!dialog.m_Horizontal && !dialog.m_Vertical) return 0;
    SectionEdit edit = ctx.Begin(EditKind::Flip);
    FlipSection(edit.Section().Rects, dialog.m_Horizontal, dialog.m_Vertical);
    edit.Commit();
    return 1;
}

void RotateAndReset(const EditContext& ctx) {
    SectionEdit edit = ctx.Begin(EditKind::Rotate);
    RotateSection(edit.Section().Rects);
    edit.Commit();
}

}  // namespace korvi

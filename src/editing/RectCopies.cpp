/*
 * Turns a click on a slot into copies of one rectangle, a row or a column, or into a move. The
 * copy commands share CopyByClick and differ in their dialog, edit kind and slot choice.
 * AppendCopies does the copying: it checks room and range first, builds the copies in a scratch
 * table, checks that for overlaps, and only then replaces the real table. A refusal at any point
 * therefore leaves the table as it was.
 */
#include "editing/RectCopies.h"

#include <cstring>
#include <utility>

#include "editing/CCopyColumnDlg.h"
#include "editing/CCopyDlg.h"
#include "editing/CCopyRowDlg.h"
#include "editing/CMoveDlg.h"
#include "editing/RectOverlap.h"
#include "editing/ShiftRange.h"
#include "platform/Format.h"

namespace korvi {
namespace {

struct Shift {
    float dx = 0, dy = 0;
};

// The shift is the rectangle's own size, so the copy shares an edge with the original: X 10 to 30
// copied Left gets dx -20 and lands on -10 to 10.
Shift CopyShift(const RectItem& r, CopyDirection direction) {
    const float w = r.X2 - r.X1;
    const float h = r.Y2 - r.Y1;
    switch (direction) {
        case CopyDirection::Up: return {0, h};
        case CopyDirection::Down: return {0, -h};
        case CopyDirection::Left: return {-w, 0};
        case CopyDirection::Right: return {w, 0};
    }
    return {};
}

/// Fills the fresh slot `to` as a copy of `from`, shifted; the check boxes stay clear.
void CopyInto(const RectItem& from, RectItem& to, Shift shift) {
    // Fields are copied one by one because assigning the whole item would also bring over the
    // check boxes and the slot's own tags.
    to.X1 = from.X1 + shift.dx;
    to.X2 = from.X2 + shift.dx;
    to.Y1 = from.Y1 + shift.dy;
    to.Y2 = from.Y2 + shift.dy;
    to.NX = from.NX;
    to.NY = from.NY;
    to.Material = from.Material;
    to.PenStyle = from.PenStyle;
    std::memcpy(to.Unused1, from.Unused1, sizeof to.Unused1);
    to.Conductivity = from.Conductivity;
    to.Density = from.Density;
    to.SpecificHeat = from.SpecificHeat;
    std::memcpy(to.Name, from.Name, sizeof to.Name);
    std::memcpy(to.KindText, from.KindText, sizeof to.KindText);
    std::memcpy(to.AlphaText, from.AlphaText, sizeof to.AlphaText);
    std::memcpy(to.Kind, from.Kind, sizeof to.Kind);
    std::memcpy(to.Alpha, from.Alpha, sizeof to.Alpha);
    std::memcpy(to.Temp, from.Temp, sizeof to.Temp);
    std::memcpy(to.Flux, from.Flux, sizeof to.Flux);
}

// Slot a matches itself and so is in the list as long as it is live. The callers' tests compare
// floats exactly, so an edge that is slightly off leaves a rectangle out.
template <typename SameLine>
std::vector<int> SlotsAlong(const Rect& table, int a, SameLine same) {
    std::vector<int> slots;
    const RectItem& ra = table.Item(a);
    for (int j = 0; j < table.Count; ++j) {
        if (table.IsLive(j) && same(table.Item(j), ra)) slots.push_back(j);
    }
    return slots;
}

/// Runs a copy dialog for slot i and appends the copies of `slots(table, i)` on OK, in one
/// edit of the given kind.
template <typename Dialog, typename Slots>
int CopyByClick(const EditContext& ctx, int i, EditKind kind, Slots slots) {
    Dialog dialog(ctx.State);
    // Nothing has been marked or begun yet, so Cancel can return without a repaint.
    if (ctx.Ui.RunModal(dialog) != DialogResult::Ok) return 0;
    SectionEdit edit = ctx.Begin(kind);
    Rect& table = edit.Section().Rects;
    AppendCopies(table, ctx.Ui, slots(table, i), dialog.Direction());
    // A refused copy leaves the edit without a change; the view is then repainted here. The click
    // still returns 1, since the dialog was confirmed.
    if (!edit.Commit()) ctx.Repaint();
    return 1;
}

// Has the signature of RowOf and ColumnOf so that CopyByClick can take any of the three.
std::vector<int> Single(const Rect&, int i) { return {i}; }

}  // namespace

std::vector<int> RowOf(const Rect& table, int a) {
    return SlotsAlong(table, a, [](const RectItem& r, const RectItem& ra) { return r.Y1 == ra.Y1 && r.Y2 == ra.Y2; });
}

std::vector<int> ColumnOf(const Rect& table, int a) {
    return SlotsAlong(table, a, [](const RectItem& r, const RectItem& ra) { return r.X1 == ra.X1 && r.X2 == ra.X2; });
}

int AppendCopies(Rect& table, UiServices& ui, const std::vector<int>& slots, CopyDirection direction) {
    // Count includes slots that are not live, so deleted rectangles use up room here too. Filling
    // the table exactly to MaxRect is allowed.
    if (table.Count + static_cast<int>(slots.size()) > Rect::MaxRect) {
        ui.MessageBox(Rect::kTableFullMessage);
        return 0;
    }
    // All shifts are checked before the first copy, so one rectangle out of range stops the whole
    // row or column.
    for (const int j : slots) {
        const Shift shift = CopyShift(table.Item(j), direction);
        if (!ShiftStaysInRange(table.Item(j), shift.dx, shift.dy)) {
            ui.MessageBox(OutOfRangeMessage());
            return 0;
        }
    }
    Rect after = table;
    std::vector<std::pair<int, int>> copies;  // the slot copied, the slot of its copy
    for (const int j : slots) {
        const int n = after.AppendSlot();
        // The copies go into new slots only, so the originals read here still have the values
        // checked above.
        CopyInto(after.Item(j), after.Item(n), CopyShift(after.Item(j), direction));
        copies.emplace_back(j, n);
    }
    // A copy that would lie over another rectangle is refused before anything is stored.
    for (const auto& [j, n] : copies) {
        // The copy's slot is new, so any overlap counts, also one with another copy. In a row with
        // X 0 to 10 and 10 to 20 copied Right, the first copy lands on 10 to 20, over the second
        // original, and all is refused.
        if (const int k = NewOverlapWith(table, after, n); k >= 0) {
            ui.MessageBox(Format("第 %d 个矩形的拷贝将与第 %d 个矩形有交叉，不能拷贝 ！", j, k));
            return 0;
        }
    }
    table = after;
    return static_cast<int>(slots.size());
}

int CopyRectByClick(const EditContext& ctx, int i) { return CopyByClick<CCopyDlg>(ctx, i, EditKind::Copy, Single); }
int CopyRowByClick(const EditContext& ctx, int i) { return CopyByClick<CCopyRowDlg>(ctx, i, EditKind::CopyRow, RowOf); }
int CopyColumnByClick(const EditContext& ctx, int i) {
    return CopyByClick<CCopyColumnDlg>(ctx, i, EditKind::CopyColumn, ColumnOf);
}

// The edit is begun only after OK. Cancel still needs a repaint, because the mark is already on
// the screen.
int MoveRectByClick(const EditContext& ctx, int i) {
    ctx.MarkRectangle(i);
    CMoveDlg dialog(ctx.Table(), i, ctx.State);
    if (ctx.Ui.RunModal(dialog) != DialogResult::Ok) {
        ctx.Repaint();
        return 0;
    }
    SectionEdit edit = ctx.Begin(EditKind::Move);
    MoveRect(edit.Section().Rects.Item(i), dialog.m_X, dialog.m_Y);
    if (!edit.Commit()) ctx.Repaint();
    return 1;
}

}  // namespace korvi

#pragma once

#include <vector>

#include "editing/CopyDirection.h"
#include "editing/EditContext.h"
#include "model/Rect.h"
#include "platform/UiServices.h"

namespace korvi {

/// The live slots a row copy of slot a takes: those whose Y1 and Y2 equal a's exactly, in
/// slot order, a included.
std::vector<int> RowOf(const Rect& table, int a);
/// The live slots a column copy of slot a takes: those whose X1 and X2 equal a's exactly.
std::vector<int> ColumnOf(const Rect& table, int a);

/// Appends one copy of each given slot (taken as they were before the first copy), shifted
/// by the slot's own height (up, down) or width (left, right). A copy is a fresh zero-filled
/// slot with its tags that takes the geometry, mesh, material and sides but not the check
/// boxes. When the table has no room for all of them, or a copy would lie beyond the allowed
/// coordinate range, nothing is copied and the message is shown. Returns the number of copies.
int AppendCopies(Rect& table, UiServices& ui, const std::vector<int>& slots, CopyDirection direction);

/// Copy one rectangle (copy mode), a row (copy-row mode) or a column (copy-column mode) after
/// a click on slot i: the direction comes from the copy dialog, which starts at the last
/// direction. On OK the copies are appended in one edit, and the view repainted. Returns 1 when the dialog was confirmed, 0 when it was cancelled
/// (the click then offers the next rectangle hit).
int CopyRectByClick(const EditContext& ctx, int i);
int CopyRowByClick(const EditContext& ctx, int i);
int CopyColumnByClick(const EditContext& ctx, int i);

/// Moves slot i (move mode): marks it, asks for the shift in the move dialog and on OK moves
/// only this rectangle, in one edit. Repaints after OK and Cancel. Returns 1 on OK, 0 on Cancel.
int MoveRectByClick(const EditContext& ctx, int i);

}  // namespace korvi

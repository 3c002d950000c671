#pragma once

#include "editing/EditContext.h"
#include "model/Rect.h"

namespace korvi {

// The transforms of the whole section: every live rectangle is shifted, mirrored or turned.

/// Adds dx to X1 and X2 and dy to Y1 and Y2 of every live rectangle.
void ShiftSection(Rect& table, int dx, int dy);

/// Mirrors every live rectangle about the centre of the section's bounding box in whole
/// millimetres: across (horizontal, left and right sides exchange their conditions and check
/// boxes) and then up and down (vertical, bottom and top exchange).
void FlipSection(Rect& table, bool horizontal, bool vertical);

/// Turns every live rectangle 90 degrees clockwise about the centre of the section's bounding
/// box: NX and NY exchange, and each side's condition and check boxes go with it (the old
/// bottom becomes the left side, the old left the top).
void RotateSection(Rect& table);

/// The pan command: asks for the shift in the pan dialog, keeps it as the last pan, and when
/// it is not zero shifts the section in one edit (whose commit rebuilds the mesh lines so that
/// the result follows). Returns 1 when the section moved.
int PanByDialog(const EditContext& ctx);

/// The flip command: the flip dialog, then the mirrors checked in it, in one edit. Returns 1
/// when anything was mirrored.
int FlipByDialog(const EditContext& ctx);

/// The rotate command: turns the section in one edit.
void RotateAndReset(const EditContext& ctx);

}  // namespace korvi

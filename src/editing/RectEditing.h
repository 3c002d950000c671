#pragma once

#include "editing/EditContext.h"

namespace korvi {

/// Whether a modify click carries a rename and changed sides on to other rectangles.
enum class Propagation { None, ByNameAndOutline };

/// Edits slot i in its attribute dialog, as a click on the rectangle does: marks it on the
/// screen, runs the dialog, and writes what it confirmed (or its delete) in one edit. With
/// ByNameAndOutline (the left click of the modify mode) the new material then goes to every
/// rectangle of the old material name and each changed side is carried along the outline, in
/// the same edit; the right click propagates nothing. The whole view is repainted in every
/// case. Returns what the dialog returned (1 changed or
/// deleted, 0 left unchanged).
int ModifyRect(const EditContext& ctx, int i, Propagation propagation);

/// Gives slot i another material through the material dialog, as a right double click in the
/// change-material mode does: on OK the catalogue takes the dialog's rows and the rectangle the
/// name, conductivity and density of the chosen entry (its specific heat stays), in one edit.
/// Repaints in every case.
/// Returns 1 on OK, 0 on Cancel.
int ChangeMaterial(const EditContext& ctx, int i);

}  // namespace korvi

#pragma once

#include "model/MaterialCatalogue.h"
#include "model/Rect.h"
#include "model/ViewGeometry.h"
#include "platform/Canvas.h"

namespace korvi {

// The drawing of the rectangle table onto a canvas: hatched rectangles with their meshes,
// highlighted rectangles, boundary-condition labels and single sides. Positions are client
// pixels by the view geometry. None changes the table; each restores the pen and brush it
// found, and those that draw with a pen leave the raster operation at copy-pen.

/// The brush a rectangle of a material is filled with: its hatch (forward diagonal for 1, 4, 7,
/// backward diagonal for 2, 5, diagonal cross for 3, 6) in the material's colour; solid white
/// for a value outside the catalogue. The dialogs draw the materials' icons with it too.
Brush MaterialHatch(int material, const MaterialColourTable& colours);

/// Draws slot i outlined in colours[0] with the hatch of its material (forward diagonal for
/// 1, 4, 7, backward diagonal for 2, 5, diagonal cross for 3, 6, solid white otherwise) and,
/// when withMesh is 1, its NX × NY mesh lines in the outline pen. Uses the nearest-pixel corners.
void DrawRectangle(const Rect& table, int i, Canvas& dc, const ViewGeometry& view,
                   const MaterialColourTable& colours, int withMesh);

/// DrawRectangle for every live slot in table order, so later slots paint over earlier ones.
void DrawAllRectangles(const Rect& table, Canvas& dc, const ViewGeometry& view, const MaterialColourTable& colours,
                       int withMesh);

/// Draws slot i filled solid in its material's colour, with its mesh lines, at the truncated
/// corners: the mark of a rectangle an operation is about to act on, or one just added.
void HighlightRectangle(const Rect& table, int i, Canvas& dc, const ViewGeometry& view,
                        const MaterialColourTable& colours);

/// Writes the condition of every side of slot i that is not internal beside that side, with
/// the canvas's current text colour and background, where Rect::LabelBox expects it.
void DrawBoundaryLabels(const Rect& table, int i, Canvas& dc, const ViewGeometry& view);

/// Draws one side (0 left, 1 bottom, 2 right, 3 top) of slot i as a line two pixels wide in
/// colours[colourIndex], at the nearest-pixel corners. Another side number, or a colour index
/// outside the table, draws nothing.
void DrawSide(const Rect& table, int i, Canvas& dc, const ViewGeometry& view, const MaterialColourTable& colours,
              int side, int colourIndex);

}  // namespace korvi

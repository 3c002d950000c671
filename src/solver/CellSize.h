#pragma once

#include "model/BoundaryKind.h"
#include "model/RectItem.h"

namespace korvi {

/// The width and height of a record's cells, in the unit and precision of the caller.
template <typename Scalar>
struct CellSize {
    Scalar Dx = 0, Dy = 0;

    /// The size across a side (the width for left and right) and along it.
    Scalar Normal(int side) const { return IsVertical(side) ? Dx : Dy; }
    Scalar Along(int side) const { return IsVertical(side) ? Dy : Dx; }
};

/// A record's cell size, (X2 − X1)/NX by (Y2 − Y1)/NY computed in Scalar. unit is one
/// millimetre in the unit wanted (1 for millimetres, 0.001 for metres); it multiplies the
/// extent before the division, so that every caller rounds the same way it always has.
template <typename Scalar = float>
CellSize<Scalar> CellSizeOf(const RectItem& r, Scalar unit = Scalar(1)) {
    return {unit * (Scalar(r.X2) - Scalar(r.X1)) / static_cast<Scalar>(r.NX),
            unit * (Scalar(r.Y2) - Scalar(r.Y1)) / static_cast<Scalar>(r.NY)};
}

}  // namespace korvi

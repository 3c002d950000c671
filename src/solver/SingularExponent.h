#pragma once

#include "model/Rect.h"

namespace korvi {

/// The smallest exponent λ of the parts r^λ·Φ(θ) that the field may have near the point (x, y)
/// (r the distance from it), below 1 where the field is singular there, 1 where it is not. The
/// quarters around the point (CornerSurroundings) are wedges of their records' conductivities;
/// across an internal side the temperature and the heat flux carry on, a first-kind side holds
/// the temperature, and a side of the second or third kind holds the flux (the surface
/// coefficient's part is of higher order in r). λ is the first eigenvalue of that wedge: 1/2
/// where a first-kind side meets another kind on a straight edge, 1/3 and 2/3 in a
/// re-entrant corner of one material, and far less where conductivities of great contrast
/// meet (a conducting quarter between a side that holds the flux and a poor one that leads to
/// a first-kind side, or four quarters in a chequerboard).
double SingularExponentAt(const Rect& table, double x, double y);

/// The smallest SingularExponentAt over the corners of the section's live records: the order
/// the section's slowest singular part of the field converges with in the cell size.
double SlowestSingularExponent(const Rect& table);

}  // namespace korvi

#pragma once

#include "platform/UiServices.h"
#include "solver/TempField.h"

namespace korvi {

/// The largest coordinate magnitude a section may use, mm (100 m). Single-precision floats there
/// lie 0.0078 mm apart, within the 0.01 mm to which the mesh lines are matched, and the
/// drawing's pixel arithmetic stays inside an int at every zoom step.
inline constexpr float kCoordinateLimit = 1e5f;
/// The largest magnitude of a side's temperature (°C) or heat flux (W/(m*m)).
inline constexpr float kSideValueLimit = 1e4f;

/// Whether a conductivity can carry heat: positive and finite.
bool ValidConductivity(float lambda);

/// Refuses, before any mesh is built, the values no calculation can use: per live rectangle in
/// table order, a coordinate beyond ±kCoordinateLimit or not finite, a conductivity that is not
/// positive and finite, a side kind outside 0..4, a third-kind α that is negative or not finite
/// (α 0 is an adiabatic side), a Tf, Tb or q that its kind uses and that is not finite or beyond
/// ±kSideValueLimit; then a section whose temperatures nothing fixes (no first-kind side and no
/// third-kind side with α > 0). Returns 1, or 0 after showing the message for the first problem,
/// naming the rectangle and the value.
int BoundaryValuesCheck(const TempField& ws, UiServices& ui);

/// Refuses boundary conditions that contradict a side's neighbourhood: undefined kinds, sides
/// meeting a facing side of another kind, internal sides without partner and third-kind sides
/// with another rectangle just outside them. Returns 1 when all sides are consistent, 0 after
/// showing the message for the first problem.
int BoundaryCheck(const TempField& ws, UiServices& ui);

}  // namespace korvi

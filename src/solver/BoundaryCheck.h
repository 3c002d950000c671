#pragma once

#include <string>
#include <vector>

#include "platform/UiServices.h"
#include "solver/TempField.h"

namespace korvi {

/// The largest coordinate magnitude a section may use, mm (100 m). Single-precision floats there
/// lie 0.0078 mm apart, within the 0.01 mm to which the mesh lines are matched, and the
/// drawing's pixel arithmetic stays inside an int at every zoom step.
inline constexpr float kCoordinateLimit = 1e5f;
/// The largest magnitude of a side's temperature (°C) or heat flux (W/(m*m)).
inline constexpr float kSideValueLimit = 1e4f;
/// The largest conductivity, W/(m*K): far above any building material (copper 380), and low
/// enough that the coefficients of a fine mesh stay within what single precision resolves
/// beside an insulating neighbour.
inline constexpr float kConductivityLimit = 1e4f;
/// The largest surface coefficient α, W/(m*m*K): beyond it a third-kind side is a fixed
/// temperature in all but rounding, and larger values only cost the solver its precision.
inline constexpr float kAlphaLimit = 1e5f;

/// Whether a conductivity can carry heat: positive, finite and at most kConductivityLimit.
bool ValidConductivity(float lambda);
/// Why a conductivity that ValidConductivity refuses cannot be used, for owner (the rectangle
/// or material that holds it), the message ending in end.
std::string ConductivityProblem(float lambda, const std::string& owner, const char* end);

/// Refuses, before any mesh is built, the values no calculation can use: per live rectangle in
/// table order, a coordinate beyond ±kCoordinateLimit or not finite, a conductivity that is not
/// positive, finite and at most kConductivityLimit, a side kind outside 0..4, a third-kind α
/// that is negative, not finite or above kAlphaLimit (α 0 is an adiabatic side), a Tf, Tb or q that its kind uses and that is not finite or beyond
/// ±kSideValueLimit; then a section whose temperatures nothing fixes (no first-kind side and no
/// third-kind side with α > 0). Returns 1, or 0 after showing the message for the first problem,
/// naming the rectangle and the value.
int BoundaryValuesCheck(const TempField& ws, UiServices& ui);

/// Refuses boundary conditions that contradict a side's neighbourhood: undefined kinds, sides
/// meeting a facing side of another kind, internal sides without partner and third-kind sides
/// with another rectangle just outside them. Returns 1 when all sides are consistent, 0 after
/// showing the message for the first problem.
int BoundaryCheck(const TempField& ws, UiServices& ui);

/// The connected regions of the section: the live rectangles joined through internal sides
/// that touch (as BoundaryCheck's neighbour test finds them, both sides internal), each region
/// as its record numbers in table order, the regions in the order of their first record.
std::vector<std::vector<int>> ConnectedRegions(const Rect& table);

/// Refuses a part of the section whose temperatures nothing fixes: the live rectangles joined
/// through internal sides form connected regions, and a region without a first-kind side or a
/// third-kind side with α > 0 (one that meets the rest only through second-kind sides) has no
/// field of its own. The message names the region's rectangles. Run after BoundaryCheck, which
/// makes every internal side face internal sides. Returns 1, or 0 after the message.
int RegionCheck(const TempField& ws, UiServices& ui);

}  // namespace korvi

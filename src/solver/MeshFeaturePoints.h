#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/Rect.h"

namespace korvi {

/// A corner of the section's rectangles near which the temperature field is not smooth, so
/// that the calculation mesh must grade its cells down towards it.
struct FeaturePoint {
    double X = 0, Y = 0;
};

/// The corners of the section's live rectangles, each once, in the order of the table's records
/// (and within a record lower left, lower right, upper left, upper right).
std::vector<FeaturePoint> RecordCorners(const Rect& table);

/// The rectangle corners where the field has a singular gradient: re-entrant corners of the
/// section (three quarters inside), corners that touch only diagonally, junctions of materials
/// of different conductivity that no straight line through the point separates, the ends of a
/// cut between two rectangles (facing sides that are not internal), and places along the
/// section's outline where the boundary condition changes. A plain edge, a straight interface
/// between two materials and a convex corner are smooth enough for the grading of the mesh
/// lines alone.
std::vector<FeaturePoint> SingularPoints(const Rect& table);

/// A point where two first-kind sides of different temperatures meet (along the section's
/// outline or across a cut, at a corner or in the middle of an edge): the field jumps there and
/// the heat flow through those sides is unbounded, growing as the cells near it shrink.
std::optional<FeaturePoint> TemperatureJump(const Rect& table);

/// The records around a point: the live record in each quarter close to it (probed a
/// micrometre away), in turn north-east, north-west, south-west, south-east, −1 where the
/// section is not. The half-lines from the point run between them: east (between south-east
/// and north-east) is 0, then north, west and south, so that quarter q lies between half-lines
/// q and q + 1.
struct CornerSurroundings {
    std::array<int, 4> Owner{};

    int Inside() const;
    /// The side of the record in quarter q that lies on half-line h (one of the quarter's two).
    static int SideOnHalfLine(int h, int q);
};
CornerSurroundings SurroundingsOf(const Rect& table, double x, double y);

/// The first live record in table order that contains (x, y), edges included, in double
/// precision; −1 when none does.
int OwnerAt(const Rect& table, double x, double y);

}  // namespace korvi

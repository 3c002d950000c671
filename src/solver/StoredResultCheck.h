#pragma once

#include <string>

#include "solver/TempField.h"

namespace korvi {

/// What a stored result is worth before anyone reads a number from it.
struct StoredResultCheck {
    /// Why the result cannot be used (in the words shown to the user), or an empty text.
    std::string Problem;
    /// The field is used, but it does not pass the convergence test at the default tolerance:
    /// the calculation that made it stopped at its cap (the project file does not say so).
    bool StoppedAtCap = false;
    /// The largest residual of the stored field and its rectangle, W/(m*m).
    double LargestResidual = 0;
    int LargestAt = 0;

    bool Usable() const { return Problem.empty(); }
    /// The warning for a field that stopped at the cap, as the calculation words it.
    std::string CapWarning() const;
};

/// Checks a workspace that holds a result (Computed = 1), as a loaded file or an edited section
/// leaves it, before any of its numbers is used: the section passes every check and build step
/// the calculation makes before it iterates; the mesh stored with the result is the mesh the
/// table makes (a rectangle changed after the calculation, or a file whose table and result
/// disagree, is refused); the node field and the boundary results stored beside it are finite
/// numbers. Then runs the convergence test once on the stored field, in double precision,
/// against the default tolerance widened by what storing the field in single precision can
/// change in a residual. The workspace is not changed: the steps run on a copy.
StoredResultCheck CheckStoredResult(const TempField& workspace);

}  // namespace korvi

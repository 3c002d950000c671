#pragma once

#include <functional>
#include <memory>
#include <string>

#include "solver/CalculationMonitor.h"
#include "solver/CalculationReport.h"
#include "solver/TempField.h"

namespace korvi {

/// A changed copy of a section, calculated apart from any document or window.
struct SolvedCopy {
    std::unique_ptr<TempField> Workspace;  // the copy, solved and evaluated when Computed()
    CalculationReport Report;
    std::string Problem;  // the messages of a failed calculation joined by "; ", else empty

    bool Computed() const { return Report.Computed(); }
};

/// Copies section, lets change alter the copy (a surface coefficient, the meshes), and
/// calculates it as the compute command does, without drawing, waiting or asking anything:
/// the seam through which an analysis solves a variant of the section it judges (the surface
/// resistance of the mould check, the doubled mesh of the mesh check) at any layer above
/// the results.
SolvedCopy SolveCopy(const TempField& section, const std::function<void(TempField&)>& change);

/// Calculates workspace, a copy its caller owns, as the compute command does, with shown told
/// every event and every message (the evaluation's too, as errors), and without touching any
/// user interface: a calculation that runs apart from the window (on a worker thread).
CalculationReport CalculateCopy(TempField& workspace, CalculationMonitor& shown);

}  // namespace korvi

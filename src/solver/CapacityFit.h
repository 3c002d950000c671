#pragma once

#include <string>
#include <vector>

#include "solver/TempField.h"

namespace korvi {

/// How much of one fixed capacity of the workspace a section needs.
struct CapacityNeed {
    const char* Name;  // "columns", "rows", "nodes", ...
    long long Needed;
    long long Capacity;
    bool Exceeded() const { return Needed > Capacity; }
};

/// What a calculation of the section would need of the workspace's fixed arrays, found
/// without solving anything: mesh columns and rows (one per distinct cell centre of the live
/// rectangles), nodes, the entries of both line-information arrays, the coefficient blocks
/// and the boundary-temperature blocks, in the order the calculation meets them.
struct CapacityFit {
    std::vector<CapacityNeed> Needs;
    /// Why the global mesh could not be laid out to count the line information (the
    /// calculation's own message); empty when it was, or when the mesh is already too large.
    std::string MeshProblem;

    /// The first capacity the section exceeds, or nullptr when everything counted fits.
    const CapacityNeed* FirstExceeded() const;
};

CapacityFit CheckCapacityFit(const TempField& workspace);

}  // namespace korvi

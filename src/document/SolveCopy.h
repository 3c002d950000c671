#pragma once

#include <string>

#include "results/LinearTransmittance.h"
#include "solver/TempField.h"

namespace korvi {

/// Calculates a workspace again in memory (a changed copy of a solved section), without
/// waiting or drawing anything anyone sees. Returns the messages of a failed calculation
/// joined by "; ", or an empty string on success.
std::string SolveInMemory(TempField& workspace);

/// The mesh check of ISO 10211: the section solved again with every rectangle's mesh doubled,
/// and how much the heat flow through the marked sides changes.
struct MeshCheck {
    std::string Problem;  // why the doubled mesh could not be calculated; empty when it was
    float Q = 0, Psi = 0;                // of the section as solved
    float DoubledQ = 0, DoubledPsi = 0;  // of the doubled mesh
    double RelativeChangeOfQ = 0;        // (doubled Q − Q) / |Q|; below 1 % passes

    bool Passes() const { return Problem.empty() && RelativeChangeOfQ > -0.01 && RelativeChangeOfQ < 0.01; }
};

/// Runs the mesh check on a solved section whose ψ is t.
MeshCheck RunMeshCheck(const TempField& solved, const LinearTransmittance& t);

}  // namespace korvi

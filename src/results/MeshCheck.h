#pragma once

#include <string>
#include <vector>

#include "results/FlankingElements.h"
#include "solver/TempField.h"

namespace korvi {

/// ISO 10211's test of a mesh: a copy of the section with every NX and NY doubled is solved,
/// and the mesh passes when the heat flow through the marked sides changes by less than 1 %.
struct MeshCheck {
    static constexpr double kPassingChange = 0.01;

    std::string Problem;  // why the doubled mesh cannot be had or calculated, else empty
    double Q = 0, Psi = 0;                // the section's own mesh, W/m and W/(m*K)
    double DoubledQ = 0, DoubledPsi = 0;  // the doubled mesh
    double RelativeChangeOfQ = 0;         // (DoubledQ − Q) / |Q|

    bool Passes() const { return Problem.empty() && RelativeChangeOfQ < kPassingChange && RelativeChangeOfQ > -kPassingChange; }
};

/// Runs the mesh check of a solved section whose ψ is defined, with ψ's elements as described
/// (nothing: found by the automatic rule). Q is the headline flow Φ of ψ.
MeshCheck CheckMesh(TempField& solved, const std::vector<ElementDescription>* elements);

}  // namespace korvi

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "results/FlankingElements.h"
#include "solver/TempField.h"

namespace korvi {

/// ISO 10211's test of a mesh: a copy of the section with every cell halved each way (every NX
/// and NY doubled) is solved, and the mesh passes when the total heat flow through the section
/// changes by less than 1 %. Beside it the check gives the change of the marked sides' flow
/// and ψ, and of θsi,min. A doubled mesh past the workspace's capacities is solved on the
/// calculation mesh's workspace instead (the same node equations, sized to the mesh).
struct MeshCheck {
    static constexpr double kPassingChange = 0.01;

    std::string Problem;  // why the doubled mesh cannot be had or calculated, else empty
    double Q = 0, Psi = 0;                // the section's own mesh: the marked sides' Φ, W/m, and ψ, W/(m*K)
    double DoubledQ = 0, DoubledPsi = 0;  // the doubled mesh
    double RelativeChangeOfQ = 0;         // (DoubledQ − Q) / |Q|
    double TotalQ = 0, DoubledTotalQ = 0;  // the heat through the section (the third-kind inflow), W/m
    double RelativeChangeOfTotalQ = 0;
    std::optional<double> ThetaSiMin, DoubledThetaSiMin;  // °C, on the sides at the warmer air
    /// The doubled mesh exceeded this capacity of the workspace and was solved on the
    /// calculation mesh's workspace; empty when the workspace took it.
    std::string OnCalculationMesh;

    bool Passes() const {
        return Problem.empty() && RelativeChangeOfTotalQ < kPassingChange && RelativeChangeOfTotalQ > -kPassingChange;
    }
    /// The change of θsi,min, K, when both meshes have one.
    std::optional<double> ChangeOfTheta() const {
        if (!ThetaSiMin || !DoubledThetaSiMin) return std::nullopt;
        return *DoubledThetaSiMin - *ThetaSiMin;
    }
};

/// Runs the mesh check of a solved section whose ψ is defined, with ψ's elements as described
/// (nothing: found by the automatic rule). Q is the headline flow Φ of ψ.
MeshCheck CheckMesh(TempField& solved, const std::vector<ElementDescription>* elements);

}  // namespace korvi

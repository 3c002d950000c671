#pragma once

#include <functional>
#include <vector>

#include "solver/DirectSolve.h"
#include "solver/NodeEquations.h"

namespace korvi {

/// How far a multigrid solve got.
struct MultigridOutcome {
    /// Solved: every computing node of the field holds the solution. NotSolved: the residual
    /// was not reached within the budget (or the iteration broke down on a section that is
    /// singular or defeats the cycle); the field is unchanged.
    DirectSolveResult Result = DirectSolveResult::NotSolved;
    int Iterations = 0;           // conjugate-gradient steps taken
    double RelativeResidual = 0;  // |b − A·x| / |b| reached
    double EstimatedError = 0;    // max |M⁻¹·(b − A·x)| at the last round's start, K (M: one V-cycle)
    bool Cancelled = false;       // the caller asked to stop; nothing is solved
};

/// The grid the unknowns of node equations sit on: unknown u at node Nodes[u] = column·Rows +
/// row, every coupling to one of the four nodes beside.
struct GridShape {
    int Columns = 0, Rows = 0;
};

/// The residual, relative to the right-hand side, at which the solve stops: small enough that
/// the convergence test after one sweep pair passes at any tolerance the end conditions allow
/// on the shipped and benchmark sections, and far below what moves a temperature by 1e-4 K.
constexpr double kMultigridResidual = 1e-10;

/// Solves the node equations (NodeEquations) in double precision by conjugate gradients on
/// their symmetric part, preconditioned by one V-cycle of a TensorMultigrid on the global mesh
/// (nodes outside the section as decoupled equations), with the small asymmetry of
/// single-precision conductances corrected against the equations themselves. Takes at most
/// budget steps. t is laid out as the mesh's cells and only its nodes are written. cancelled,
/// when given, is asked at every step: a true answer ends the solve with Cancelled set and the
/// field the steps have reached in t.
MultigridOutcome MultigridSolve(const NodeEquations& equations, double* t, int budget,
                                const std::function<bool()>& cancelled = {});

/// The same solve for node equations on any grid (the user's mesh or a calculation mesh of
/// Korvi's own): x gets the solution over the unknowns when the result is Solved, its residual
/// relative to the right-hand side at most residual. The cycle interpolates node by node
/// (LineInterpolation::Collapsed), the arithmetic every stored user-mesh result was made with.
/// cancelled, when given, is asked at every step; a true answer ends the solve with Cancelled
/// set.
MultigridOutcome SolveOnGrid(const NodeEquations& eq, GridShape grid, int budget,
                             const std::function<bool()>& cancelled, std::vector<double>& x,
                             double residual = kMultigridResidual);

/// The same solve from the start x holds over the unknowns (from 0 when x is not that size),
/// stopping instead when the error left in the field is at most fieldError times the field's
/// largest magnitude, as the multigrid estimates it: the correction one V-cycle makes from the
/// residual, max |M⁻¹·(b − A·x)|, which is near the error A⁻¹·(b − A·x) itself because the
/// cycle is near exact. Unlike the residual against |b|, this holds the
/// field to the same accuracy whether its conductances are large or small, and whether the
/// right-hand side is large (temperatures far from 0 °C) or the heat through the section small.
/// The cycle interpolates through each dropped line (LineInterpolation::ThroughLine), whose
/// steps stay few on the graded meshes of metal and corners however fine they get.
MultigridOutcome SolveFieldOnGrid(const NodeEquations& eq, GridShape grid, int budget,
                                  const std::function<bool()>& cancelled, std::vector<double>& x, double fieldError);

}  // namespace korvi

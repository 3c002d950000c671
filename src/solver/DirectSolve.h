#pragma once

#include <vector>

#include "solver/NodeEquations.h"

namespace korvi {

/// What a direct solve of the node equations came to.
enum class DirectSolveResult {
    Solved,      // every computing node of the field holds the solution
    NotSolved,   // the equations are singular to working precision (a part of the section
                 // where no side holds a temperature) or could not be factorised; the field
                 // is unchanged
};

/// Solves the node equations at once in double precision: a
/// sparse Cholesky factorisation of their symmetric part, then refinement against the
/// equations themselves, so that the tiny asymmetries of single-precision conductances do not
/// remain in the solution. (Couplings that are far from symmetric, across an internal side
/// between cells of different sizes, are solved only as far as the refinement reaches; the
/// iteration that follows finishes them.) t is a field laid out as the mesh's cells and only its
/// nodes are written. Allocates what it needs for the one call.
DirectSolveResult DirectSolve(const NodeEquations& equations, double* t);

/// The factorisation and refinement of DirectSolve: solution gets one value per unknown when
/// the result is Solved.
DirectSolveResult FactoriseAndSolve(const NodeEquations& eq, std::vector<double>& solution);

}  // namespace korvi

#pragma once

#include <vector>

#include "platform/UiServices.h"
#include "solver/TempField.h"

namespace korvi {

/// What a direct solve of the node equations came to.
enum class DirectSolveResult {
    Solved,      // every computing node of the field holds the solution
    NotSolved,   // the equations are singular to working precision (a part of the section
                 // where no side holds a temperature) or could not be factorised; the field
                 // is unchanged
    Failed,      // a message was shown (a capacity the sweeps share); the field is unchanged
};

/// Solves the node equations of the sweeps (NodeEquations) at once in double precision: a
/// sparse Cholesky factorisation of their symmetric part, then refinement against the
/// equations themselves, so that the tiny asymmetries of single-precision conductances do not
/// remain in the solution. (Couplings that are far from symmetric, across an internal side
/// between cells of different sizes, are solved only as far as the refinement reaches; the
/// iteration that follows finishes them.) Needs a workspace whose line information and coefficients are
/// made; t is a field laid out as TField1 and only its computing nodes are written. Allocates
/// what it needs for the one call.
DirectSolveResult DirectSolve(TempField& ws, UiServices& ui, double* t);

struct NodeEquations;

/// The factorisation and refinement of DirectSolve for node equations of any mesh: solution
/// gets one value per unknown when the result is Solved.
DirectSolveResult FactoriseAndSolve(const NodeEquations& eq, std::vector<double>& solution);

}  // namespace korvi

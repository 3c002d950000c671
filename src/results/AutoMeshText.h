#pragma once

#include <string>

#include "results/AutomaticMesh.h"
#include "solver/TempField.h"

namespace korvi {

// The automatic mesh's figures as text, for korvi-cli and the desktop program's messages.

/// The line that says a report's figures come from the user's mesh, and its size.
std::string UserMeshLine(const TempField& ws);

/// The table head of the refinement's passes and one pass's line under it.
std::string AutoMeshPassHead(const AutoMeshTarget& target);
std::string AutoMeshPassLine(const AutoMeshResult& sofar);

/// What the automatic mesh came to: the calculation mesh (nodes, finest cell, passes, time),
/// the total heat flow and θsi,min with their estimated errors, and whether the target was
/// reached.
std::string AutoMeshSummary(const AutoMeshResult& result);

}  // namespace korvi

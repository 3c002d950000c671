#pragma once

#include <string>
#include <vector>

#include "results/AutomaticMesh.h"
#include "results/SectionAnalysis.h"
#include "solver/TempField.h"

namespace korvi {

// The automatic mesh's figures as text, for korvi-cli and the desktop program's messages and
// dialogs: each front end says which mesh a figure came from with these lines.

/// The line that says a report's figures come from the user's mesh, and its size.
std::string UserMeshLine(const TempField& ws);

/// The same in a line without its break, for texts drawn beside a figure on the window.
std::string UserMeshBrief(const TempField& ws);

/// The calculation mesh in short lines without breaks, for texts drawn beside a figure on the
/// window: its nodes and finest cell, then (where known) the estimated errors of the total
/// heat flow and of θsi,min.
std::vector<std::string> CalculationMeshBrief(const AutoMeshResult& result);

/// The table head of the refinement's passes and one pass's line under it.
std::string AutoMeshPassHead(const AutoMeshTarget& target);
std::string AutoMeshPassLine(const AutoMeshResult& sofar);

/// What the automatic mesh came to: the calculation mesh (nodes, finest cell, passes, time),
/// the total heat flow and θsi,min with their estimated errors, and whether the target was
/// reached.
std::string AutoMeshSummary(const AutoMeshResult& result);

/// ψ's figures on the calculation mesh (TransmittanceOnCalculationMesh) after the mesh's
/// summary: the flow through the marked sides, L2D and ψ, and fRsi, each with its estimated
/// error; user is the analysis of the user-mesh result of the same section.
std::string AutoMeshTransmittanceText(const AutoMeshResult& result, const Rect& table, const TransmittanceAnalysis& user);

/// The mesh's summary and whether its θsi,min lies below the dew point (NaN: none is known).
std::string AutoMeshDewPointText(const AutoMeshResult& result, double dewPoint);

}  // namespace korvi

#pragma once

#include <optional>
#include <string>

#include "results/AutomaticMesh.h"
#include "results/SectionAnalysis.h"
#include "solver/TempField.h"

namespace korvi {

/// What the report runs besides the analyses of the stored result.
struct ReportRequest {
    IndoorConditions Indoor;  // of the dew-point and mould checks
    bool MeshCheck = false;   // solve a copy with every mesh doubled
    /// Also solve the section on the automatic mesh, for the estimated errors.
    std::optional<AutoMeshTarget> Automatic;
    /// Or report this solve of the section on its automatic mesh, made already (the desktop
    /// program's last calculation), as it is; it must outlive the collection.
    const AutoMeshResult* AutomaticSolved = nullptr;
};

/// The surface resistance ISO 13788 judges condensation and mould at, m*m*K/W.
inline constexpr double kStandardInnerResistance = kIso13788InnerResistance;

/// The user's mesh the stored result was calculated on.
struct UserMeshFigures {
    int Columns = 0, Rows = 0;  // lines of the global mesh
    float FinestCell = 0, CoarsestCell = 0;  // mm, over every live rectangle's cells
};

/// Every figure a report shows, computed once from a solved section; the report's own code
/// only formats them.
struct ReportAnalyses {
    SectionAnalysis Analysis;     // with the inner surface at Rsi 0.25 (its mould check too)
    std::string DimensionSystem;  // from which air the sides marked "热流" face
    UserMeshFigures Mesh;
    std::optional<AutoMeshResult> Automatic;
};

/// Runs every analysis of a solved section, solving the copies the request asks for.
ReportAnalyses CollectReportAnalyses(const TempField& solved, const ReportRequest& request);

}  // namespace korvi

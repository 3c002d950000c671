#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "results/DewPointCheck.h"
#include "results/HeatFlowSummary.h"
#include "results/LinearTransmittance.h"
#include "results/MeshCheck.h"
#include "results/SurfaceFactor.h"
#include "solver/TempField.h"

namespace korvi {

// Everything a solved section yields for the engineer, computed once and in one place: the
// heat-flow summary of the third-kind sides, the linear thermal transmittance ψ with what it
// came from, the inner surface's temperature factor (also at a chosen surface resistance),
// the mesh check and the dew-point check. The front ends (korvi-cli's commands, the desktop
// program's messages, a report) only render this value; none computes a figure of its own.
//
// Renderers: AnalysisText.h (korvi-cli's texts; HeatFlowSummaryText and
// LinearTransmittanceMessage are the desktop program's messages), cli/AnalysisJson.h (--json).

/// What to analyse beyond the figures of the section as solved.
struct AnalysisOptions {
    std::optional<double> Rsi;  // also the inner surface with this resistance, m*m*K/W
    bool MeshCheck = false;     // also the mesh check (solves a copy with doubled meshes)
    IndoorConditions Indoor;    // the dew-point check's conditions
    /// ψ's flanking elements as described; without them the automatic rule finds them.
    std::optional<std::vector<ElementDescription>> Elements;
};

/// A main-section rectangle (计算热阻) as its layer enters its element's U: its thickness along
/// the way heat runs through the element, its conductivity and its resistance d/λ.
struct MainLayer {
    int Record = 0;
    float Thickness = 0;   // mm
    float Lambda = 0;      // W/(m*K)
    float Resistance = 0;  // m*m*K/W
};

/// ψ and the checks that depend on its two airs. When Transmittance.Refusal is set, nothing
/// else here holds a value.
struct TransmittanceAnalysis {
    LinearTransmittance Transmittance;
    double L2D = 0;  // two-dimensional coupling coefficient of the headline group, Φ / |Tf1 − Tf2|, W/(m*K)
    std::vector<MainLayer> MainSection;  // Transmittance.MainRecords' layers, table order
    /// θsi,min and fRsi on the sides at the warmer of the two airs.
    std::optional<SurfaceFactor> InnerSurface;
    std::optional<SurfaceFactorAtRsi> AtRsi;  // with AnalysisOptions::Rsi
    std::optional<MeshCheck> Mesh;            // with AnalysisOptions::MeshCheck

    float WarmAir() const { return std::max(Transmittance.Tf1, Transmittance.Tf2); }
    float ColdAir() const { return std::min(Transmittance.Tf1, Transmittance.Tf2); }
};

struct SectionAnalysis {
    HeatFlowSummary Summary;
    TransmittanceAnalysis Transmittance;
    DewPointCheck DewPoint;
};

/// Analyses a solved section (Computed = 1). Writes the face values of the third-kind and
/// marked sides into BoundaryTemp, the values MakeBoundaryTemp gives them. The optional parts
/// solve copies of the section through SolveCopy; the section itself is not calculated again.
SectionAnalysis AnalyseSection(TempField& solved, const AnalysisOptions& options);

/// The ψ part alone, for the ψ command and the report.
TransmittanceAnalysis AnalyseTransmittance(TempField& solved, const AnalysisOptions& options);

}  // namespace korvi

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solver/TempField.h"

namespace korvi {

/// The heat balance of a solved section over its third-kind sides, from its own per-cell flows
/// (positive leaving the section, so the inflow is zero or negative). It checks the
/// calculation: In and Out should cancel. Its flows come from the cell temperatures directly,
/// not from the side means of MakeSideHeatFlow, so they may differ from those in the last
/// digits.
struct HeatFlowSummary {
    static constexpr std::size_t kMaxAirs = 10;

    std::vector<float> Airs;  // distinct air temperatures in order of first appearance, at most 10
    double In = 0, InLen = 0;    // flows ≤ 0 (W per metre of depth) and their sides' length (m)
    double Out = 0, OutLen = 0;  // flows > 0 and their length

    /// (Out + In) / In in percent; nothing when In is 0.
    std::optional<double> Error() const;
    /// With exactly two airs: In / InLen / ΔT and −Out / OutLen / ΔT, W/(m*m*K); nothing
    /// otherwise or when a length is 0.
    std::optional<double> InCoefficient() const;
    std::optional<double> OutCoefficient() const;
};

/// Computes the summary, writing the face values of the third-kind sides into BoundaryTemp
/// (the values MakeBoundaryTemp gives them). Records without a place in the mesh add nothing.
HeatFlowSummary ComputeHeatFlowSummary(TempField& workspace);

/// The message of the summary command: with two airs the long text with both coefficients and
/// the airs, otherwise the short one. A figure without a value (no inflow, a length of 0) is
/// left out with what depends on it, so the text never shows "nan" or "inf".
std::string HeatFlowSummaryText(const HeatFlowSummary& summary);

}  // namespace korvi

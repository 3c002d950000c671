/*
 * Gathers the figures of a solved section into one value. The transmittance comes before the parts
 * that need its two airs, and a refusal there ends that branch, while the summary and the
 * dew-point check are still made.
 */
#include "results/SectionAnalysis.h"

#include <algorithm>
#include <cmath>

namespace korvi {

TransmittanceAnalysis AnalyseTransmittance(TempField& ws, const AnalysisOptions& options) {
    TransmittanceAnalysis a;
    a.Transmittance = ComputeLinearTransmittance(ws, options.Elements ? &*options.Elements : nullptr);
    const LinearTransmittance& t = a.Transmittance;
    if (!t.Refusal.empty()) return a;
    // 20 W/m between 20 °C and −5 °C gives 0.8 W/(m*K).
    a.L2D = t.HeadlineFlow() / std::fabs(static_cast<double>(t.Tf1) - t.Tf2);
    for (int k : t.MainRecords) {
        const RectItem& r = ws.Rects.Item(k);
        // Along the way heat runs through the element the layer belongs to.
        bool upwards = t.Upwards;
        // The direction of an element holding the record replaces the general one; if several hold
        // it, the last counts.
        for (const FlankingElement& e : t.Elements)
            if (std::find(e.Records.begin(), e.Records.end(), k) != e.Records.end()) upwards = !e.Across;
        const float thickness = upwards ? r.Y2 - r.Y1 : r.X2 - r.X1;
        // The factor 0.001 turns mm into m: 240 mm at 0.8 W/(m*K) gives 0.3 m*m*K/W.
        a.MainSection.push_back({k, thickness, r.Conductivity, thickness * 0.001f / r.Conductivity});
    }
    a.InnerSurface = InnerSurfaceFactor(ws, a.WarmAir(), a.ColdAir());
    if (options.Rsi) a.AtRsi = InnerSurfaceFactorAtRsi(ws, a.WarmAir(), a.ColdAir(), *options.Rsi);
    if (options.MeshCheck) a.Mesh = CheckMesh(ws, options.Elements ? &*options.Elements : nullptr);
    return a;
}

SectionAnalysis AnalyseSection(TempField& ws, const AnalysisOptions& options) {
    SectionAnalysis a;
    a.Summary = ComputeHeatFlowSummary(ws);
    a.Transmittance = AnalyseTransmittance(ws, options);
    a.DewPoint = CheckDewPoint(ws, options.Indoor, options.Rsi);
    return a;
}

}  // namespace korvi

/*
 * Adds up the heat crossing the third-kind sides of a solved section, split by the sign of each
 * side's flow, and words the totals as a message. ComputeHeatFlowSummary fills the struct in two
 * passes, airs first and then flows. The error and the coefficients are derived from those totals
 * on demand and come back empty where a divisor would be zero; HeatFlowSummaryText picks its long
 * or short form by which of them have a value.
 */
#include "results/HeatFlowSummary.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/BoundaryKind.h"
#include "platform/Format.h"
#include "results/BoundaryTemp.h"
#include "solver/CellSize.h"
#include "solver/RecordPlace.h"

namespace korvi {
namespace {

void CollectAirs(const TempField& ws, HeatFlowSummary& s) {
    for (int k = 0; k < TableRecords(ws.Rects); ++k) {
        if (!ws.Rects.IsLive(k)) continue;
        const RectItem& r = ws.Rects.Item(k);
        for (int side = Left; side <= Top; ++side) {
            if (r.Kind[side] != ThirdKind || s.Airs.size() >= HeatFlowSummary::kMaxAirs) continue;
            // Temperatures are matched exactly, so 20.0 and 20.1 count as two airs.
            if (std::find(s.Airs.begin(), s.Airs.end(), r.Temp[side]) == s.Airs.end()) s.Airs.push_back(r.Temp[side]);
        }
    }
}

}  // namespace

std::optional<double> HeatFlowSummary::Error() const {
    if (In == 0.0) return std::nullopt;
    // In is negative here, so a positive error means less leaves than enters: In = -10 and Out =
    // 9.8 give -0.2 / -10 * 100 = 2 %.
    return (Out + In) / In * 100.0;
}

std::optional<double> HeatFlowSummary::InCoefficient() const {
    if (Airs.size() != 2 || InLen == 0.0) return std::nullopt;
    // The two airs are distinct, so their difference is not zero. The sign of In is kept: -10 W
    // over 2 m between 20 and -5 C gives -0.2.
    return In / InLen / std::fabs(static_cast<double>(Airs[0]) - static_cast<double>(Airs[1]));
}

std::optional<double> HeatFlowSummary::OutCoefficient() const {
    if (Airs.size() != 2 || OutLen == 0.0) return std::nullopt;
    // Out is positive, so the minus gives this coefficient the same sign as the inflow's.
    return -(Out / OutLen / std::fabs(static_cast<double>(Airs[0]) - static_cast<double>(Airs[1])));
}

HeatFlowSummary ComputeHeatFlowSummary(TempField& ws) {
    HeatFlowSummary s;
    CollectAirs(ws, s);
    for (int k = 0; k < TableRecords(ws.Rects); ++k) {
        const std::optional<RecordPlace> p = FindRecordPlace(ws, k);
        if (!p) continue;
        for (int side = Left; side <= Top; ++side) {
            if (ws.Rects.Item(k).Kind[side] != ThirdKind) continue;
            const double flow = ConductedSideFlow(ws, nullptr, k, *p, side);  // nothing across a third-kind side
            const double length = p->Block.Cells(side) * CellSize<double>{p->Dx * 0.001, p->Dy * 0.001}.Along(side);
            // A side is counted whole by its net flow; one with zero flow still adds its length to
            // InLen.
            if (flow > 0.0) {
                s.Out += flow;
                s.OutLen += length;
            } else {
                s.In += flow;
                s.InLen += length;
            }
        }
    }
    return s;
}

std::string HeatFlowSummaryText(const HeatFlowSummary& s) {
    // An imbalance that rounds to nothing at the one decimal shown is shown without a sign.
    std::optional<double> error = s.Error();
    if (error && std::fabs(*error) < 0.05) error = 0.0;
    const std::optional<double> in = s.InCoefficient();
    const std::optional<double> out = s.OutCoefficient();
    // A value in the coefficients implies exactly two airs, which makes both Airs indices below
    // valid.
    if (error && in && out) {
        return Format(" 流入热流：%10.3f W  边界长度: %6.3f m 传热系数：%6.2f W/(m*m*K) \n"
                      " 流出热流：%10.3f W  边界长度: %6.3f m 传热系数：%6.2f W/(m*m*K) \n"
                      " 热流误差：%4.1f %c \n 外界气温：%6.2f C   %6.2f C \n ",
                      s.In, s.InLen, *in, s.Out, s.OutLen, *out, *error, '%', static_cast<double>(s.Airs[0]),
                      static_cast<double>(s.Airs[1]));
    }
    std::string text = Format(" 流入热流：%10.3f W  边界长度: %6.3f m \n 流出热流：%10.3f W  边界长度: %6.3f m ",
                              s.In, s.InLen, s.Out, s.OutLen);
    if (error) text += Format("\n 热流误差：%4.1f %c ", *error, '%');
    return text;
}

}  // namespace korvi

#include "results/LinearTransmittance.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/BoundaryKind.h"
#include "platform/Format.h"
#include "results/BoundaryTemp.h"
#include "solver/CellSize.h"
#include "solver/RecordPlace.h"
#include "solver/SectionCellMesh.h"

namespace korvi {
namespace {

void SumMarkedSides(TempField& ws, LinearTransmittance& t) {
    // What lies across a marked internal side is read off the user's mesh, described when the
    // first such side comes: the other sides need nothing of it.
    std::optional<CellMesh> mesh;
    for (int k = 0; k < TableRecords(ws.Rects); ++k) {
        const std::optional<RecordPlace> p = FindRecordPlace(ws, k);
        if (!p) continue;
        for (int side = Left; side <= Top; ++side) {
            const RectItem& r = ws.Rects.Item(k);
            if (!r.HeatFlowFlag[side]) continue;
            // Only third-kind and internal sides carry a flow into the sum.
            if (r.Kind[side] != ThirdKind && r.Kind[side] != Internal) continue;
            if (r.Kind[side] == Internal && !mesh) mesh = SectionCellMesh(ws);
            const double flow = ConductedSideFlow(ws, mesh ? &*mesh : nullptr, k, *p, side);
            const double along = IsVertical(side) ? p->Dy : p->Dx;
            const double length = r.LengthFlag[side] ? p->Block.Cells(side) * along * 0.001 : 0.0;
            t.Q += flow;
            t.L += length;
            t.FlowSides.push_back({k, side, flow, length});
        }
    }
}

/// An air as the main section's sides give it.
struct Air {
    float Tf, Alpha;
};

/// The two airs of the main section, from its sides marked "长度", completed from the first
/// main-section rectangle with a third-kind side where one is missing; false when one stays
/// missing.
bool FindAirs(const TempField& ws, LinearTransmittance& t) {
    const Rect& table = ws.Rects;
    std::optional<Air> first, second;
    const auto main = [&](int k) { return table.IsLive(k) && table.Item(k).ResistanceFlag; };
    for (int k = 0; k < TableRecords(table); ++k) {
        if (!main(k)) continue;
        const RectItem& r = table.Item(k);
        const auto marked = [&](int side) { return r.LengthFlag[side] && r.Kind[side] == ThirdKind; };
        const auto air = [&](int side) { return Air{r.Temp[side], r.Alpha[side]}; };
        if (marked(Left)) first = air(Left), t.Across = true;
        if (marked(Right)) second = air(Right), t.Across = true;
        if (marked(Bottom)) first = air(Bottom), t.Upwards = true;
        if (marked(Top)) second = air(Top), t.Upwards = true;
    }
    // Takes the air of the first main-section rectangle whose side is of the third kind.
    const auto complete = [&](int side, std::optional<Air>& air) {
        for (int k = 0; k < TableRecords(table); ++k) {
            if (!main(k) || table.Item(k).Kind[side] != ThirdKind) continue;
            air = Air{table.Item(k).Temp[side], table.Item(k).Alpha[side]};
            return;
        }
    };
    if (t.Upwards) {
        if (first) complete(Top, second);
        else complete(Bottom, first);
    }
    if (t.Across) {
        if (first) complete(Right, second);
        else complete(Left, first);
    }
    if (!first || !second) return false;
    t.Tf1 = first->Tf, t.Alpha1 = first->Alpha;
    t.Tf2 = second->Tf, t.Alpha2 = second->Alpha;
    return true;
}

/// The resistance of the main section's layers along the direction found.
void SumMainSection(const TempField& ws, LinearTransmittance& t) {
    for (int k = 0; k < TableRecords(ws.Rects); ++k) {
        if (!ws.Rects.IsLive(k) || !ws.Rects.Item(k).ResistanceFlag) continue;
        const RectItem& r = ws.Rects.Item(k);
        const double thickness = t.Upwards ? static_cast<double>(r.Y2) - r.Y1 : static_cast<double>(r.X2) - r.X1;
        t.R += thickness * 0.001 / r.Conductivity;
        t.MainRecords.push_back(k);
    }
}

/// The dimension system of a marked side: a third-kind side's by its air, an internal side's by
/// the way its heat runs.
Dimensions GroupOf(const TempField& ws, const TransmittanceSide& s, float warm) {
    const RectItem& r = ws.Rects.Item(s.Record);
    if (r.Kind[s.Side] == ThirdKind) return r.Temp[s.Side] == warm ? Dimensions::Inner : Dimensions::Outer;
    return s.HeatFlow >= 0.0 ? Dimensions::Outer : Dimensions::Inner;
}

/// ψ of each dimension system with sides, outer first.
void SumGroups(const TempField& ws, LinearTransmittance& t, double mainU) {
    const float warm = std::max(t.Tf1, t.Tf2);
    const double difference = std::fabs(static_cast<double>(t.Tf1) - t.Tf2);
    for (TransmittanceSide& s : t.FlowSides) s.Group = GroupOf(ws, s, warm);
    for (const Dimensions kind : {Dimensions::Outer, Dimensions::Inner}) {
        DimensionGroup g;
        g.Kind = kind;
        g.ElementLengths.assign(t.Elements.size(), 0.0);
        double flow = 0;
        bool any = false;
        for (const TransmittanceSide& s : t.FlowSides) {
            if (s.Group != kind) continue;
            any = true;
            flow += s.HeatFlow;
            g.L += s.Length;
            g.ElementLengths[static_cast<std::size_t>(s.Element)] += s.Length;
        }
        if (!any) continue;
        g.Phi = std::fabs(flow);
        g.L2D = g.Phi / difference;
        for (std::size_t j = 0; j < t.Elements.size(); ++j) g.SumUL += t.Elements[j].U * g.ElementLengths[j];
        g.Psi = g.L2D - g.SumUL;
        t.Groups.push_back(g);
    }
    const DimensionGroup* headline = t.Headline();
    if (headline && headline->L > 0.0) {
        t.U0 = headline->SumUL / headline->L;
        t.Psi = headline->Psi;
    } else {
        t.U0 = mainU;
        t.Psi = (headline ? headline->L2D : t.Q / difference) - t.L * t.U0;
    }
}

}  // namespace

const char* DimensionsName(Dimensions d) { return d == Dimensions::Inner ? "inner" : "outer"; }

LinearTransmittance ComputeLinearTransmittance(TempField& ws, const std::vector<ElementDescription>* elements) {
    LinearTransmittance t;
    SumMarkedSides(ws, t);
    if (!FindAirs(ws, t)) {
        t.Refusal = kTransmittanceConditionsMessage;
        return t;
    }
    SumMainSection(ws, t);
    // Without these the divisions below have no meaning, and a zero coefficient would pass
    // U0 = 0 off as a result.
    if (t.Tf1 == t.Tf2) {
        t.Refusal = Format("两侧空气温度相同（%.1f C），不能计算热桥线性传热系数！", static_cast<double>(t.Tf1));
        return t;
    }
    if (!(t.Alpha1 > 0.0f) || !(t.Alpha2 > 0.0f)) {
        t.Refusal = Format("主断面的对流换热系数必须大于零（%.1f 和 %.1f W/(m*m*K)），不能计算热桥线性传热系数！",
                           static_cast<double>(t.Alpha1), static_cast<double>(t.Alpha2));
        return t;
    }
    const double resistance = 1.0 / t.Alpha2 + 1.0 / t.Alpha1 + t.R;
    if (!std::isfinite(resistance) || !(resistance > 0.0)) {
        t.Refusal = kMainResistanceMessage;
        return t;
    }

    std::vector<MarkedSide> marked;
    for (const TransmittanceSide& s : t.FlowSides) marked.push_back({s.Record, s.Side});
    const ElementAssignment assignment =
        elements ? DescribedFlankingElements(ws, marked, *elements, t.Upwards, t.Alpha1, t.Alpha2)
                 : FindFlankingElements(ws, marked, t.Upwards, t.Alpha1, t.Alpha2);
    if (!assignment.Refusal.empty()) {
        t.Refusal = assignment.Refusal;
        return t;
    }
    t.Elements = assignment.Elements;
    t.DescribedElements = elements != nullptr;
    for (std::size_t i = 0; i < t.FlowSides.size(); ++i) t.FlowSides[i].Element = assignment.ElementOfSide[i];
    SumGroups(ws, t, 1.0 / resistance);
    return t;
}

std::string LinearTransmittanceMessage(const LinearTransmittance& t) {
    std::string text = Format(" 流出热流：    %8.3f W\n 边界长度：    %8.3f m\n 主断面传热系数：%6.3f W/(m*m*K)\n \n"
                              " 两侧空气温度：%5.1f C      %8.1f C \n 对流换热系数：%5.1f W/(m*m*K)   %4.1f W/(m*m*K) \n\n"
                              " 热桥线传热系数：%6.2f W/(m*K)",
                              t.HeadlineFlow(), t.HeadlineLength(), t.U0, static_cast<double>(t.Tf1),
                              static_cast<double>(t.Tf2), static_cast<double>(t.Alpha1), static_cast<double>(t.Alpha2),
                              t.Psi);
    const auto name = [](Dimensions d) { return d == Dimensions::Inner ? "内部尺寸" : "外部尺寸"; };
    for (std::size_t i = 0; i < t.Groups.size(); ++i) {
        const DimensionGroup& g = t.Groups[i];
        if (i == 0)
            text += Format("（%s）", name(g.Kind));
        else
            text += Format("\n 热桥线传热系数：%6.2f W/(m*K)（%s）", g.Psi, name(g.Kind));
    }
    return text;
}

}  // namespace korvi

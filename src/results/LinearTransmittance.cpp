#include "results/LinearTransmittance.h"

#include <cmath>
#include <optional>

#include "model/BoundaryKind.h"
#include "platform/Format.h"
#include "results/BoundaryTemp.h"
#include "solver/CellSize.h"
#include "solver/RecordPlace.h"

namespace korvi {
namespace {

void SumMarkedSides(TempField& ws, LinearTransmittance& t) {
    for (int k = 0; k < TableRecords(ws.Rects); ++k) {
        const std::optional<RecordPlace> p = FindRecordPlace(ws, k);
        if (!p) continue;
        for (int side = Left; side <= Top; ++side) {
            const RectItem& r = ws.Rects.Item(k);
            if (!r.HeatFlowFlag[side]) continue;
            // Only third-kind and internal sides carry a flow into the sum.
            if (r.Kind[side] != ThirdKind && r.Kind[side] != Internal) continue;
            const double flow = ConductedSideFlow(ws, k, *p, side);
            const double along = IsVertical(side) ? p->Dy : p->Dx;
            const double length = r.LengthFlag[side] ? p->Block.Cells(side) * along * 0.001 : 0.0;
            t.Q += flow;
            t.L += length;
            t.FlowSides.push_back({k, side, flow, length});
        }
    }
}

/// The two airs of the main section, from its sides marked "长度", completed
/// from the first main-section rectangle with a third-kind side where one is missing.
void FindAirs(const TempField& ws, LinearTransmittance& t) {
    const Rect& table = ws.Rects;
    const auto main = [&](int k) { return table.IsLive(k) && table.Item(k).ResistanceFlag; };
    for (int k = 0; k < TableRecords(table); ++k) {
        if (!main(k)) continue;
        const RectItem& r = table.Item(k);
        const auto marked = [&](int side) { return r.LengthFlag[side] && r.Kind[side] == ThirdKind; };
        if (marked(Left)) t.Tf1 = r.Temp[Left], t.Alpha1 = r.Alpha[Left], t.Across = true;
        if (marked(Right)) t.Tf2 = r.Temp[Right], t.Alpha2 = r.Alpha[Right], t.Across = true;
        if (marked(Bottom)) t.Tf1 = r.Temp[Bottom], t.Alpha1 = r.Alpha[Bottom], t.Upwards = true;
        if (marked(Top)) t.Tf2 = r.Temp[Top], t.Alpha2 = r.Alpha[Top], t.Upwards = true;
    }
    // Takes the air of the first main-section rectangle whose side is of the third kind.
    const auto complete = [&](int side, float& tf, float& alpha) {
        for (int k = 0; k < TableRecords(table); ++k) {
            if (!main(k) || table.Item(k).Kind[side] != ThirdKind) continue;
            tf = table.Item(k).Temp[side];
            alpha = table.Item(k).Alpha[side];
            return;
        }
    };
    if (t.Upwards) {
        if (t.Tf1 != LinearTransmittance::kNotFound) complete(Top, t.Tf2, t.Alpha2);
        else complete(Bottom, t.Tf1, t.Alpha1);
    }
    if (t.Across) {
        if (t.Tf1 != LinearTransmittance::kNotFound) complete(Right, t.Tf2, t.Alpha2);
        else complete(Left, t.Tf1, t.Alpha1);
    }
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

}  // namespace

LinearTransmittance ComputeLinearTransmittance(TempField& ws) {
    LinearTransmittance t;
    SumMarkedSides(ws, t);
    FindAirs(ws, t);
    if (t.Tf1 == LinearTransmittance::kNotFound || t.Tf2 == LinearTransmittance::kNotFound) {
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
        t.Refusal = "主断面的总热阻不是有限的正数，请检查计算热阻矩形的导热系数！";
        return t;
    }
    t.U0 = 1.0 / resistance;
    t.Psi = t.Q / std::fabs(static_cast<double>(t.Tf1) - t.Tf2) - t.L * t.U0;
    return t;
}

std::string LinearTransmittanceMessage(const LinearTransmittance& t) {
    return Format(" 流出热流：    %8.3f W\n 边界长度：    %8.3f m\n 主断面传热系数：%6.3f W/(m*m*K)\n \n"
                  " 两侧空气温度：%5.1f C      %8.1f C \n 对流换热系数：%5.1f W/(m*m*K)   %4.1f W/(m*m*K) \n\n"
                  " 热桥线传热系数：%6.2f W/(m*K)",
                  t.Q, t.L, t.U0, static_cast<double>(t.Tf1), static_cast<double>(t.Tf2),
                  static_cast<double>(t.Alpha1), static_cast<double>(t.Alpha2), t.Psi);
}

}  // namespace korvi

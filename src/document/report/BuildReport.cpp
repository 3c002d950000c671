/*
 * Turns a solved section and its collected analyses into a ReportDocument made of paragraphs,
 * tables and pictures. Each section has its own function that returns it complete, and BuildReport
 * calls these functions in reading order; none reads what another produced. The material, boundary
 * and temperature sections read the field itself, the later ones mostly format figures from the
 * analyses. Where an analysis carries a refusal, its section holds just that reason and returns
 * before it touches the figures. Text cells are formatted here for good, so units and decimals are
 * decided in this code.
 */
#include "document/report/BuildReport.h"

#include <cmath>
#include <map>
#include <tuple>

#include "document/report/ReportPictures.h"
#include "model/BoundaryKind.h"
#include "model/GbkText.h"
#include "platform/Format.h"
#include "results/ThirdKindSides.h"
#include "solver/RecordPlace.h"

namespace korvi {
namespace {

// Indexed by side number, so the order must follow the side constants that Boundaries loops over
// from Left to Top.
constexpr const char* kSideNames[4] = {"左", "下", "右", "上"};
constexpr const char* kNotApplicable = "不适用：";

/// v with the given decimals; a value that rounds to zero is written without a sign.
std::string Fixed(double v, int decimals) {
    // The sign is judged on the rounded text, not on v: -0.04 with one decimal becomes "-0.0",
    // which holds nothing but sign, zeros and point, and so is returned as "0.0". -0.06 becomes
    // "-0.1" and keeps its sign.
    const std::string text = Format("%.*f", decimals, v);
    return text.find_first_not_of("-0.") == std::string::npos && text[0] == '-' ? text.substr(1) : text;
}
std::string Fixed(float v, int decimals) { return Fixed(static_cast<double>(v), decimals); }

std::string Percent(double fraction) { return Format("%+.3f %%", fraction * 100.0); }

ReportParagraph Paragraph(std::string text) { return {std::move(text)}; }

/// A two-column table of named figures.
ReportTable Figures(std::vector<std::vector<std::string>> rows) { return {{"项目", "数值"}, std::move(rows)}; }

// The name is stored as a field of kNameBytes bytes and has to become UTF-8 before it can stand
// beside the other report texts.
std::string NameOf(const RectItem& r) { return FieldToUtf8(r.Name, kNameBytes); }

// Returns table indices in ascending order. They are also the rectangle numbers printed throughout
// the report, so gaps left by records that are not live stay visible and must not be renumbered.
std::vector<int> LiveRecords(const TempField& ws) {
    std::vector<int> live;
    for (int k = 0; k < TableRecords(ws.Rects); ++k)
        if (ws.Rects.IsLive(k)) live.push_back(k);
    return live;
}

// Records 3, 5 and 8 give "3, 5, 8"; an empty list gives an empty cell.
std::string RecordList(const std::vector<int>& records) {
    std::string text;
    for (int k : records) text += (text.empty() ? "" : ", ") + std::to_string(k);
    return text;
}

ReportSection SectionPicture(const TempField& ws, TextRasterizer* text) {
    ReportSection s{"section", "截面", {}};
    s.Blocks.push_back(ReportPicture{DrawSectionPicture(ws, text), ReportPage::kBodyWidthMm,
                                     "截面：材料图案、矩形编号、总尺寸（mm）与比例尺"});
    s.Blocks.push_back(Paragraph(Format("截面总宽 %g mm，总高 %g mm，由 %zu 个矩形组成；x 从 %g 到 %g mm，y 从 %g 到 %g mm。",
                                        static_cast<double>(ws.XMax - ws.XMin), static_cast<double>(ws.YMax - ws.YMin),
                                        LiveRecords(ws).size(), static_cast<double>(ws.XMin),
                                        static_cast<double>(ws.XMax), static_cast<double>(ws.YMin),
                                        static_cast<double>(ws.YMax))));
    return s;
}

// Groups the live rectangles by name, conductivity and density, one row per group. The floats are
// compared exactly, so two rectangles of the same name with λ 0.040 and 0.041 get separate rows.
ReportSection Materials(const TempField& ws) {
    ReportSection s{"materials", "材料", {}};
    using Key = std::tuple<std::string, float, float>;
    // The map sorts by key, so this list keeps the order in which the materials first occur in the
    // table, and the rows follow it.
    std::vector<Key> order;
    std::map<Key, std::vector<int>> records;
    for (int k : LiveRecords(ws)) {
        const RectItem& r = ws.Rects.Item(k);
        const Key key{NameOf(r), r.Conductivity, r.Density};
        // This test has to come before records[key] below, which creates the entry and would make
        // every key look known.
        if (!records.contains(key)) order.push_back(key);
        records[key].push_back(k);
    }
    ReportTable table{{"材料", "导热系数 λ W/(m·K)", "密度 kg/m³", "矩形"}, {}};
    for (const Key& key : order) {
        table.Rows.push_back({std::get<0>(key), Fixed(std::get<1>(key), 3), Format("%g", static_cast<double>(std::get<2>(key))),
                              RecordList(records[key])});
    }
    s.Blocks.push_back(std::move(table));
    return s;
}

// Gives "热流", "长度", both joined by "、", or an empty text for an unmarked side.
std::string Marks(const RectItem& r, int side) {
    std::string marks;
    if (r.HeatFlowFlag[side]) marks = "热流";
    if (r.LengthFlag[side]) marks += marks.empty() ? "长度" : "、长度";
    return marks;
}

ReportSection Boundaries(const TempField& ws) {
    ReportSection s{"boundaries", "边界条件", {}};
    ReportTable table{{"矩形", "边", "边界", "温度 °C", "α W/(m²·K)", "1/α m²·K/W", "q W/m²", "标记"}, {}};
    for (int k : LiveRecords(ws)) {
        const RectItem& r = ws.Rects.Item(k);
        // Counts through the sides as integers, which relies on Left to Top being consecutive.
        for (int side = Left; side <= Top; ++side) {
            const int kind = r.Kind[side];
            // Sides between rectangles carry no boundary condition and get no row.
            if (kind == Internal) continue;
            // The cells follow the header: 2 is the kind, 3 the temperature, 4 and 5 α and its
            // inverse, 6 the flux. Each branch fills just the cells its kind uses and leaves the
            // others empty, so a new column means shifting these indices.
            std::vector<std::string> row{std::to_string(k), kSideNames[side], "", "", "", "", "", Marks(r, side)};
            if (kind == ThirdKind) {
                row[2] = "第三类（空气）";
                row[3] = Fixed(r.Temp[side], 1);
                row[4] = Fixed(r.Alpha[side], 2);
                // An α of 8.7 gives 0.115. Zero or less gets a dash, which also keeps the division
                // from running on zero.
                row[5] = r.Alpha[side] > 0 ? Fixed(1.0 / r.Alpha[side], 3) : "—";
            } else if (kind == FirstKind) {
                row[2] = "第一类（表面温度）";
                row[3] = Fixed(r.Temp[side], 1);
            } else if (kind == SecondKind) {
                // Exactly zero flux is what makes a second-kind side adiabatic. A tiny flux such
                // as 0.001 keeps the flux label although its cell reads 0.00.
                row[2] = r.Flux[side] == 0 ? "第二类（绝热）" : "第二类（热流密度）";
                row[6] = Fixed(r.Flux[side], 2);
            } else {
                row[2] = "未定义";
            }
            table.Rows.push_back(std::move(row));
        }
    }
    s.Blocks.push_back(std::move(table));
    return s;
}

// Tells three outcomes apart: no check was asked for, the doubled mesh failed, or there is a
// change to judge. A Q going from 10.00 to 10.05 is a change of 0.005, written "+0.500 %", and
// passes. The order matters, because the figures mean nothing while Problem is set.
std::string MeshCheckText(const std::optional<MeshCheck>& check) {
    if (!check) return "未进行（korvi-cli report --mesh-check 把每个矩形的网格加倍再算一次）";
    if (!check->Problem.empty()) return "加倍的网格无法计算：" + check->Problem;
    return Format("网格加倍后 Q 由 %.4f 变为 %.4f W/m，变化 %s：%s", static_cast<double>(check->Q),
                  static_cast<double>(check->DoubledQ), Percent(check->RelativeChangeOfQ).c_str(),
                  check->Passes() ? "小于 1 %，满足 ISO 10211 的要求" : "不小于 1 %，网格应加密");
}

ReportSection Mesh(const TempField& ws, const ReportAnalyses& a) {
    ReportSection s{"mesh", "网格", {}};
    const UserMeshFigures& m = a.Mesh;
    const TransmittanceAnalysis& t = a.Analysis.Transmittance;
    // The node count is the product of columns and rows, widened to long long before multiplying
    // so that a large mesh cannot overflow int. The mesh check is part of the ψ analysis, so when
    // that was refused its reason stands in this row instead.
    std::vector<std::vector<std::string>> rows{
        {"网格", "用户网格（各矩形的 NX × NY），本报告的结果都由它算得"},
        {"网格线", Format("%d 列 × %d 行", m.Columns, m.Rows)},
        {"节点数", std::to_string(static_cast<long long>(m.Columns) * m.Rows)},
        {"最小网格 mm", Fixed(m.FinestCell, 2)},
        {"最大网格 mm", Fixed(m.CoarsestCell, 2)},
        {"迭代终止残差 W/(m·m)", Format("%g", static_cast<double>(ws.Tolerance))},
        {"迭代", ws.StoppedAtCap ? "在最大迭代次数处停止，未达到终止残差：结果未收敛" : "已收敛到终止残差"},
        {"网格检查", t.Transmittance.Refusal.empty() ? MeshCheckText(t.Mesh) : kNotApplicable + t.Transmittance.Refusal},
    };
    // An automatic solve may be present without a last pass to show; its rows are then left out,
    // and Accuracy tells how the solve ended.
    if (a.Automatic && a.Automatic->Last()) {
        const MeshPass& last = *a.Automatic->Last();
        rows.push_back({"自动网格（误差估计用）", Format("%lld 个节点（%d 列 × %d 行），加密 %zu 遍", last.Unknowns,
                                                       last.Columns, last.Rows, a.Automatic->Passes.size())});
        rows.push_back({"自动网格最小、最大网格 mm", Fixed(last.FinestCell, 3) + "，" + Fixed(last.CoarsestCell, 2)});
    }
    s.Blocks.push_back(Figures(std::move(rows)));
    return s;
}

ReportSection Temperatures(const TempField& ws, TextRasterizer* text) {
    ReportSection s{"temperature", "温度分布", {}, true};
    // One list of levels serves both the drawing and the caption, so the caption names the levels
    // the picture was given.
    const std::vector<float> levels = RoundIsotherms(ws.ScaleLow, ws.ScaleHigh);
    std::string list;
    for (float v : levels) list += (list.empty() ? "" : "、") + Format("%g", static_cast<double>(v));
    s.Blocks.push_back(ReportPicture{DrawTemperaturePicture(ws, levels, text), ReportPage::kBodyWidthMm,
                                     Format("温度颜色图，标尺 %g 至 %g °C；红线为等温线 %s °C",
                                            static_cast<double>(ws.ScaleLow), static_cast<double>(ws.ScaleHigh),
                                            list.c_str())});
    return s;
}

ReportSection Flows(const TempField& ws, const ReportAnalyses& a) {
    ReportSection s{"flows", "热流", {}};
    s.Blocks.push_back(Paragraph("各第三类边界的热流（流入截面为正），取自计算结果："));
    ReportTable table{{"矩形", "边", "Tf °C", "α W/(m²·K)", "表面平均温度 °C", "热流密度 W/m²", "热流 W/m", "比例 %"}, {}};
    // Rect and Side find the boundary condition in the rectangle table, while Entry indexes the
    // result arrays of the field. The two numberings must not be mixed.
    for (const ThirdKindSide& side : ThirdKindSides(ws)) {
        const RectItem& r = ws.Rects.Item(side.Rect);
        table.Rows.push_back({std::to_string(side.Rect), kSideNames[side.Side], Fixed(r.Temp[side.Side], 1),
                              Fixed(r.Alpha[side.Side], 2), Fixed(ws.SideMeanTemp[side.Entry], 3),
                              Fixed(ws.SideFluxDensity[side.Entry], 4), Fixed(ws.SideHeatFlow[side.Entry], 4),
                              Fixed(ws.SidePercent[side.Entry], 2)});
    }
    s.Blocks.push_back(std::move(table));
    // These sums count flow out of the section as positive, the opposite of the table above, which
    // is why each has its own introductory paragraph.
    const HeatFlowSummary& h = a.Analysis.Summary;
    std::vector<std::vector<std::string>> rows{
        {"流入热流 W/m", Fixed(h.In, 4)},
        {"流入边界长度 m", Fixed(h.InLen, 3)},
        {"流出热流 W/m", Fixed(h.Out, 4)},
        {"流出边界长度 m", Fixed(h.OutLen, 3)},
        {"热平衡误差", h.Error() ? Fixed(*h.Error(), 4) + " %" : "无流入热流"},
    };
    // The coefficients are optional, and a missing one drops its row rather than showing a zero.
    if (h.InCoefficient()) rows.push_back({"流入侧传热系数 W/(m²·K)", Fixed(*h.InCoefficient(), 4)});
    if (h.OutCoefficient()) rows.push_back({"流出侧传热系数 W/(m²·K)", Fixed(*h.OutCoefficient(), 4)});
    s.Blocks.push_back(Paragraph("热流总和与热平衡（由边界网格温度求得，流出截面为正）："));
    s.Blocks.push_back(Figures(std::move(rows)));
    return s;
}

ReportSection Transmittance(const ReportAnalyses& a) {
    ReportSection s{"psi", "线传热系数 ψ", {}};
    const TransmittanceAnalysis& analysis = a.Analysis.Transmittance;
    const LinearTransmittance& t = analysis.Transmittance;
    // A non-empty refusal means there is no ψ to report, so the section ends here and the figures
    // below are not read.
    if (!t.Refusal.empty()) {
        s.Blocks.push_back(Paragraph(kNotApplicable + t.Refusal));
        return s;
    }
    // The rows can be checked against each other: with L2D 1.20, ΣU·l 1.00 and a marked length of
    // 2 m, U0 is 0.50 and ψ is 0.20. The temperature difference is written without a sign, so it
    // does not matter which air is the warmer.
    s.Blocks.push_back(Figures({
        {"标记边的热流 Φ W/m", Fixed(t.HeadlineFlow(), 3)},
        {"温差 |Tf1 − Tf2| K", Fixed(std::fabs(t.Tf1 - t.Tf2), 1)},
        {"二维热耦合系数 L2D W/(m·K)", Fixed(analysis.L2D, 4)},
        {"平均传热系数 U0 = ΣU·l / L W/(m²·K)", Fixed(t.U0, 4)},
        {"标记长度 L m", Fixed(t.HeadlineLength(), 3)},
        {"线传热系数 ψ = L2D − ΣU·l W/(m·K)", Fixed(t.Psi, 4)},
        {"尺寸体系", a.DimensionSystem},
    }));
    // With a single group the headline table above already says everything; the comparison is
    // added when sides of both dimension systems are marked.
    if (t.Groups.size() > 1) {
        ReportTable groups{{"尺寸体系", "Φ W/m", "L m", "L2D W/(m·K)", "ΣU·l W/(m·K)", "ψ W/(m·K)"}, {}};
        for (const DimensionGroup& g : t.Groups)
            groups.Rows.push_back({g.Kind == Dimensions::Inner ? "内部尺寸 ψi" : "外部尺寸 ψe", Fixed(g.Phi, 3),
                                   Fixed(g.L, 3), Fixed(g.L2D, 4), Fixed(g.SumUL, 4), Fixed(g.Psi, 4)});
        s.Blocks.push_back(Paragraph("内、外表面都有标记，两种尺寸体系的 ψ："));
        s.Blocks.push_back(std::move(groups));
    }
    ReportTable elements{{"构件", "矩形", "热流方向", "热阻 R m²·K/W", "U W/(m²·K)", "长度 l m"}, {}};
    // The index j is shared: each group's ElementLengths must run parallel to t.Elements.
    for (std::size_t j = 0; j < t.Elements.size(); ++j) {
        const FlankingElement& e = t.Elements[j];
        std::string lengths;
        // One length per dimension group, in the order of the groups table, so two systems give a
        // cell like "1.200，1.350".
        for (const DimensionGroup& g : t.Groups) lengths += (lengths.empty() ? "" : "，") + Fixed(g.ElementLengths[j], 3);
        elements.Rows.push_back({std::to_string(j + 1), RecordList(e.Records), e.Across ? "水平" : "竖直", Fixed(e.R, 4),
                                 Fixed(e.U, 4), lengths});
    }
    s.Blocks.push_back(Paragraph(std::string(t.DescribedElements ? "按说明给出的" : "由“计算热阻”矩形得出的") +
                                 "两侧构件（ψ = L2D − Σ U_j·l_j）："));
    s.Blocks.push_back(std::move(elements));
    ReportTable sides{{"矩形", "边", "热流 W/m", "长度 m", "尺寸", "构件"}, {}};
    for (const TransmittanceSide& side : t.FlowSides) {
        // Element counts from zero while the elements table numbers its rows from one, so one is
        // added here to make both tables agree.
        sides.Rows.push_back({std::to_string(side.Record), kSideNames[side.Side], Fixed(side.HeatFlow, 3),
                              Fixed(side.Length, 3), side.Group == Dimensions::Inner ? "内" : "外",
                              std::to_string(side.Element + 1)});
    }
    s.Blocks.push_back(Paragraph("标记“热流”的边："));
    s.Blocks.push_back(std::move(sides));
    ReportTable main{{"矩形", "厚度 mm", "λ W/(m·K)", "热阻 d/λ m²·K/W"}, {}};
    // Thickness is shown in mm but the resistance is in m²·K/W, so a layer of 240 mm with λ 0.8
    // reads 0.3000.
    for (const MainLayer& layer : analysis.MainSection) {
        main.Rows.push_back({std::to_string(layer.Record), Fixed(layer.Thickness, 1), Fixed(layer.Lambda, 3),
                             Fixed(layer.Resistance, 4)});
    }
    s.Blocks.push_back(Paragraph(Format("主体部分（标记“计算热阻”的矩形），两侧空气 %.1f °C（α = %.2f）与 %.1f °C（α = %.2f）：",
                                        static_cast<double>(t.Tf1), static_cast<double>(t.Alpha1),
                                        static_cast<double>(t.Tf2), static_cast<double>(t.Alpha2))));
    s.Blocks.push_back(std::move(main));
    return s;
}

std::string Place(const SurfaceMinimum& m) {
    return Format("矩形 %d %s边，x = %.1f mm，y = %.1f mm", m.Record, kSideNames[m.Side], static_cast<double>(m.At.X),
                  static_cast<double>(m.At.Y));
}

ReportSection InnerSurface(const ReportAnalyses& a) {
    ReportSection s{"surface", "内表面温度与温度系数", {}};
    const TransmittanceAnalysis& t = a.Analysis.Transmittance;
    // This section depends on the ψ analysis and shares its refusal. A missing inner surface is a
    // separate case with its own reason.
    if (!t.Transmittance.Refusal.empty()) {
        s.Blocks.push_back(Paragraph(kNotApplicable + t.Transmittance.Refusal));
        return s;
    }
    if (!t.InnerSurface) {
        // The std::string is needed because two C string pointers cannot be joined with +.
        s.Blocks.push_back(Paragraph(std::string(kNotApplicable) + "没有朝向较暖空气的第三类边界"));
        return s;
    }
    std::vector<std::vector<std::string>> rows{
        {"内表面最低温度 θsi,min °C", Fixed(t.InnerSurface->Lowest.Value, 3)},
        {"所在位置", Place(t.InnerSurface->Lowest)},
        {"温度系数 fRsi（计算所用的 Rsi）", Fixed(t.InnerSurface->FRsi, 4)},
    };
    // Three states: no analysis at this Rsi adds nothing, one with a factor adds two rows, and one
    // without a factor adds a single row with its problem.
    if (t.AtRsi && t.AtRsi->Factor) {
        rows.push_back({"θsi,min °C（Rsi = 0.25 m²·K/W）", Fixed(t.AtRsi->Factor->Lowest.Value, 3)});
        rows.push_back({"温度系数 fRsi（Rsi = 0.25 m²·K/W）", Fixed(t.AtRsi->Factor->FRsi, 4)});
    } else if (t.AtRsi) {
        rows.push_back({"温度系数 fRsi（Rsi = 0.25 m²·K/W）", "无法计算：" + t.AtRsi->Problem});
    }
    s.Blocks.push_back(Figures(std::move(rows)));
    return s;
}

std::string Verdict(const std::optional<bool>& passes, const char* passesText, const char* failsText) {
    // Asks first whether there is a verdict at all; testing the optional itself as the answer
    // would turn a failed check into a pass.
    if (!passes) return "无法判断（内表面温度未知）";
    return *passes ? passesText : failsText;
}

ReportSection Humidity(const ReportAnalyses& a) {
    ReportSection s{"humidity", "露点与防霉检查", {}};
    const DewPointCheck& c = a.Analysis.DewPoint;
    // Tests the dew-point check's own refusal, not the one of the ψ analysis.
    if (!c.Refusal.empty()) {
        s.Blocks.push_back(Paragraph(kNotApplicable + c.Refusal));
        return s;
    }
    // A temperature that is infinite or not a number is written "无" instead of as a number.
    const auto temperature = [](double t) { return std::isfinite(t) ? Fixed(t, 2) : std::string("无"); };
    const MouldCheck& m = c.Mould;
    s.Blocks.push_back(Figures({
        {"室外空气温度 θe °C", Fixed(c.Airs.Outdoor, 1)},
        {"室内空气温度 θi °C", Fixed(c.Indoor, 1)},
        {"室内相对湿度 %", Fixed(c.Humidity, 1)},
        {"露点温度 °C", temperature(c.DewPoint)},
        {"结露检查", Verdict(c.CondensationFree, "θsi,min 高于露点：内表面不结露", "θsi,min 低于露点：内表面会结露")},
        {"霉菌临界温度 θsi,mould °C（表面相对湿度 80 %）", temperature(m.MouldTemp)},
        {"所需温度系数 fRsi,min", Fixed(m.FRsiMin, 4)},
        {"防霉检查", Verdict(m.Passes, "fRsi（Rsi = 0.25）不低于 fRsi,min：满足防霉要求",
                             "fRsi（Rsi = 0.25）低于 fRsi,min：有霉变危险")},
    }));
    return s;
}

// Failed leaves the switch and shares the last return, which adds the solver's problem text. The
// other endings describe themselves.
std::string AutoMeshEnding(const AutoMeshResult& r) {
    switch (r.End) {
        case AutoMeshEnd::Reached: return "达到目标误差，θsi,min 已稳定";
        case AutoMeshEnd::NodeCap: return "再加密将超过节点上限：未达到目标误差，取最后一遍的结果";
        case AutoMeshEnd::Cancelled: return "已中止，取最后完成的一遍";
        case AutoMeshEnd::Failed: break;
    }
    return "无法计算：" + r.Problem;
}

ReportSection Accuracy(const ReportAnalyses& a) {
    ReportSection s{"accuracy", "计算精度", {}};
    if (!a.Automatic) {
        s.Blocks.push_back(Figures({
            {"Q 的估计误差", "未知：结果由用户网格算得，没有误差估计（korvi-cli report --auto，或在计算结束条件中选“自动网格”再计算，在自动网格上估计）"},
            {"θsi,min 的估计误差", "未知"},
        }));
        return s;
    }
    const AutoMeshResult& r = *a.Automatic;
    std::vector<std::vector<std::string>> rows{{"自动网格", AutoMeshEnding(r)}};
    // The ending is reported in any case, the figures just for a solve that has them.
    if (r.Solved()) {
        rows.push_back({"自动网格的总热流 Q W/m", Fixed(r.Figures.TotalHeatFlow(), 4)});
        // The error is a fraction, so 0.004 is written "0.400 %". When it is missing, a jump
        // between first-kind temperatures is named as the reason, since the heat flow has no limit
        // there as the mesh is refined.
        rows.push_back({"Q 的估计误差", r.RelativeErrorOfQ ? Format("%.3f %%", *r.RelativeErrorOfQ * 100.0)
                                                          : std::string(r.TemperatureJump ? "无（第一类边界温度突变处热流无极限）" : "未知")});
        if (r.Figures.ThetaSiMin) rows.push_back({"自动网格的 θsi,min °C", Fixed(r.Figures.ThetaSiMin->Temp, 3)});
        rows.push_back({"θsi,min 的估计误差 K", r.ErrorOfTheta ? Fixed(*r.ErrorOfTheta, 3) : std::string("未知")});
    }
    s.Blocks.push_back(Figures(std::move(rows)));
    return s;
}

}  // namespace

ReportDocument BuildReport(const TempField& ws, const ReportAnalyses& a, const ReportHeader& header,
                           TextRasterizer* text) {
    ReportDocument report{"二维稳态传热计算报告", header.FileName, header.Program, header.Date, {}};
    // The order of this list is the order of the report. The sections are copied into the vector,
    // but their pictures are held by shared pointers, so no canvas is duplicated.
    report.Sections = {SectionPicture(ws, text), Materials(ws),     Boundaries(ws),     Mesh(ws, a),
                       Temperatures(ws, text),   Flows(ws, a),      Transmittance(a), InnerSurface(a),
                       Humidity(a),              Accuracy(a)};
    return report;
}

}  // namespace korvi

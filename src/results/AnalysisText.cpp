/*
 * Turns finished analysis values into the fixed-width text blocks that are printed, without
 * solving anything itself. TransmittanceText writes the headline figures, the marked sides and the
 * main section, then appends the element tables, the surface factor and the mesh check, each built
 * by a helper. DewPointText joins two blocks that can also be had singly. Optional results are
 * tested before they are read: a missing one drops its block or shows as "-". Table heads are
 * literal strings, so a changed column width in a row's format has to be changed in its head too.
 */
#include "results/AnalysisText.h"

#include <algorithm>
#include <cmath>

#include "model/BoundaryKind.h"
#include "platform/Format.h"

namespace korvi {
namespace {

std::string SurfaceFactorText(const SurfaceFactor& f) {
    const SurfaceMinimum& s = f.Lowest;
    return Format("theta_si,min %8.3f C at rect %d %s, x = %.1f mm, y = %.1f mm\nfRsi         %8.4f\n", s.Value,
                  s.Record, SideName(s.Side), static_cast<double>(s.At.X), static_cast<double>(s.At.Y), f.FRsi);
}

// A problem with the doubled mesh replaces the whole block by one line, since there are then no
// figures to compare. The relative changes are fractions and are multiplied by 100 for print:
// 0.004 appears as +0.400 %.
std::string MeshCheckText(const MeshCheck& m) {
    if (!m.Problem.empty()) return "mesh check: the doubled mesh cannot be calculated: " + m.Problem + "\n";
    std::string text = Format("mesh check:   Q %10.4f W/m  psi %8.4f W/(m*K)\n doubled:     Q %10.4f W/m  psi %8.4f "
                              "W/(m*K)\n change of Q: %+.3f %% (below 1 %% passes ISO 10211)\n",
                              m.Q, m.Psi, m.DoubledQ, m.DoubledPsi, m.RelativeChangeOfQ * 100.0);
    text += Format(" total heat flow %10.4f W/m, doubled %10.4f W/m: change %+.3f %%\n", m.TotalQ, m.DoubledTotalQ,
                   m.RelativeChangeOfTotalQ * 100.0);
    // Both minima are dereferenced on the strength of this one test, so ChangeOfTheta() must have
    // a value only when both exist.
    if (const std::optional<double> change = m.ChangeOfTheta()) {
        text += Format(" theta_si,min %8.3f C, doubled %8.3f C: change %+.3f K\n", *m.ThetaSiMin, *m.DoubledThetaSiMin,
                       *change);
    }
    if (!m.OnCalculationMesh.empty()) {
        text += " the doubled mesh exceeds the workspace (" + m.OnCalculationMesh +
                ") and was solved on the calculation mesh's workspace\n";
    }
    // The verdict is taken from Passes(), not from the rounded percentages above: a change of
    // 0.0099999 prints as +1.000 %, yet is below 1 %.
    text += m.Passes() ? " verdict: the mesh passes ISO 10211 (the total heat flow changes by less than 1 %)\n"
                       : " verdict: the mesh fails ISO 10211 (the total heat flow changes by 1 % or more)\n";
    return text;
}

// Joins the record numbers with single blanks and no trailing one: 3, 5, 8 gives "3 5 8", and an
// empty list gives an empty string.
std::string RecordList(const std::vector<int>& records) {
    std::string list;
    for (int k : records) list += (list.empty() ? "" : " ") + std::to_string(k);
    return list;
}

/// The flanking elements with their U, then per dimension system Φ, L2D, each element's
/// length and share U·l, and ψ.
std::string ElementsText(const LinearTransmittance& t) {
    // The flag changes the heading alone; the rows have the same form either way. Elements are
    // numbered from 1 in their stored order, and the tables per dimension system below repeat
    // these numbers so that rows can be matched.
    std::string text = t.DescribedElements ? "flanking elements (as described):\n"
                                           : "flanking elements (stacks of the 计算热阻 rectangles):\n";
    text += "  element  heat      R m*m*K/W   U W/(m*m*K)  rects\n";
    for (std::size_t j = 0; j < t.Elements.size(); ++j) {
        const FlankingElement& e = t.Elements[j];
        text += Format("  %7zu  %-8s %11.4f %13.4f  %s\n", j + 1, e.Across ? "across" : "upwards", e.R, e.U,
                       RecordList(e.Records).c_str());
    }
    // The airs may come in either order, so they are sorted by temperature: with Tf1 = -10 and Tf2
    // = 20 the inner system is labelled 20.0 C and the other -10.0 C.
    const float warm = std::max(t.Tf1, t.Tf2), cold = std::min(t.Tf1, t.Tf2);
    for (const DimensionGroup& g : t.Groups) {
        const bool inner = g.Kind == Dimensions::Inner;
        text += Format("%s dimensions (sides at %.1f C): Phi %.3f W/m  L2D %.4f W/(m*K)\n", DimensionsName(g.Kind),
                       static_cast<double>(inner ? warm : cold), g.Phi, g.L2D);
        text += "  element   length m   U*l W/(m*K)\n";
        // ElementLengths runs parallel to t.Elements and needs an entry for each element. An
        // element with U = 0.35 and length 1.2 m shows a share of 0.4200.
        for (std::size_t j = 0; j < t.Elements.size(); ++j)
            text += Format("  %7zu %10.3f %13.4f\n", j + 1, g.ElementLengths[j], t.Elements[j].U * g.ElementLengths[j]);
        // The sum is the stored SumUL, not one of the rounded shares above, so adding up the
        // printed column can differ in the last digit.
        text += Format("  %s = L2D - sum U*l = %.4f - %.4f = %.4f W/(m*K)\n", inner ? "psi_i" : "psi_e", g.L2D, g.SumUL,
                       g.Psi);
    }
    return text;
}

/// "passes" or "fails" with why, or "-" without a verdict.
std::string Verdict(const std::optional<bool>& passes, const char* pass, const char* fail) {
    // Tests whether there is a verdict before reading it: a present false means "fails", and an
    // absent value gives "-".
    if (!passes) return "-";
    return *passes ? std::string("passes: ") + pass : std::string("fails: ") + fail;
}

}  // namespace

std::string MouldCheckText(const DewPointCheck& c) {
    const MouldCheck& m = c.Mould;
    std::string text = Format("ISO 13788 surface check (mould at 80 %% surface humidity):\ntheta_si,mould %8.2f C\n",
                              m.MouldTemp);
    // A limit that is not finite is shown as a dash, so that no "nan" or "inf" reaches the text.
    text += std::isfinite(m.FRsiMin) ? Format("fRsi,min       %8.4f\n", m.FRsiMin) : std::string("fRsi,min       -\n");
    // Without a surface minimum the Rsi note, the minimum and fRsi are all left out, while the two
    // verdict lines below are still written.
    if (c.Surface) {
        const SurfaceMinimum& s = c.Surface->Lowest;
        text += c.Rsi ? Format("with Rsi = %g m*m*K/W on the indoor sides:\n", *c.Rsi) : std::string();
        text += Format("theta_si,min %8.3f C at rect %d %s, x = %.1f mm, y = %.1f mm\n", s.Value, s.Record,
                       SideName(s.Side), static_cast<double>(s.At.X), static_cast<double>(s.At.Y));
        text += m.FRsi ? Format("fRsi           %8.4f\n", *m.FRsi) : std::string("fRsi           -\n");
    }
    text += "mould          " + Verdict(m.Passes, "fRsi reaches fRsi,min", "fRsi below fRsi,min") + "\n";
    text += "condensation   " +
            Verdict(c.CondensationFree, "theta_si,min above the dew point", "theta_si,min at or below the dew point") + "\n";
    return text;
}

std::string TransmittanceText(const TransmittanceAnalysis& a) {
    const LinearTransmittance& t = a.Transmittance;
    // ψ is passed twice on purpose of the format, once with two decimals and once with four:
    // 0.1234 prints as 0.12 (0.1234).
    std::string text = Format(" 流出热流 Q   %10.3f W/m\n 边界长度 L   %10.3f m\n U0           %10.3f W/(m*m*K)\n"
                              " Tf1, Tf2     %10.1f C   %6.1f C\n alpha1, alpha2 %8.1f     %6.1f W/(m*m*K)\n"
                              " psi          %10.2f W/(m*K)  (%.4f)\n L2D          %10.4f W/(m*K)\n",
                              t.HeadlineFlow(), t.HeadlineLength(), t.U0,
                              static_cast<double>(t.Tf1), static_cast<double>(t.Tf2), static_cast<double>(t.Alpha1),
                              static_cast<double>(t.Alpha2), t.Psi, t.Psi,
                              a.L2D);
    text += "marked sides:\n  rect  side      Q W/m   length m\n";
    // The rows are not filtered by s.Group, so sides of different dimension systems can stand in
    // this table together.
    for (const TransmittanceSide& s : t.FlowSides)
        text += Format("  %4d  %-6s %9.3f %10.3f\n", s.Record, SideName(s.Side), s.HeatFlow,
                       s.Length);
    text += "main section:\n  rect  thickness mm   lambda   d/lambda\n";
    for (const MainLayer& m : a.MainSection)
        text += Format("  %4d  %12.1f %8.3f %10.4f\n", m.Record, static_cast<double>(m.Thickness),
                       static_cast<double>(m.Lambda), static_cast<double>(m.Resistance));
    text += ElementsText(t);
    if (a.InnerSurface) text += SurfaceFactorText(*a.InnerSurface);
    // The Rsi heading is written only together with its factor; a calculation at Rsi that gave
    // none leaves no stray heading.
    if (a.AtRsi && a.AtRsi->Factor)
        text += Format("with Rsi = %g m*m*K/W on the warm sides:\n", a.AtRsi->Rsi) + SurfaceFactorText(*a.AtRsi->Factor);
    if (a.Mesh) text += MeshCheckText(*a.Mesh);
    return text;
}

std::string DewPointText(const DewPointCheck& c) {
    return DewPointValuesText(c) + MouldCheckText(c);
}

std::string DewPointValuesText(const DewPointCheck& c) {
    // The dew point's number decides whether there is one, but what is printed is the text already
    // prepared in the check. A value that is not finite gives "(none)".
    return Format("室外空气温度：%6.1f C\n室外大气压力：%6.0f Pa\n室内空气温度：%6.1f C\n室内相对湿度：%6.1f %%\n",
                  static_cast<double>(c.Airs.Outdoor), static_cast<double>(c.Pressure), static_cast<double>(c.Indoor),
                  static_cast<double>(c.Humidity)) +
           "室内露点温度：" + (std::isfinite(c.DewPoint) ? c.DewPointText : std::string("(none)")) + " C\n";
}

}  // namespace korvi

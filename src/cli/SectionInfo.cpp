/*
 * Writes a workspace and its material catalogue as one text report. SectionInfoText owns the
 * string stream and the order of the report, the row and totals helpers append to that stream, and
 * the name and padding helpers only return strings. Rows run over slots rather than live
 * rectangles, so a deleted slot still shows. The verdict on the fixed arrays comes from
 * FirstExceededCapacity, which the solve command also uses for its error message.
 */
#include "cli/SectionInfo.h"

#include <cstddef>
#include <sstream>

#include "cli/FloatText.h"
#include "cli/PrintableText.h"
#include "editing/SectionTotals.h"
#include "model/BoundaryKind.h"
#include "model/GbkText.h"
#include "platform/Utf8Text.h"
#include "solver/CapacityFit.h"

namespace korvi {
namespace {

// Counts characters, not bytes, because labels such as λ and converted names can take several
// bytes a character in UTF-8: λ padded to 10 gets nine blanks, not eight. Text already at the
// width comes back whole, which also keeps the unsigned width - n from wrapping round.
std::string PadLeft(const std::string& text, std::size_t width) {
    const std::size_t n = Utf8CharacterCount(text);
    return n >= width ? text : std::string(width - n, ' ') + text;
}

std::string PadRight(const std::string& text, std::size_t width) {
    const std::size_t n = Utf8CharacterCount(text);
    return n >= width ? text : text + std::string(width - n, ' ');
}

std::string KindName(std::int32_t kind) {
    switch (kind) {
        case Internal: return "internal";
        case FirstKind: return "first kind";
        case SecondKind: return "second kind";
        case ThirdKind: return "third kind";
        case Undefined: return "undefined";
        // A value outside the named kinds still shows, by its number.
        default: return "kind " + std::to_string(kind);
    }
}

/// The values that belong to a side's kind: Tf and α for the third kind, q for the second,
/// Tb for the first, nothing for the others.
std::string KindValues(const RectItem& r, int side) {
    switch (r.Kind[side]) {
        case ThirdKind: return "Tf " + FloatText(r.Temp[side]) + "  α " + FloatText(r.Alpha[side]);
        case SecondKind: return "q " + FloatText(r.Flux[side]);
        case FirstKind: return "Tb " + FloatText(r.Temp[side]);
        default: return "";
    }
}

void WriteRectangle(std::ostream& out, const Rect& table, int i) {
    const RectItem& r = table.Item(i);
    // The widths here (5, four of 9, two of 6, 10, then two blanks) repeat those of the heading in
    // SectionInfoText; change both together.
    out << PadRight(std::to_string(i), 5) << PadLeft(FloatText(r.X1), 9) << PadLeft(FloatText(r.Y1), 9)
        << PadLeft(FloatText(r.X2), 9) << PadLeft(FloatText(r.Y2), 9) << PadLeft(std::to_string(r.NX), 6)
        << PadLeft(std::to_string(r.NY), 6) << PadLeft(FloatText(r.Conductivity), 10) << "  "
        << static_cast<int>(r.Material) << " " << PrintableText(FieldToUtf8(r.Name, kNameBytes))
        << (table.IsDeleted(i) ? "  (deleted)" : "") << "\n";
    for (int s = 0; s < 4; ++s) {
        // A KindValues text longer than 20 characters is not cut; it pushes the rest of its line
        // to the right.
        out << "    " << PadRight(SideName(s), 8) << PadRight(KindName(r.Kind[s]), 13)
            << PadRight(KindValues(r, s), 20) << "热流 " << r.HeatFlowFlag[s] << "  长度 " << r.LengthFlag[s]
            << "\n";
    }
    out << "    ResistanceFlag " << r.ResistanceFlag << "\n";
}

/// The totals of the live rectangles, and whether a calculation of the section would fit the
/// workspace's fixed arrays.
void WriteTotalsAndCapacities(std::ostream& out, const TempField& workspace) {
    const SectionTotals totals = CountSectionTotals(workspace.Rects);
    out << "Totals: " << totals.Rectangles << " rectangles, " << totals.Cells << " calculation cells\n";
    out << "Workspace capacities:\n";
    const CapacityFit fit = CheckCapacityFit(workspace);
    for (const CapacityNeed& need : fit.Needs) {
        out << "  " << PadRight(need.Name, 24) << PadLeft(std::to_string(need.Needed), 8) << " of "
            << need.Capacity << (need.Exceeded() ? "  exceeded" : "") << "\n";
    }
    if (!fit.MeshProblem.empty()) out << "  line information not counted: " << PrintableText(fit.MeshProblem) << "\n";
    // An empty string is the sign that nothing is exceeded.
    if (const std::string first = FirstExceededCapacity(fit); !first.empty()) {
        out << "Fits the workspace: no, first exceeded: " << first << "\n";
    } else {
        out << "Fits the workspace: yes\n";
    }
}

}  // namespace

std::string SectionInfoText(const TempField& workspace, const MaterialCatalogue& catalogue) {
    const Rect& table = workspace.Rects;
    std::ostringstream out;
    const int live = table.LiveCount();
    out << "Rectangles: " << live;
    // With 7 slots of which 5 are live the line reads "Rectangles: 5 (7 slots, 2 deleted)";
    // without deleted slots the bracket is left out.
    if (live != table.Count) out << " (" << table.Count << " slots, " << table.Count - live << " deleted)";
    out << "\n";
    // Tests the slots, not the live count, so a table holding nothing but deleted slots still gets
    // its heading.
    if (table.Count > 0) {
        out << PadRight("slot", 5) << PadLeft("X1", 9) << PadLeft("Y1", 9) << PadLeft("X2", 9)
            << PadLeft("Y2", 9) << PadLeft("NX", 6) << PadLeft("NY", 6) << PadLeft("λ", 10) << "  material\n";
    }
    for (int i = 0; i < table.Count; ++i) WriteRectangle(out, table, i);
    out << "Computed: " << workspace.Computed << "\n";
    out << "Mesh: " << workspace.COLUMS << " × " << workspace.ROWS << " (COLUMS × ROWS)\n";
    WriteTotalsAndCapacities(out, workspace);
    out << "Catalogue:\n";
    for (int m = kFirstMaterial; m <= kLastMaterial; ++m) {
        out << "  " << m << "  " << PrintableText(FieldToUtf8(catalogue.Names[m], kCatalogueNameBytes)) << "  λ "
            << FloatText(catalogue.Conductivity[m]) << "  density " << FloatText(catalogue.Density[m]) << "\n";
    }
    out << "Colour scale: " << FloatText(workspace.ScaleLow) << " .. " << FloatText(workspace.ScaleHigh) << "\n";
    return out.str();
}

std::string FirstExceededCapacity(const CapacityFit& fit) {
    // A null pointer here means that no capacity is exceeded.
    const CapacityNeed* first = fit.FirstExceeded();
    if (!first) return {};
    return std::string(first->Name) + " (" + std::to_string(first->Needed) + " > " + std::to_string(first->Capacity) + ")";
}

}  // namespace korvi

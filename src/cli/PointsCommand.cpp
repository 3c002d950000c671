/*
 * Answers the points subcommand by checking its options, opening the solved project and evaluating
 * temperatures over a regular grid. ReadGrid fills a PointGrid from the options, and RunPoints
 * samples either the project's own field or, when a target was asked for, a new solution on an
 * automatic mesh. Both paths yield the same kind of rows, so the two writers need not know which
 * was taken. Option problems are reported before the project is opened, and nothing reaches the
 * output stream until the rows are complete.
 */
#include "cli/PointsCommand.h"

#include <memory>

#include "cli/AutoMeshReport.h"
#include "cli/CliApp.h"
#include "cli/OptionNumber.h"
#include "cli/FloatText.h"
#include "cli/SolvedSection.h"
#include "results/PointGrid.h"
#include "results/PointTemp.h"

namespace korvi {
namespace {

// A false return can still leave the refused number in value: "0" is read as 0 and then fails the
// lower bound.
bool ParseCount(const std::string& text, int& value) {
    return ReadWholeNumber(text, value) == OptionNumber::Read && value >= 1 && value <= kMaxGridPointsPerLine;
}

/// Reads the six grid options; returns the usage problem, or an empty string.
std::string ReadGrid(const CommandArgs& args, PointGrid& grid) {
    // The entries refer straight to the members of grid, so a successful parse stores its result
    // there; after a problem the grid is partly filled and must not be used.
    const struct {
        const char* name;
        float& value;
    } coordinates[] = {{"--x0", grid.X0}, {"--dx", grid.DX}, {"--y0", grid.Y0}, {"--dy", grid.DY}};
    for (const auto& c : coordinates) {
        const auto text = args.Last(c.name);
        if (!text) return std::string("missing ") + c.name;
        if (!ParseFiniteNumber(*text, c.value)) return std::string(c.name) + ": not a number of mm: '" + *text + "'";
    }
    const struct {
        const char* name;
        int& value;
    } counts[] = {{"--nx", grid.Nx}, {"--ny", grid.Ny}};
    for (const auto& c : counts) {
        const auto text = args.Last(c.name);
        if (!text) return std::string("missing ") + c.name;
        if (!ParseCount(*text, c.value)) {
            return std::string(c.name) + ": expected a whole number of points from 1 to " +
                   std::to_string(kMaxGridPointsPerLine) + ", got '" + *text + "'";
        }
    }
    // Widened before multiplying so that the check itself cannot overflow: 50000 × 50000 is
    // 2,500,000,000, more than a 32-bit int holds.
    if (static_cast<long long>(grid.Nx) * grid.Ny > kMaxGridPoints) {
        return "--nx × --ny: at most " + std::to_string(kMaxGridPoints) + " points";
    }
    return {};
}

// Aligns to the right: "21.5" gets ten blanks at width 14. Longer text is not cut, so it shifts
// the rest of its line.
std::string Padded(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

void WriteTable(std::ostream& out, const std::vector<GridRow>& rows) {
    constexpr std::size_t kWidth = 14;
    out << Padded("Y", kWidth) << Padded("X", kWidth) << Padded("T", kWidth) << Padded("HF", kWidth) << "\n";
    int count = 0;
    for (const GridRow& row : rows) {
        for (const GridPointValue& p : row.Points) {
            ++count;
            out << Padded(FloatText(row.Y), kWidth) << Padded(FloatText(p.X), kWidth) << Padded(FloatText(p.T), kWidth)
                << (p.HeatFlux ? Padded(FloatText(*p.HeatFlux), kWidth) : std::string()) << "\n";
        }
    }
    out << count << " points (Y, X in mm, T in °C, HF in W/(m*m) from the surface into the air)\n";
}

void WriteCsv(std::ostream& out, const std::vector<GridRow>& rows) {
    out << "Y,X,T,HF\n";
    for (const GridRow& row : rows) {
        for (const GridPointValue& p : row.Points) {
            // The comma after T is written even without a heat flux, so each record keeps the four
            // fields of the header.
            out << FloatText(row.Y) << "," << FloatText(p.X) << "," << FloatText(p.T) << ","
                << (p.HeatFlux ? FloatText(*p.HeatFlux) : std::string()) << "\n";
        }
    }
}

}  // namespace

OptionSpec PointsOptions() {
    return {false, {"--x0", "--dx", "--nx", "--y0", "--dy", "--ny", "--target"}, {"--csv", "--auto"}};
}

int RunPoints(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    const std::string& file = args.Files[0];
    PointGrid grid;
    if (const std::string problem = ReadGrid(args, grid); !problem.empty()) {
        err << "korvi-cli: points: " << problem << "\n";
        return kCliBadUsage;
    }
    std::optional<AutoMeshTarget> target;
    if (const std::string problem = ReadAutoMeshOptions(args, target); !problem.empty()) {
        err << "korvi-cli: points: " << problem << "\n";
        return kCliBadUsage;
    }
    const std::unique_ptr<TempField> solved = OpenSolvedSection(file, err);
    if (!solved) return kCliBadInput;
    const TempField& ws = *solved;
    std::vector<GridRow> rows;
    std::string mesh;
    if (target) {
        const AutoMeshResult result = SolveOnAutomaticMesh(ws.Rects, *target, nullptr);
        if (!result.Solved()) {
            err << "korvi-cli: " << file << ": --auto: " << result.Problem << "\n";
            return kCliBadInput;
        }
        rows = EvaluatePointGrid(ws.Rects, grid, CalculationMeshTemperature(ws.Rects, result));
        mesh = AutoMeshSummary(result);
    } else {
        // The lambda holds ws by reference, which is valid because solved owns the field until the
        // function returns.
        rows = EvaluatePointGrid(ws.Rects, grid, [&ws](float x, float y) { return PointTempAt(ws, x, y); });
        mesh = UserMeshLine(ws);
    }
    if (args.Has("--csv")) {
        WriteCsv(out, rows);
    } else {
        WriteTable(out, rows);
        out << mesh;
    }
    // The status is taken from the loaded project, also when the rows came from the automatic
    // mesh.
    return SolvedStatus(ws);
}

}  // namespace korvi

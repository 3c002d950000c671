#include "solver/CapacityFit.h"

#include <algorithm>
#include <memory>

#include "platform/headless/ScriptedUiServices.h"
#include "solver/BoundaryBlock.h"
#include "solver/Capacities.h"
#include "solver/CoefficientBlock.h"
#include "solver/CoordinatesCheck.h"
#include "solver/InforLayout.h"
#include "solver/FindLineSegments.h"

namespace korvi {
namespace {

/// Cell centres closer than this lie on one mesh line, as the coordinate check aligns them.
constexpr double kSameLine = 0.01;  // mm

/// The number of distinct cell-centre positions of the live rectangles along x or y: every
/// cell centre lies on a mesh line of a valid section, and the mesh has no other lines.
long long DistinctCentres(const Rect& table, bool alongX) {
    std::vector<double> centres;
    for (int i = 0; i < table.Count; ++i) {
        if (!table.IsLive(i)) continue;
        const RectItem& r = table.Item(i);
        const int cells = alongX ? r.NX : r.NY;
        const float lo = alongX ? r.X1 : r.Y1;
        const float hi = alongX ? r.X2 : r.Y2;
        if (cells < 1 || !(lo < hi)) continue;
        const float step = (hi - lo) / static_cast<float>(cells);
        for (int k = 0; k < cells; ++k) centres.push_back(lo + (static_cast<float>(k) + 0.5f) * step);
    }
    std::sort(centres.begin(), centres.end());
    long long distinct = 0;
    for (std::size_t k = 0; k < centres.size(); ++k) {
        if (k == 0 || centres[k] - centres[k - 1] >= kSameLine) ++distinct;
    }
    return distinct;
}

long long CoefficientValues(const Rect& table) {
    long long total = 0;
    for (int i = 0; i < table.Count; ++i) total += BlockLayout{table.Item(i).NX, table.Item(i).NY}.Size();
    return total;
}

long long BoundaryValues(const Rect& table) {
    long long total = 0;
    for (int i = 0; i < table.Count; ++i) total += BoundaryBlockSize(table.Item(i)).value_or(0);
    return total;
}

}  // namespace

const CapacityNeed* CapacityFit::FirstExceeded() const {
    const auto it = std::find_if(Needs.begin(), Needs.end(), [](const CapacityNeed& n) { return n.Exceeded(); });
    return it == Needs.end() ? nullptr : &*it;
}

CapacityFit CheckCapacityFit(const TempField& workspace) {
    CapacityFit fit;
    const Rect& table = workspace.Rects;
    const long long columns = DistinctCentres(table, true);
    const long long rows = DistinctCentres(table, false);
    fit.Needs.push_back({"columns", columns, kMaxColumns});
    fit.Needs.push_back({"rows", rows, kMaxRows});
    fit.Needs.push_back({"nodes", columns * rows, kMaxNodes});

    if (!fit.FirstExceeded()) {
        // The line information depends on how the rectangles share the mesh lines: lay the
        // mesh out on a scratch copy as the calculation does and count its lines and segments.
        auto scratch = std::make_unique<TempField>(workspace);
        ScriptedUiServices quiet;
        if (CoordinatesCheck(*scratch, quiet) != 1) {
            fit.MeshProblem = quiet.Messages().empty() ? std::string() : quiet.Messages().front();
        } else {
            const struct {
                const char* name;
                LineDirection direction;
            } scans[] = {{"column line information", LineDirection::Columns},
                         {"row line information", LineDirection::Rows}};
            for (const auto& scan : scans) {
                const bool byColumns = scan.direction == LineDirection::Columns;
                std::int32_t& lines = byColumns ? scratch->V_LINES : scratch->H_LINES;
                std::int32_t& sections = byColumns ? scratch->V_SECTIONS : scratch->H_SECTIONS;
                lines = sections = -1;
                // An overflowing array is still counted in full; its refusal is the need below.
                FindLineSegments(*scratch, quiet, scan.direction);
                if (lines < 0) {
                    // A mesh line without any computing node: the scan ends before counting.
                    if (fit.MeshProblem.empty() && !quiet.Messages().empty()) fit.MeshProblem = quiet.Messages().back();
                    continue;
                }
                const int n = byColumns ? scratch->COLUMS : scratch->ROWS;
                fit.Needs.push_back({scan.name, infor::UsedEntries(n, lines, sections), infor::kLastEntry});
            }
        }
    }
    fit.Needs.push_back({"coefficients", CoefficientValues(table), kBlockCapacity});
    fit.Needs.push_back({"boundary temperatures", BoundaryValues(table), kBoundaryTempLimit});
    return fit;
}

}  // namespace korvi

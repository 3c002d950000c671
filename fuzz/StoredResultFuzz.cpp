// Fuzzes the consumers of a stored result. Each input is a project file image: reshaped as
// fuzz_project_file reshapes it (ProjectFileShape.h), and also taken as patches to the image
// of a solved section (the shipped plain wall and wall corner, solved when the target
// starts), so that small inputs reach results that pass their check. Every image that loads
// with a result goes through the stored-result check and, when it passes, through every
// consumer: ψ with its inner surface, the heat-flow summary, the dew point, the point grid,
// the rendered picture, the text of `info` and the JSON of `export`. Each must give finite
// numbers or refuse; anything else aborts.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ProjectFileShape.h"
#include "cli/SectionInfo.h"
#include "cli/SectionJson.h"
#include "document/CKorviDoc.h"
#include "document/ProjectFile.h"
#include "platform/Canvas.h"
#include "platform/ConsoleUiServices.h"
#include "results/PointGrid.h"
#include "results/PointTemp.h"
#include "results/ResultLayers.h"
#include "results/SectionAnalysis.h"
#include "solver/StoredResultCheck.h"

namespace {

using namespace korvi;

void Require(bool condition) {
    if (!condition) std::abort();
}

void RequireFinite(double v) { Require(std::isfinite(v)); }

/// The images of the shipped sections, solved.
const std::vector<std::vector<std::uint8_t>>& SolvedImages() {
    static const std::vector<std::vector<std::uint8_t>> images = [] {
        std::vector<std::vector<std::uint8_t>> out;
        for (const char* name : {"plain-wall.kvd", "wall-corner.kvd"}) {
            ViewGeometry view;
            ConsoleUiServices ui;
            auto doc = std::make_unique<CKorviDoc>(view, ui);
            if (!doc->OnOpenDocument(std::string(KORVI_EXAMPLES_DIR) + "/" + name)) std::abort();
            if (!doc->RunCalculation().Computed()) std::abort();
            out.push_back(EncodeProject(doc->Workspace(), MaterialCatalogue::Default()));
        }
        return out;
    }();
    return images;
}

/// The image of a solved section with the input's patches: the first byte picks the section,
/// then every five bytes XOR one byte of it (four bytes of offset, one of value).
std::vector<std::uint8_t> Patched(std::span<const std::uint8_t> input) {
    const auto& images = SolvedImages();
    std::vector<std::uint8_t> image = images[input.empty() ? 0 : input[0] % images.size()];
    for (std::size_t k = 1; k + 5 <= input.size(); k += 5) {
        const std::uint32_t offset = input[k] | (input[k + 1] << 8) | (input[k + 2] << 16) |
                                     (static_cast<std::uint32_t>(input[k + 3]) << 24);
        image[offset % image.size()] ^= input[k + 4];
    }
    return image;
}

void CheckPsi(TempField& ws) {
    const TransmittanceAnalysis a = AnalyseTransmittance(ws, {});
    const LinearTransmittance& t = a.Transmittance;
    if (!t.Refusal.empty()) return;
    for (const double v : {t.Q, t.L, t.U0, t.Psi, t.R, a.L2D}) RequireFinite(v);
    for (const float v : {t.Tf1, t.Tf2, t.Alpha1, t.Alpha2}) RequireFinite(v);
    if (a.InnerSurface) {
        RequireFinite(a.InnerSurface->Lowest.Value);
        RequireFinite(a.InnerSurface->FRsi);
    }
}

void CheckSummary(TempField& ws) {
    const HeatFlowSummary s = ComputeHeatFlowSummary(ws);
    for (const double v : {s.In, s.InLen, s.Out, s.OutLen}) RequireFinite(v);
    for (const auto& v : {s.Error(), s.InCoefficient(), s.OutCoefficient()})
        if (v) RequireFinite(*v);
}

void CheckDewPoint(TempField& ws) {
    const DewPointCheck d = korvi::CheckDewPoint(ws, {});
    if (!d.Refusal.empty()) return;
    RequireFinite(d.DewPoint);
    RequireFinite(d.SaturationPressure);
    RequireFinite(d.VapourPressure);
}

void CheckPoints(const TempField& ws) {
    // A grid over the section's extent, as a user would lay one.
    const float width = ws.XMax - ws.XMin, height = ws.YMax - ws.YMin;
    const PointGrid grid{ws.XMin, width / 7, 8, ws.YMin, height / 7, 8};
    for (const GridRow& row : EvaluatePointGrid(ws.Rects, grid, [&ws](float x, float y) { return PointTempAt(ws, x, y); })) {
        for (const GridPointValue& p : row.Points) {
            RequireFinite(p.T);
            if (p.HeatFlux) RequireFinite(*p.HeatFlux);
        }
    }
}

void CheckPicture(const TempField& ws) {
    Canvas canvas(64, 48);
    const ViewGeometry view = PictureView(ws, 64, 48, std::nullopt);
    const float isotherms[] = {0.5f * (ws.ScaleLow + ws.ScaleHigh)};
    DrawResultLayers(ws, canvas, view,
                     {.colourMap = true, .isotherms = isotherms, .colourScale = true, .low = ws.ScaleLow, .high = ws.ScaleHigh});
}

void CheckText(const TempField& ws) {
    const MaterialCatalogue catalogue = MaterialCatalogue::Default();
    Require(!SectionInfoText(ws, catalogue).empty());
    Require(!SectionToJson(ws, catalogue).dump().empty());
}

void Consume(std::span<const std::uint8_t> image) {
    static const auto workspace = std::make_unique<TempField>();
    static MaterialCatalogue catalogue = MaterialCatalogue::Default();
    if (!LoadProject(image, *workspace, catalogue).empty()) return;
    CheckText(*workspace);  // info and export read every file, with a result or without
    if (workspace->Computed != 1) return;
    const StoredResultCheck check = CheckStoredResult(*workspace);
    if (!check.Usable()) return;
    RequireFinite(check.LargestResidual);
    CheckPsi(*workspace);
    CheckSummary(*workspace);
    CheckDewPoint(*workspace);
    CheckPoints(*workspace);
    CheckPicture(*workspace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    Consume(fuzz::Reshape(input));
    Consume(Patched(input));
    return 0;
}

// Fuzzes the calculation and render's drawing. Each input describes a small section: a grid
// of up to 3 × 3 rectangles whose meshes line up (so that most pass the checks), each with its
// conductivity and four sides, and the end conditions (direct solve or not, the
// tolerance; MaxRepeat capped at a few hundred so that every run is short). The section is
// calculated as the compute command does, and a computed field is drawn as `render` draws it
// (colour map, isotherms, colour scale) on a small canvas; no file is written. ASan and UBSan
// watch every step; a calculation that ends computed must leave a finite field.
//
// Now and then a value is an extreme the checks must refuse or the calculation must survive:
// zero, negative, huge, not finite, a rectangle of 1e-5 mm or an edge near 1e30 mm; and a
// section need not have any fixed temperature.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "model/BoundaryKind.h"
#include "platform/Canvas.h"
#include "platform/headless/RecordingTextRasterizer.h"
#include "platform/headless/ScriptedUiServices.h"
#include "results/ResultLayers.h"
#include "results/ResultsMonitor.h"
#include "solver/CanvasMonitor.h"
#include "solver/Calculate.h"

namespace {

using namespace korvi;

constexpr int kMaxBands = 3;
constexpr int kMaxMesh = 10;
constexpr int kGridMm = 10;
constexpr int kMaxRepeatCap = 300;
constexpr int kCanvasWidth = 96;
constexpr int kCanvasHeight = 64;

/// One column or row of the section's grid: its width (mm) and its mesh count.
struct Band {
    float size;
    int mesh;
};

/// A value in [low, high], or one time in eight an extreme one.
float ConsumeValue(FuzzedDataProvider& in, float low, float high) {
    static constexpr float kExtremes[] = {0.0f, -1.0f, 1e-5f, 3.4e38f, -3.4e38f, 1e30f, -1e30f, 1e5f,
                                          std::numeric_limits<float>::infinity(),
                                          -std::numeric_limits<float>::infinity(),
                                          std::numeric_limits<float>::quiet_NaN()};
    if (in.ConsumeIntegralInRange(0, 7) == 0) return in.PickValueInArray(kExtremes);
    return in.ConsumeFloatingPointInRange(low, high);
}

Band ConsumeBand(FuzzedDataProvider& in) {
    // Mostly whole grid steps; sometimes a band down to 1 mm.
    const float size = in.ConsumeBool() ? ConsumeValue(in, 1.0f, 50.0f)
                                        : static_cast<float>(in.ConsumeIntegralInRange(1, 8) * kGridMm);
    return {size, in.ConsumeIntegralInRange(1, kMaxMesh)};
}

/// The rectangle of column c and row r of the grid; its sides on the outline get a fuzzed
/// kind, those against a neighbour are internal unless the input asks for a fuzzed kind there
/// too (which the checks mostly refuse).
void AddRectangle(TempField& ws, FuzzedDataProvider& in, float x, float y, const Band& column, const Band& row,
                  const bool outline[4]) {
    RectItem& r = ws.Rects.Item(ws.Rects.AppendSlot());
    r.X1 = x;
    r.Y1 = y;
    r.X2 = x + column.size;
    r.Y2 = y + row.size;
    r.NX = column.mesh;
    r.NY = row.mesh;
    r.Material = static_cast<std::int8_t>(in.ConsumeIntegralInRange(1, 7));
    r.Conductivity = ConsumeValue(in, 0.01f, 100.0f);
    for (int s = 0; s < 4; ++s) {
        const bool anyKind = outline[s] || in.ConsumeIntegralInRange(0, 15) == 0;
        r.Kind[s] = anyKind ? in.ConsumeIntegralInRange(static_cast<int>(Internal), static_cast<int>(Undefined))
                            : static_cast<int>(Internal);
        r.Alpha[s] = ConsumeValue(in, 0.0f, 100.0f);
        r.Temp[s] = ConsumeValue(in, -100.0f, 100.0f);
        r.Flux[s] = ConsumeValue(in, -500.0f, 500.0f);
        r.HeatFlowFlag[s] = in.ConsumeBool();
        r.LengthFlag[s] = in.ConsumeBool();
    }
}

/// A grid of up to kMaxBands × kMaxBands rectangles whose meshes line up.
void AddSection(TempField& ws, FuzzedDataProvider& in) {
    const int columns = in.ConsumeIntegralInRange(1, kMaxBands);
    const int rows = in.ConsumeIntegralInRange(1, kMaxBands);
    Band columnBands[kMaxBands], rowBands[kMaxBands];
    for (int c = 0; c < columns; ++c) columnBands[c] = ConsumeBand(in);
    for (int r = 0; r < rows; ++r) rowBands[r] = ConsumeBand(in);
    const float left = in.ConsumeIntegralInRange(0, 15) == 0 ? ConsumeValue(in, -200.0f, 200.0f)
                                                             : static_cast<float>(in.ConsumeIntegralInRange(-20, 20) * kGridMm);
    float y = static_cast<float>(in.ConsumeIntegralInRange(-20, 20) * kGridMm);
    for (int r = 0; r < rows; ++r) {
        float x = left;
        for (int c = 0; c < columns; ++c) {
            const bool outline[4] = {c == 0, r == 0, c == columns - 1, r == rows - 1};
            AddRectangle(ws, in, x, y, columnBands[c], rowBands[r], outline);
            x += columnBands[c].size;
        }
        y += rowBands[r].size;
    }
}

void Draw(const TempField& ws, FuzzedDataProvider& in) {
    RecordingTextRasterizer text(6, 10);
    Canvas canvas(kCanvasWidth, kCanvasHeight);
    canvas.SetTextRasterizer(&text);
    const std::optional<float> scale =
        in.ConsumeBool() ? std::optional<float>(in.ConsumeFloatingPointInRange(0.05f, 20.0f)) : std::nullopt;
    const ViewGeometry view = PictureView(ws, kCanvasWidth, kCanvasHeight, scale);
    const float low = in.ConsumeBool() ? in.ConsumeFloatingPointInRange(-100.0f, 100.0f) : ws.ScaleLow;
    const float high = in.ConsumeBool() ? in.ConsumeFloatingPointInRange(-100.0f, 100.0f) : ws.ScaleHigh;
    std::vector<float> isotherms(static_cast<std::size_t>(in.ConsumeIntegralInRange(0, 3)));
    for (float& level : isotherms) level = in.ConsumeFloatingPointInRange(-100.0f, 100.0f);
    DrawResultLayers(ws, canvas, view,
                     {.colourMap = true, .isotherms = isotherms, .colourScale = true, .low = low, .high = high});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    auto ws = std::make_unique<TempField>();
    ws->DirectSolve = in.ConsumeBool() ? 1 : 0;
    ws->MaxRepeat = in.ConsumeIntegralInRange(1, kMaxRepeatCap);
    ws->Tolerance = in.ConsumeFloatingPointInRange(1e-9f, 0.01f);
    AddSection(*ws, in);

    ScriptedUiServices ui;
    ViewGeometry view;
    Canvas progress(kCanvasWidth, kCanvasHeight);
    CanvasMonitor shown(progress, ui);
    ResultsMonitor monitor(view, ui, &progress, shown);
    if (!Calculate(*ws, monitor).Computed()) return 0;
    if (ws->Computed != 1) std::abort();
    for (int k = 0; k < ws->COLUMS * ws->ROWS; ++k) {
        if (!std::isfinite(ws->TField1[static_cast<std::size_t>(k)])) std::abort();
    }
    Draw(*ws, in);
    return 0;
}

// The point table of CKorviView: temperatures (and surface heat fluxes) at a grid of world
// points, written in red straight onto the window, one group of lines per grid row. The
// temperatures are the stored field's at the points' pixels or, while the document keeps the
// calculation mesh's result, that mesh's at the points themselves, as korvi-cli points --auto
// gives them; the closing message says which.

#include <cmath>

#include "platform/Format.h"
#include "results/AutoMeshText.h"
#include "results/PointGrid.h"
#include "results/PointTemp.h"
#include "view/CKorviView.h"
#include "view/CPointOutputDlg.h"

namespace korvi {
namespace {

constexpr int kLabelX = 10;
constexpr int kFirstPointX = 100;
constexpr int kColumnStep = 205;
constexpr int kFirstLineY = 10;
constexpr int kLineStep = 18;
constexpr int kPointsPerLine = 4;

/// Beyond this a pixel position lies far outside any section that can be drawn, and the
/// conversion back to the world would no longer be defined.
constexpr float kFarPixel = 1.0e9f;

/// The temperature at the client pixel of a world point, as the live read-out gives it.
float PixelPointTemp(const TempField& ws, const ViewGeometry& view, float x, float y) {
    const float cx = view.WorldToClientX(x);
    const float cy = view.WorldToClientY(y);
    if (!(std::fabs(cx) < kFarPixel && std::fabs(cy) < kFarPixel)) return kNoPointTemp;
    return PointTemp(ws, view, TruncToPixel(cx), TruncToPixel(cy));
}

std::string PointText(const GridPointValue& p) {
    if (p.HeatFlux) {
        return Format("X=%7.1f  T=%6.2f HF=%5.2f", static_cast<double>(p.X), static_cast<double>(p.T),
                      static_cast<double>(*p.HeatFlux));
    }
    return Format("X=%7.1f  T=%5.1f", static_cast<double>(p.X), static_cast<double>(p.T));
}

/// Writes the table; returns the number of points written.
int WriteTable(Canvas& dc, const std::vector<GridRow>& rows) {
    int count = 0;
    int line = -1;
    for (const GridRow& row : rows) {
        ++line;
        int ty = kLineStep * line + kFirstLineY;
        int col = 0;
        const std::string label = Format("Y=%7.1f : ", static_cast<double>(row.Y));
        for (const GridPointValue& p : row.Points) {
            ++count;
            if (col == 0) dc.TextOut(kLabelX, ty, label);
            dc.TextOut(kFirstPointX + kColumnStep * col, ty, PointText(p));
            if (++col == kPointsPerLine) {
                col = 0;
                ++line;
                ty += kLineStep;
            }
        }
    }
    return count;
}

}  // namespace

void CKorviView::OnPointOutput() {
    if (!document_.TrustStoredResult()) return;
    CPointOutputDlg dialog;
    if (ui_.RunModal(dialog) != DialogResult::Ok) return;
    const TempField& ws = document_.Workspace();
    const AutoMeshResult* automatic = document_.AutomaticResult();
    const std::vector<GridRow> rows = EvaluatePointGrid(
        ws.Rects, dialog.Grid(),
        automatic ? CalculationMeshTemperature(ws.Rects, *automatic)
                  : PointTemperature([&](float x, float y) { return PixelPointTemp(ws, geometry_, x, y); }));

    Canvas& dc = window_.BeginDraw();
    dc.SetTextColour(kRed);  // on the default opaque white background
    const int count = WriteTable(dc, rows);
    window_.Flush();
    const std::string mesh = automatic ? AutoMeshSummary(*automatic) : UserMeshLine(ws);
    ui_.MessageBox(Format("共输出了 %d 个点的温度（热流）\n单位：X,Y mm   T C   HF W/(m*m)", count) + "\n" + mesh);
    // The table goes once the message is closed.
    window_.Invalidate(true);
    window_.EndDraw();
}

CommandState CKorviView::OnUpdatePointOutput() const { return {document_.Workspace().Computed == 1, false}; }

}  // namespace korvi

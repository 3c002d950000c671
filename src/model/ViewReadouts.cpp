/*
 * Writes the view geometry into the status bar panes.
 */
#include "model/ViewReadouts.h"

#include "platform/Format.h"

namespace korvi {

void ShowCornerReadout(const ViewGeometry& view, UiServices& ui) {
    // ViewLeft counts pixels of the current scale, so multiplying by Scale gives mm: 101 pixels at
    // 2.5 make 252.5, shown as 252.
    const int x = TruncToPixel(static_cast<float>(view.ViewLeft) * view.Scale);
    const int y = TruncToPixel(static_cast<float>(view.ViewBottom) * view.Scale);
    ui.SetStatusPane(kCornerPane, Format("当前窗口左下角坐标：X=%d Y=%d", x, y));
}

void ClearMouseReadout(UiServices& ui) {
    ui.SetStatusPane(kMouseXPane, "X = ");
    ui.SetStatusPane(kMouseYPane, "Y = ");
}

void ShowScaleReadout(const ViewGeometry& view, UiServices& ui) {
    ui.SetStatusPane(kScalePane, Format("比例：1:%4.1f", static_cast<double>(view.Scale)));
}

}  // namespace korvi

#pragma once

#include <vector>

#include "document/CKorviDoc.h"
#include "model/ViewGeometry.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/headless/ScriptedUiServices.h"
#include "view/CKorviView.h"
#include "view/CPointOutputDlg.h"
#include "view/ScrollViewHost.h"
#include "view/ViewCommandIds.h"

namespace korvi::test {

/// A scroll host that records what the view asks of it.
class RecordingScrollHost : public ScrollViewHost {
public:
    struct Sizes {
        PixelSize total, page, line;
        bool operator==(const Sizes&) const = default;
    };
    struct Scroll {
        ScrollBar bar;
        ScrollCode code;
        int pos;
        bool operator==(const Scroll&) const = default;
    };

    void SetScrollSizes(PixelSize total, PixelSize page, PixelSize line) override {
        sizes.push_back({total, page, line});
    }
    void ScrollToPosition(int x, int y) override { positions.push_back({x, y}); }
    void DefaultScroll(ScrollBar bar, ScrollCode code, int pos) override { scrolls.push_back({bar, code, pos}); }
    bool DoPreparePrinting() override {
        ++preparations;
        return printDialogAnswer;
    }

    std::vector<Sizes> sizes;
    std::vector<PixelPoint> positions;
    std::vector<Scroll> scrolls;
    int preparations = 0;
    bool printDialogAnswer = true;
};

/// Scripted services that also keep every cursor shown, in order.
class CursorRecordingUi : public ScriptedUiServices {
public:
    void SetCursor(CursorShape shape) override {
        cursors.push_back(shape);
        ScriptedUiServices::SetCursor(shape);
    }
    std::vector<CursorShape> cursors;
};

/// A view with everything it talks to, on a headless window of a chosen client size.
struct ViewRig {
    explicit ViewRig(int clientWidth = 800, int clientHeight = 600) : window(clientWidth, clientHeight) {}

    /// What the platform does on a repaint: a fresh drawing state, then OnDraw.
    void Repaint() {
        Canvas& dc = window.BeginDraw();
        view.OnDraw(dc);
        window.EndDraw();
    }

    /// "输出逐点温度" with its dialog answered by these fields; false when the view did not
    /// take the command.
    bool OutputPoints(const char* x0, const char* dx, int nx, const char* y0, const char* dy, int ny) {
        ui.QueueAnswer([=](DialogModel& model) {
            auto& d = dynamic_cast<CPointOutputDlg&>(model);
            d.m_X0 = x0;
            d.m_DX = dx;
            d.m_Nx = nx;
            d.m_Y0 = y0;
            d.m_DY = dy;
            d.m_Ny = ny;
            return DialogResult::Ok;
        });
        return view.OnCommand(ID_POINT_OUTPUT);
    }

    ViewGeometry geometry;
    CursorRecordingUi ui;
    HeadlessWindow window;
    RecordingScrollHost host;
    CKorviDoc doc{geometry, ui};
    CKorviView view{geometry, doc, ui, window, host};
};

}  // namespace korvi::test

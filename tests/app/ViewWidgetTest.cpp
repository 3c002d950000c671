// The view's window: its client area is the core's canvas; repaints run OnDraw on the
// invalidated parts; the scroll bars follow the view's geometry.

#include <QScrollBar>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "document/CommandIds.h"
#include "view/ViewCommandIds.h"
#include <QLabel>
#include "platform/Canvas.h"
#include "view/ViewTool.h"

using namespace korvi;

namespace {

/// A view tool that writes each click it gets into a shared log as "name.Call@x,y".
class ClickLog : public ViewTool {
public:
    ClickLog(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Press(PixelPoint p) override { Record("Press", p); }
    void Release(PixelPoint p) override { Record("Release", p); }
    void DoubleClick(PixelPoint p) override { Record("DoubleClick", p); }
    void RightPress(PixelPoint p) override { Record("RightPress", p); }
    void RightDoubleClick(PixelPoint p) override { Record("RightDoubleClick", p); }

private:
    void Record(const char* call, PixelPoint p) {
        log_.push_back(name_ + "." + call + "@" + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    std::vector<std::string>& log_;
    std::string name_;
};

/// What the window system sends for a double click: press, release, double click, release.
void DoubleClick(QWidget* widget, Qt::MouseButton button, QPoint p) {
    QTest::mousePress(widget, button, {}, p);
    QTest::mouseRelease(widget, button, {}, p);
    QTest::mouseDClick(widget, button, {}, p);
    QTest::mouseRelease(widget, button, {}, p);
}

}  // namespace

class ViewWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void firstRepaintOf800By600StartsAtTheWorldsLowerLeftCorner() {
        test::FrameRig rig;
        KorviViewWidget& w = rig.frame->ViewWidget();
        test::SetClientSize(w, QSize(800, 600));
        test::Repaint(w);
        const CKorviView& view = w.View();
        QCOMPARE(view.TotalWidth, 5000);
        QCOMPARE(view.TotalHeight, 5000);
        QCOMPARE(view.MaxScrollX, 4200);
        QCOMPARE(view.MaxScrollY, 4400);
        QCOMPARE(rig.geometry.ViewLeft, 0);
        QCOMPARE(rig.geometry.ViewTop, 600);
        QCOMPARE(w.Surface().Width(), 800);
        QCOMPARE(w.Surface().Height(), 600);
        // The bars show the same place: the top of the window 4400 pixels below the world's top.
        QCOMPARE(w.horizontalScrollBar()->value(), 0);
        QCOMPARE(w.verticalScrollBar()->value(), 4400);
        QCOMPARE(w.verticalScrollBar()->maximum(), 4400);
    }

    void repaintShowsTheSectionHatched() {
        test::FrameRig rig;
        KorviViewWidget& w = rig.frame->ViewWidget();
        test::SetClientSize(w, QSize(800, 600));
        QVERIFY(rig.document.OnOpenDocument(test::ExamplePath("plain-wall.kvd").toStdString()));
        test::Repaint(w);
        // The plain wall's concrete layer (material 1) from x 20 to 220 mm: its left outline is
        // black at column 20, its hatch is drawn in the material's colour.
        const Canvas& c = w.Surface();
        QCOMPARE(c.Pixel(20, 590), kBlack);
        int hatch = 0;
        for (int x = 21; x < 220; ++x) hatch += c.Pixel(x, 580) == rig.document.State().MaterialColours[1];
        QVERIFY(hatch > 10);
    }

    void invalidatingPartOfTheWindowRepaintsOnlyThatPart() {
        test::FrameRig rig;
        KorviViewWidget& w = rig.frame->ViewWidget();
        test::SetClientSize(w, QSize(400, 300));
        test::Repaint(w);
        Canvas& dc = w.BeginDraw();
        dc.SetPixel(5, 5, kRed);
        dc.SetPixel(200, 200, kRed);
        w.EndDraw();
        test::Repaint(w);
        QCOMPARE(w.Surface().Pixel(5, 5), kRed);  // drawing stays until a repaint covers it
        w.InvalidateRect({0, 0, 100, 100}, true);
        test::Repaint(w);
        QCOMPARE(w.Surface().Pixel(5, 5), kWhite);
        QCOMPARE(w.Surface().Pixel(200, 200), kRed);
        w.Invalidate(true);
        test::Repaint(w);
        QCOMPARE(w.Surface().Pixel(200, 200), kWhite);
    }

    void aRepaintWaitsWhileTheProgramDrawsOnTheWindow() {
        test::FrameRig rig;
        KorviViewWidget& w = rig.frame->ViewWidget();
        test::SetClientSize(w, QSize(400, 300));
        test::Repaint(w);
        w.Invalidate(true);
        Canvas& dc = w.BeginDraw();
        dc.SetPixel(7, 7, kRed);
        w.Flush();  // shows the drawing; the pending repaint must not wipe it
        QCOMPARE(w.Surface().Pixel(7, 7), kRed);
        w.EndDraw();
        test::Repaint(w);
        QCOMPARE(w.Surface().Pixel(7, 7), kWhite);
    }

    void aLineStepOfTheScrollBarMovesViewAndRepaintsTheWindow() {
        test::FrameRig rig;
        KorviViewWidget& w = rig.frame->ViewWidget();
        test::SetClientSize(w, QSize(800, 600));
        test::Repaint(w);
        Canvas& dc = w.BeginDraw();
        dc.SetPixel(100, 100, kRed);
        w.EndDraw();
        w.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(rig.geometry.ViewLeft, 5);
        QCOMPARE(w.View().ScrollX, 5);
        QCOMPARE(w.horizontalScrollBar()->value(), 5);
        test::Repaint(w);
        // What was drawn straight on the window goes with the repaint, as with any other.
        QCOMPARE(w.Surface().Pixel(95, 100), kWhite);
        QCOMPARE(w.Surface().Pixel(100, 100), kWhite);
        QCOMPARE(rig.frame->Pane(0)->text(), QStringLiteral("当前窗口左下角坐标：X=5 Y=0"));
        QCOMPARE(rig.frame->Pane(1)->text(), QStringLiteral("X = "));

        w.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(rig.geometry.ViewTop, 650);
        QCOMPARE(w.verticalScrollBar()->value(), 4350);
    }

    void releasingTheThumbMovesTheViewThere() {
        test::FrameRig rig;
        KorviViewWidget& w = rig.frame->ViewWidget();
        test::SetClientSize(w, QSize(800, 600));
        test::Repaint(w);
        QScrollBar* bar = w.horizontalScrollBar();
        Canvas& dc = w.BeginDraw();
        dc.SetPixel(400, 100, kRed);
        w.EndDraw();
        bar->setSliderDown(true);
        bar->setSliderPosition(300);
        QCOMPARE(rig.geometry.ViewLeft, 0);  // dragging leaves the geometry alone
        QCOMPARE(w.Surface().Pixel(100, 100), kRed);  // while the picture follows the thumb
        bar->setSliderDown(false);
        QCOMPARE(rig.geometry.ViewLeft, 300);
        QCOMPARE(w.View().ScrollX, 300);
    }

    void clicksReachTheViewsToolsAndADoubleClickIsNoSecondPress() {
        test::FrameRig rig;
        KorviViewWidget& w = rig.frame->ViewWidget();
        test::SetClientSize(w, QSize(400, 300));
        std::vector<std::string> log;
        w.View().SetTool(MouseMode::Draw, std::make_unique<ClickLog>(log, "draw"));
        w.View().SetTool(MouseMode::HeatFlowCurve, std::make_unique<ClickLog>(log, "flow"));
        w.View().SetTool(MouseMode::ChangeMaterial, std::make_unique<ClickLog>(log, "material"));
        rig.document.Workspace().ShowHeatFlowCurve = 1;

        DoubleClick(w.viewport(), Qt::LeftButton, QPoint(30, 40));
        QCOMPARE(log, (std::vector<std::string>{"flow.Press@30,40", "flow.DoubleClick@30,40"}));

        // The change-material mode takes the left press before the display modes.
        rig.document.Workspace().ChangeMaterialMode = 1;
        log.clear();
        DoubleClick(w.viewport(), Qt::LeftButton, QPoint(30, 40));
        QCOMPARE(log, (std::vector<std::string>{"material.Press@30,40", "flow.DoubleClick@30,40"}));

        log.clear();
        DoubleClick(w.viewport(), Qt::RightButton, QPoint(50, 60));
        QCOMPARE(log, (std::vector<std::string>{"flow.RightPress@50,60", "material.RightDoubleClick@50,60"}));

        log.clear();
        rig.document.State().EditMode = EditMode::ModeDraw;
        QTest::mouseClick(w.viewport(), Qt::LeftButton, {}, QPoint(70, 80));
        QCOMPARE(log, (std::vector<std::string>{"draw.Press@70,80", "draw.Release@70,80"}));
    }

    void zoomingOutToTenLeavesTheWorldAgainstTheRightEdge() {
        test::FrameRig rig;
        KorviViewWidget& w = rig.frame->ViewWidget();
        test::SetClientSize(w, QSize(800, 600));
        test::Repaint(w);
        rig.geometry.Scale = 9.5f;
        QVERIFY(rig.frame->RunCommand(ID_ZOOM_OUT));
        QCOMPARE(rig.geometry.Scale, 10.0f);
        QVERIFY(rig.geometry.ViewLeft < 0);  // the scroll bar cannot go there: it stays at 0
        QCOMPARE(w.horizontalScrollBar()->value(), 0);
        QVERIFY(!rig.frame->Action(ID_ZOOM_OUT)->isEnabled());
    }
};

QTEST_MAIN(ViewWidgetTest)
#include "ViewWidgetTest.moc"

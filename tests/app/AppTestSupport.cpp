/*
 * Builds a real main window with recorded message boxes and drives it through Qt's event loop,
 * which the waits here keep turning.
 */
#include "AppTestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

#include "document/CommandIds.h"

namespace korvi::test {

QString ExamplePath(const char* name) { return QStringLiteral(KORVI_EXAMPLES_DIR "/") + QString::fromLatin1(name); }

void SetClientSize(KorviViewWidget& view, QSize client) {
    // The scroll bars come and go with the size: a few rounds settle it.
    for (int round = 0; round < 4 && view.viewport()->size() != client; ++round) {
        QWidget* top = view.window();
        // A viewport of 780 x 560 with 800 x 600 wanted makes the window 20 x 40 larger.
        top->resize(top->size() + client - view.viewport()->size());
        QCoreApplication::processEvents();
    }
}

void Repaint(KorviViewWidget& view) { view.viewport()->repaint(); }

bool WaitForCalculation(const CKorviDoc& document) {
    QDeadlineTimer deadline(60000);
    while (document.CalculationRunning() && !deadline.hasExpired()) {
        // The result comes back through the event loop, so blocking here would wait in vain.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return !document.CalculationRunning();
}

bool SolveExample(FrameRig& rig, const char* name) {
    return rig.document.OnOpenDocument(ExamplePath(name).toStdString()) && rig.frame->RunCommand(ID_CALCULATE) &&
           WaitForCalculation(rig.document);
}

FrameRig::FrameRig() {
    ui.SetMessageHook([this](std::string_view text) { messages.emplace_back(text); });
    frame = new CMainFrame(ui, geometry, document);
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
}

// The destructor's body runs before the members go, so the frame is deleted while the ui, geometry
// and document it was given still exist.
FrameRig::~FrameRig() { delete frame; }

}  // namespace korvi::test

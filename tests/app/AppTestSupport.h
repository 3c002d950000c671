#pragma once

#include <QSize>
#include <QString>
#include <string>
#include <vector>

#include "app/CMainFrame.h"
#include "app/QtUiServices.h"
#include "document/CKorviDoc.h"
#include "model/ViewGeometry.h"

namespace korvi::test {

/// A shipped example section.
QString ExamplePath(const char* name);

/// Resizes the window so that the view's client area gets exactly this size, and lets the
/// resize through.
void SetClientSize(KorviViewWidget& view, QSize client);

/// Runs the pending repaint of the view at once.
void Repaint(KorviViewWidget& view);

/// Lets the events through until the document's calculation (on its worker thread) has ended
/// and been handed back; false when it has not within a minute.
bool WaitForCalculation(const CKorviDoc& document);

/// A main window with its document, whose message boxes are recorded instead of shown.
struct FrameRig {
    FrameRig();
    ~FrameRig();

    ViewGeometry geometry;
    QtUiServices ui;
    std::vector<std::string> messages;
    CKorviDoc document{geometry, ui};
    CMainFrame* frame = nullptr;
};

/// Opens a shipped example in the rig's window and calculates it as F5 does, waiting for the
/// result; false when any step fails.
bool SolveExample(FrameRig& rig, const char* name);

}  // namespace korvi::test

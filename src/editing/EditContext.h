#pragma once

#include <functional>

#include "model/ProcessState.h"
#include "model/Section.h"
#include "model/ViewGeometry.h"
#include "platform/UiServices.h"
#include "platform/Window.h"
#include "solver/TempField.h"

namespace korvi {

/// What an editing operation works on and reports to: the section, the editing state, the
/// user interface, the document's modified flag and the view. The document builds one for the
/// commands and clicks that edit the section.
struct EditContext {
    korvi::Section& Section;
    TempField& Workspace;  // whose results an edit drops
    ProcessState& State;
    UiServices& Ui;
    std::function<void()> MarkModified;  // the section changed
    std::function<void()> RepaintAll;    // the whole view is to be repainted
    Window* MarkWindow = nullptr;        // where a rectangle about to be edited is marked
    const ViewGeometry* View = nullptr;  // the geometry that mark is drawn with

    Rect& Table() const { return Section.Rects; }
    void Modified() const {
        if (MarkModified) MarkModified();
    }
    void Repaint() const {
        if (RepaintAll) RepaintAll();
    }
    /// Draws slot i filled in its material's colour with its mesh lines, when there is a
    /// window to draw on: the mark of the rectangle an operation is about to act on.
    void MarkRectangle(int i) const;
};

}  // namespace korvi

#pragma once

#include <functional>

#include "editing/SectionEdit.h"
#include "model/ProcessState.h"
#include "model/Section.h"
#include "model/ViewGeometry.h"
#include "platform/UiServices.h"
#include "platform/Window.h"

namespace korvi {

/// What an editing operation works on and reports to: the section (read here, changed only
/// through an edit begun with Begin), the editing state, the user interface and the view. The
/// document builds one for the commands and clicks that edit the section; an edit's commit
/// applies its reset rule, marks the document modified and repaints.
struct EditContext {
    const korvi::Section& Section;
    ProcessState& State;
    UiServices& Ui;
    std::function<SectionEdit(EditKind)> BeginEdit;  // the document's one edit path
    std::function<void()> RepaintAll;                // the whole view is to be repainted
    Window* MarkWindow = nullptr;                    // where a rectangle about to be edited is marked
    const ViewGeometry* View = nullptr;              // the geometry that mark is drawn with

    const Rect& Table() const { return Section.Rects; }
    SectionEdit Begin(EditKind kind) const { return BeginEdit(kind); }
    void Repaint() const {
        if (RepaintAll) RepaintAll();
    }
    /// Draws slot i filled in its material's colour with its mesh lines, when there is a
    /// window to draw on: the mark of the rectangle an operation is about to act on.
    void MarkRectangle(int i) const;
};

}  // namespace korvi

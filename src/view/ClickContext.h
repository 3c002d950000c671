#pragma once

#include "document/CKorviDoc.h"
#include "editing/EditContext.h"
#include "model/ViewGeometry.h"
#include "platform/Canvas.h"
#include "platform/UiServices.h"
#include "platform/Window.h"
#include "view/MouseCapture.h"
#include "view/PixelGeometry.h"

namespace korvi {

/// What the view's tools act on: the document's section and editing state, the view geometry,
/// the window they draw on straight away, the mouse capture, and the user-interface services
/// that give the capture back around dialogs.
class ClickContext {
public:
    /// All outlive the context.
    ClickContext(CKorviDoc& document, const ViewGeometry& geometry, Window& window, UiServices& ui,
                 MouseCapture& capture)
        : document_(document), geometry_(geometry), window_(window), ui_(ui), capture_(capture) {}

    CKorviDoc& Document() const { return document_; }
    TempField& Workspace() const { return document_.Workspace(); }
    const Rect& Table() const { return document_.Section().Rects; }
    ProcessState& State() const { return document_.State(); }
    const ViewGeometry& Geometry() const { return geometry_; }
    Window& Win() const { return window_; }
    UiServices& Ui() const { return ui_; }
    MouseCapture& Capture() const { return capture_; }

    /// The document's editing context for a click: its dialogs run through Ui(), and the
    /// rectangle about to be edited is marked on this window.
    EditContext Editing() const;

    /// The lowest live slot hit by p, or −1.
    int FirstHit(PixelPoint p) const;

    /// Draws on the window with a fresh drawing state and brings it to the screen afterwards.
    template <typename Draw>
    void DrawNow(Draw draw) const {
        draw(window_.BeginDraw());
        window_.EndDraw();
    }

private:
    CKorviDoc& document_;
    const ViewGeometry& geometry_;
    Window& window_;
    UiServices& ui_;
    MouseCapture& capture_;
};

}  // namespace korvi

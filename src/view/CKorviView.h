#pragma once

#include <memory>
#include <span>

#include "document/CKorviDoc.h"
#include "document/CommandTable.h"
#include "model/ViewGeometry.h"
#include "platform/Canvas.h"
#include "platform/PixelRect.h"
#include "platform/UiServices.h"
#include "platform/Window.h"
#include "view/ClickContext.h"
#include "view/DialogCaptureUi.h"
#include "view/MouseCapture.h"
#include "view/MouseMode.h"
#include "view/PixelGeometry.h"
#include "view/ScrollViewHost.h"
#include "view/ViewTool.h"
#include "view/ViewTools.h"

namespace korvi {

class CKorviView;
/// A command the view handles.
using ViewCommand = CommandRow<CKorviView>;

/// The view of the section: what the window shows of the 5000 × 5000 mm world (it writes the
/// program's view geometry), scrolling and zoom, the repaint, printing and the status-bar
/// read-outs, and the dispatch of mouse messages to the tool of each mode. It holds no widgets:
/// the desktop program forwards its window's events here and gives it a window, a scroll host
/// and the user-interface services to act through.
class CKorviView {
public:
    /// All five outlive the view. The view registers itself to repaint when the document
    /// updates its views, and unregisters on destruction.
    CKorviView(ViewGeometry& geometry, CKorviDoc& document, UiServices& ui, Window& window, ScrollViewHost& host);
    ~CKorviView();
    CKorviView(const CKorviView&) = delete;
    CKorviView& operator=(const CKorviView&) = delete;

    // The view's state, read by its mouse handling and printing. Positions in pixels.
    PixelPoint RubberStart;  // where the rubber band of the draw mode began
    PixelPoint RubberEnd;    // the rubber band's moving corner
    int Dragging = 0;        // 1 while the rubber band is active
    int MaxScrollX = 0;      // TotalWidth − ClientWidth; negative when the world is narrower
    int ScrollX = 0;         // horizontal scroll position; follows ViewLeft
    int MaxScrollY = 0;      // TotalHeight − ClientHeight
    int ScrollY = 0;         // vertical scroll position from the world's top; follows TotalHeight − ViewTop
    int TotalWidth = 0;      // scrollable size at the current scale
    int TotalHeight = 0;
    PixelSize PageStep;      // always (50, 50)
    PixelSize LineStep;      // always (5, 5)
    PixelRect ClientRect;    // the client rectangle as last measured
    int Printing = 0;        // 1 between the start and the end of a print job
    int PageHeight = 0;      // printer page size in device pixels
    int PageWidth = 0;

    /// After a document has been created or opened: drops the display flags of a result the
    /// section does not have, repaints and sets the scroll sizes for the current scale; the
    /// repaint returns to the world's lower-left corner.
    void OnInitialUpdate();

    /// The document changed: the whole window repaints.
    void OnUpdate();

    /// The client area changed size: the next repaint measures it and returns to the world's
    /// lower-left corner at the current scale.
    void OnSize();

    /// Paints the window or, while printing, the page: the rectangles or the colour map, the
    /// isotherms and the colour scale on the screen; the rectangles and isotherms on paper.
    void OnDraw(Canvas& dc);

    /// A scroll-bar event: moves the view's origin, lets the host move bar and content, and
    /// updates the read-outs. pos is the thumb position for ThumbPosition and ThumbTrack.
    void OnHScroll(ScrollCode code, int pos);
    void OnVScroll(ScrollCode code, int pos);

    /// One step along the zoom ladder, keeping the world point at the window centre in view.
    void OnZoomIn();
    void OnZoomOut();
    CommandState OnUpdateZoomIn() const;
    CommandState OnUpdateZoomOut() const;

    /// Asks for a slot number and draws that rectangle with its hatch and mesh over the
    /// screen, then names its corners; a number outside the table is refused in the dialog.
    void OnFindRect();
    CommandState OnUpdateFindRect() const;
    /// Asks for a grid of points and writes their temperatures (and the surface heat flux of
    /// points on a third-kind side) in red onto the window, shows their number, then repaints.
    void OnPointOutput();
    CommandState OnUpdatePointOutput() const;

    /// The commands the view handles (zoom, search and point output), one row each, and
    /// their dispatch by id.
    static std::span<const ViewCommand> Commands();
    bool HasHandler(int id) const;
    bool OnCommand(int id);
    CommandState UpdateCommand(int id) const;

    /// The platform's print dialog; false when the user cancelled it.
    bool OnPreparePrinting();
    /// Before each print job and preview: takes the page size from the printer canvas and
    /// switches the repaint to printing.
    void OnBeginPrinting(const Canvas& dc);
    void OnEndPrinting();

    /// Status pane 1: the world position of the window's lower-left corner.
    void ShowCornerReadout();

    /// Mouse messages at client pixel p. Each goes to the tool of the first mouse mode that is
    /// on, in the message's own order of conditions (edit modes before display modes); with
    /// no tool for that mode nothing happens. A move goes to the read-out first, then to the
    /// rubber band of the draw mode while one is dragged, otherwise to the point temperature.
    /// Before each message the tools of modes gone off are deactivated and those of modes
    /// come on activated.
    void OnMouseMove(PixelPoint p);
    void OnLButtonDown(PixelPoint p);
    void OnLButtonUp(PixelPoint p);
    void OnLButtonDblClk(PixelPoint p);
    void OnRButtonDown(PixelPoint p);
    void OnRButtonDblClk(PixelPoint p);

    /// Installs the tool of a mouse mode in place of the one before it. The view starts with
    /// a tool for every mode.
    void SetTool(MouseMode mode, std::unique_ptr<ViewTool> tool);

    /// Around each command: while it runs, a gesture's mouse capture is given back (the
    /// command may open a dialog); afterwards the tools follow the modes, which the command
    /// may have switched off in the middle of a gesture, and a gesture that goes on takes the
    /// capture again.
    void BeginCommand();
    void EndCommand();

private:
    /// Sets TotalWidth and TotalHeight for the current scale and hands the sizes to the host.
    void SetScrollSizesForScale();
    /// Takes the client rectangle from the window and the scroll limits from it.
    void MeasureClient();
    /// Recomputes the scroll sizes and returns to the world's lower-left corner.
    void RecomputeGeometry();
    /// Makes a new scale current, refits the view around the window centre and repaints.
    void ZoomTo(float scale);
    /// Keeps the window on the world after a zoom, against its right or bottom edge when it
    /// would show beyond them, and puts the scroll positions where the window is.
    void FitToWorld();
    void ApplyHScroll(ScrollCode code, int pos);
    void ApplyVScroll(ScrollCode code, int pos);
    void AfterScroll(ScrollBar bar, ScrollCode code, int pos);

    void DrawScreen(Canvas& dc);
    void DrawPage(Canvas& dc);

    /// Whether a mouse mode is on: its edit mode is the document's, or its display flag is set.
    bool IsOn(MouseMode mode) const;
    /// Installs the tool of every mouse mode.
    void InstallTools();
    /// Brings the tools' activity in line with the modes that are on.
    void FollowModes();
    /// Hands p to handler of the tool of the first mode of order that is on, if it has one.
    void Dispatch(std::span<const MouseMode> order, void (ViewTool::*handler)(PixelPoint), PixelPoint p);
    /// Hands p to handler of the tool of mode, if it has one.
    void Send(MouseMode mode, void (ViewTool::*handler)(PixelPoint), PixelPoint p);

    ViewGeometry& geometry_;
    CKorviDoc& document_;
    UiServices& ui_;
    Window& window_;
    ScrollViewHost& host_;
    MouseCapture capture_{window_};
    DialogCaptureUi clickUi_{ui_, [this] { BeginCommand(); }, [this] { EndCommand(); }};
    ClickContext clicks_{document_, geometry_, window_, clickUi_, capture_};
    ViewTools tools_;  // after what the tools refer to, so they go first
};

}  // namespace korvi

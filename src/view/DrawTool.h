#pragma once

#include "view/ClickContext.h"
#include "view/ViewTool.h"

namespace korvi {

class CKorviView;

/// The draw mode: a rectangle drawn with two clicks. The first release snaps to the corners
/// of the rectangles it lies in, shows the cross cursor and starts the rubber band with the
/// mouse captured; each move redraws the band in the current material's colour (the previous
/// band painted white first, the section drawn over it again); the second release, snapped
/// too, adds the rectangle between the two points when they differ in both x and y (snapped
/// to 10 mm, marked as added, the document modified and the results and displays dropped),
/// and in every case ends the draw mode. When the draw mode ends by any other way while the
/// band is dragged, the gesture ends without adding. The band's state is the view's
/// RubberStart, RubberEnd and Dragging.
class DrawTool : public ViewTool {
public:
    /// Both outlive the tool.
    DrawTool(const ClickContext& context, CKorviView& view) : context_(context), view_(view) {}

    void Deactivate() override;
    void Release(PixelPoint p) override;
    /// A step of the rubber band; the view sends moves here only while the band is dragged.
    void Move(PixelPoint p) override;

private:
    void Start(PixelPoint p);
    void Finish(PixelPoint p);
    /// Adds the rectangle between the band's start and p, or says that the table is full.
    void AddRectangle(PixelPoint p);
    /// Back to no edit mode: the band is over, the capture released, the arrow cursor shown.
    void EndGesture();

    const ClickContext& context_;
    CKorviView& view_;
};

}  // namespace korvi

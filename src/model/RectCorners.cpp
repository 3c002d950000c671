/*
 * Converts a record's world edges to client pixels under two rounding rules: an edge that converts
 * to 10.6 lands on 10 when truncated and on 11 when rounded to nearest.
 */
#include "model/RectCorners.h"

namespace korvi {

RectCorners TruncatedCorners(const RectItem& r, const ViewGeometry& view) {
    return {TruncToPixel(view.WorldToClientX(r.X1)), TruncToPixel(view.WorldToClientX(r.X2)),
            TruncToPixel(view.WorldToClientY(r.Y1)), TruncToPixel(view.WorldToClientY(r.Y2))};
}

RectCorners NearestCorners(const RectItem& r, const ViewGeometry& view) {
    return {NearestPixel(view.WorldToClientX(r.X1)), NearestPixel(view.WorldToClientX(r.X2)),
            NearestPixel(view.WorldToClientY(r.Y1)), NearestPixel(view.WorldToClientY(r.Y2))};
}

}  // namespace korvi

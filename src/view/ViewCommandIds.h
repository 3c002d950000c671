#pragma once

namespace korvi {

/// Command identifiers of the menu items and toolbar buttons the view handles.
enum ViewCommandId : int {
    ID_POINT_OUTPUT = 173,
    ID_ZOOM_IN = 32778,
    ID_ZOOM_OUT = 32779,
    ID_FIND_RECT = 32812,
    ID_ZOOM_ALL = 32901,  // "全图显示", a command of our own
};

}  // namespace korvi

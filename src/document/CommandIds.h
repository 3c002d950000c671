#pragma once

namespace korvi {

/// Command identifiers of the document's menu items and toolbar buttons.
enum CommandId : int {
    ID_DRAW_RECT = 32771,
    ID_MODIFY_RECT = 32773,
    ID_CALCULATE = 32775,
    ID_POINT_TEMP = 32776,
    ID_COLOUR_MAP = 32781,
    ID_BOUNDARY_TEMP_CURVE = 32782,
    ID_COLOUR_SCALE = 32783,
    ID_HEAT_FLOW_CURVE = 32784,
    ID_BOUNDARY_LABELS = 32785,
    ID_SHOW_MESH = 32786,
    ID_ISOTHERMS = 32789,
    ID_END_CONDITION = 32797,
    ID_CHANGE_MATERIAL = 32798,
    ID_PAN = 32799,
    ID_FLIP = 32800,
    ID_ROTATE = 32801,
    ID_SCALE_BOUNDS = 32802,
    ID_MESH_TOTALS = 32804,
    ID_COPY_RECT = 32806,
    ID_HEAT_FLOW_SUMMARY = 32807,
    ID_MOVE_RECT = 32808,
    ID_COPY_ROW = 32810,
    ID_COPY_COLUMN = 32811,
    ID_LINEAR_TRANSMITTANCE = 32813,
    ID_SET_INTERNAL_BOUNDARIES = 32814,
    ID_DEW_POINT = 32815,
    ID_EDIT_REDO = 32900,  // "重做", beside the edit menu's undo
    ID_EDIT_UNDO = 57643,
};

}  // namespace korvi

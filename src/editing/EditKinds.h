#pragma once

namespace korvi {

/// Every kind of change to the section, each one step of the edit history.
enum class EditKind {
    Draw,                // a rectangle drawn with the mouse
    Modify,              // the attribute dialog confirmed (with propagation on the left click)
    Delete,              // the attribute dialog's delete
    Move,                // one rectangle moved
    Copy,                // one rectangle copied
    CopyRow,             // a row of rectangles copied
    CopyColumn,          // a column of rectangles copied
    Pan,                 // the whole section shifted
    Flip,                // the whole section mirrored
    Rotate,              // the whole section turned
    ChangeMaterial,      // a rectangle given a catalogue material by a click
    InternalBoundaries,  // touching sides made internal
    Catalogue,           // the catalogue edited in the material dialog
};

/// What a change of the section drops of the workspace's result and displays.
enum class ResetRule {
    /// Nothing: the catalogue is not read by the calculation (rectangles keep their own values).
    None,
    /// The result moves with the section: its mesh lines are rebuilt from the new table. A
    /// table whose mesh cannot be built drops the result as Result does.
    MeshFollows,
    /// Computed and the result's displays: colour map, colour scale, both curve modes, point
    /// temperature and isotherms. The mesh display and the boundary labels stay.
    Result,
    /// As Result, and the boundary labels and the mesh display too.
    ResultAndSectionDisplays,
};

/// The one table of the kinds of edit: the name the history shows for it and its reset rule.
struct EditKindRow {
    EditKind Kind;
    const char* Label;
    ResetRule Reset;
};

/// The row of a kind.
const EditKindRow& EditKindRowOf(EditKind kind);

}  // namespace korvi

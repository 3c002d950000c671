#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/SectionImage.h"
#include "solver/TempField.h"

namespace korvi {

/// Which rectangle table the workspace's result was calculated from, so that an undo or redo
/// that brings the section back to exactly that table shows the result again, its colour map
/// and scale as they were when an edit dropped it. A calculation is not an edit: it has
/// no step in the history, but it makes the result that later steps may return to.
class SolvedTable {
public:
    /// After a calculation ran or a file was read: the workspace's result, when it holds one,
    /// belongs to its table; a failed run may have overwritten the old one's mesh and field.
    void Calculated(const TempField& workspace);
    /// The result followed the section to a new table (a pan rebuilt its mesh lines), or, when
    /// the workspace holds none, the old result's mesh is gone.
    void Followed(const TempField& workspace) { Calculated(workspace); }
    /// Before an edit drops a current result: the pictures to show it with again.
    void Dropping(const TempField& workspace);
    /// When the workspace's table is the one solved and its result is dropped: the result is
    /// current again and shown as it was. Returns whether it was.
    bool ShowAgainIfSolved(TempField& workspace) const;

private:
    std::optional<TableImage> table_;
    std::array<std::int32_t, 2> displays_{};  // colour map, colour scale
};

}  // namespace korvi

#include "document/SolvedTable.h"

namespace korvi {
namespace {

/// The pictures of a result that come back with it. The click modes of the result (curves,
/// isotherms, point temperature) stay off: they exclude the boundary labels, which may have
/// been switched on since.
constexpr std::int32_t TempField::*kResultDisplays[] = {&TempField::ShowColourMap, &TempField::ShowColourScale};

}  // namespace

void SolvedTable::Calculated(const TempField& workspace) {
    if (workspace.Computed == 1) {
        table_ = TableImage::Of(workspace.Rects);
    } else {
        table_.reset();
    }
}

void SolvedTable::Dropping(const TempField& workspace) {
    if (workspace.Computed != 1) return;
    for (std::size_t k = 0; k < displays_.size(); ++k) displays_[k] = workspace.*kResultDisplays[k];
}

bool SolvedTable::ShowAgainIfSolved(TempField& workspace) const {
    if (workspace.Computed == 1 || !table_ || !(TableImage::Of(workspace.Rects) == *table_)) return false;
    workspace.Computed = 1;
    for (std::size_t k = 0; k < displays_.size(); ++k) workspace.*kResultDisplays[k] = displays_[k];
    return true;
}

}  // namespace korvi

/*
 * Holds an image of the section from the start of an edit, which Commit compares and hands to the
 * history and Revert writes back. The history's editOpen_ flag stays raised in between.
 */
#include "editing/SectionEdit.h"

#include <cassert>
#include <utility>

namespace korvi {

SectionEdit::SectionEdit(EditHistory& history, EditKind kind, Committed committed)
    : history_(&history),
      kind_(kind),
      before_(SectionImage::Of(history.Current())),
      beforeId_(history.CurrentId()),
      committed_(std::move(committed)) {
    assert(!history.editOpen_);
    history.editOpen_ = true;
}

SectionEdit::SectionEdit(SectionEdit&& other) noexcept
    : history_(other.history_),
      kind_(other.kind_),
      before_(std::move(other.before_)),
      beforeId_(other.beforeId_),
      committed_(std::move(other.committed_)),
      open_(other.open_) {
    // Only the new owner may finish the edit, so the moved-from destructor must not revert.
    other.open_ = false;
}

SectionEdit::~SectionEdit() {
    if (open_) Revert();
}

bool SectionEdit::Commit() {
    assert(open_);
    open_ = false;
    // Lowered before the callback runs, so that the callback may begin an edit itself.
    history_->editOpen_ = false;
    if (SectionImage::Of(history_->Current()) == before_) return false;
    history_->Record(kind_, std::move(before_), beforeId_);
    if (committed_) committed_(kind_);
    return true;
}

void SectionEdit::Revert() {
    assert(open_);
    open_ = false;
    history_->editOpen_ = false;
    before_.RestoreInto(*history_->section_);
}

}  // namespace korvi

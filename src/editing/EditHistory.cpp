/*
 * Holds the section as one live object and each step as an image of the section on the step's far
 * side. Undo and Redo take a step from one stack, let Cross swap it with the live section, and
 * push the turned step onto the other stack. Record adds a committed change and drops the redo
 * steps, which no longer follow from the current state.
 */
#include "editing/EditHistory.h"

#include <cassert>
#include <utility>

namespace korvi {

EditHistory::EditHistory() : section_(std::make_unique<Section>()) {}

void EditHistory::Reset(const Section& section) {
    assert(!editOpen_);
    *section_ = section;
    Forget();
}

void EditHistory::Forget() {
    undo_.clear();
    redo_.clear();
    id_ = ++lastId_;
}

std::optional<EditKind> EditHistory::UndoKind() const {
    if (undo_.empty()) return std::nullopt;
    return undo_.back().Kind;
}

std::optional<EditKind> EditHistory::RedoKind() const {
    if (redo_.empty()) return std::nullopt;
    return redo_.back().Kind;
}

EditHistory::Step EditHistory::Cross(Step step) {
    // The image of the present state must be taken before RestoreInto overwrites the section, or
    // the way back is lost.
    Step back{step.Kind, SectionImage::Of(*section_), id_};
    step.Other.RestoreInto(*section_);
    id_ = step.OtherId;
    return back;
}

EditKind EditHistory::Undo() {
    assert(!undo_.empty() && !editOpen_);
    Step step = std::move(undo_.back());
    undo_.pop_back();
    redo_.push_back(Cross(std::move(step)));
    return redo_.back().Kind;
}

EditKind EditHistory::Redo() {
    assert(!redo_.empty() && !editOpen_);
    Step step = std::move(redo_.back());
    redo_.pop_back();
    undo_.push_back(Cross(std::move(step)));
    return undo_.back().Kind;
}

void EditHistory::Record(EditKind kind, SectionImage before, StateId beforeId) {
    redo_.clear();
    undo_.push_back({kind, std::move(before), beforeId});
    // The 101st step pushes out the oldest one, so undo then ends at the state after that step.
    if (undo_.size() > kMaxSteps) undo_.pop_front();
    // Taken from lastId_, not from id_: after states 1, 2, 3 and one undo, id_ is 2 and the next
    // edit gets 4, so it cannot pass for the dropped state 3.
    id_ = ++lastId_;
}

std::size_t EditHistory::HistoryBytes() const {
    std::size_t bytes = 0;
    for (const auto* steps : {&undo_, &redo_})
        for (const Step& s : *steps) bytes += s.Other.Bytes();
    return bytes;
}

}  // namespace korvi

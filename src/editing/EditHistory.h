#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "editing/EditKinds.h"
#include "model/Section.h"
#include "model/SectionImage.h"

namespace korvi {

class SectionEdit;

/// The section a document edits, with the history of its edits for undo and redo. The section
/// is read through Current() and changed only through a SectionEdit, which records each
/// committed change as one step. Each state of the section has an id, so that the document can
/// tell whether it is back at the state it saved.
class EditHistory {
public:
    /// Steps kept for undo; older ones are forgotten (each holds one image of the section).
    static constexpr std::size_t kMaxSteps = 100;
    using StateId = std::uint64_t;

    EditHistory();

    const Section& Current() const { return *section_; }
    StateId CurrentId() const { return id_; }

    /// Makes section the current one with no history before or after it (opening a file).
    void Reset(const Section& section);
    /// Forgets the history and keeps the section (a new document).
    void Forget();

    /// The kind of the step Undo and Redo would take, or none.
    std::optional<EditKind> UndoKind() const;
    std::optional<EditKind> RedoKind() const;
    /// Takes the section back to the state before the last step (or forward again to the
    /// state after the step last undone) and returns the step's kind. Only when there is one.
    EditKind Undo();
    EditKind Redo();

    /// Memory the kept steps hold, in bytes.
    std::size_t HistoryBytes() const;

private:
    friend class SectionEdit;

    struct Step {
        EditKind Kind;
        SectionImage Other;  // the section on the other side of the step
        StateId OtherId;
    };

    /// Records a committed change: the section was `before` (state beforeId) and is now current.
    void Record(EditKind kind, SectionImage before, StateId beforeId);
    /// Swaps the current section with the step's other side and returns the step turned round.
    Step Cross(Step step);

    std::unique_ptr<Section> section_;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
    StateId id_ = 0;
    StateId lastId_ = 0;
    bool editOpen_ = false;
};

}  // namespace korvi

#pragma once

#include <functional>

#include "editing/EditHistory.h"

namespace korvi {

/// One change of a history's section: begun with its kind, made through Section(), then
/// committed or reverted. Committing records the change as one step of the history and tells
/// the owner (who applies the kind's reset rule, marks the document and repaints); a change
/// that left the section byte for byte as it was is no edit and records nothing. An edit left
/// open when it goes out of scope is reverted. One edit is open at a time.
class SectionEdit {
public:
    using Committed = std::function<void(EditKind)>;

    SectionEdit(EditHistory& history, EditKind kind, Committed committed);
    SectionEdit(const SectionEdit&) = delete;
    SectionEdit& operator=(const SectionEdit&) = delete;
    SectionEdit(SectionEdit&& other) noexcept;
    SectionEdit& operator=(SectionEdit&&) = delete;
    ~SectionEdit();

    /// The section being changed.
    korvi::Section& Section() { return *history_->section_; }
    EditKind Kind() const { return kind_; }
    /// Names the change by what it turned out to be (an attribute dialog that deleted).
    void SetKind(EditKind kind) { kind_ = kind; }

    /// Records the change; returns whether the section changed.
    bool Commit();
    /// Puts the section back as it was when the edit began.
    void Revert();

private:
    EditHistory* history_;
    EditKind kind_;
    SectionImage before_;
    EditHistory::StateId beforeId_;
    Committed committed_;
    bool open_ = true;
};

}  // namespace korvi

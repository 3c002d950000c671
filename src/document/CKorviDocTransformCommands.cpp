// The document's commands that pan, flip and rotate the whole section, and the editing
// context the click operations of the view work through.

#include "document/CKorviDoc.h"
#include "editing/SectionTransforms.h"

namespace korvi {

EditContext CKorviDoc::Editing() {
    return EditContext{history_.Current(), state_, ui_, [this](EditKind kind) { return BeginEdit(kind); },
                       [this] { UpdateAllViews(); }, window_, &view_};
}

void CKorviDoc::OnPan() { PanByDialog(Editing()); }

void CKorviDoc::OnFlip() { FlipByDialog(Editing()); }

void CKorviDoc::OnRotate() { RotateAndReset(Editing()); }

}  // namespace korvi

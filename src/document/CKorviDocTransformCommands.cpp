// The document's commands that pan, flip and rotate the whole section, and the editing
// context the click operations of the view work through.

#include "document/CKorviDoc.h"
#include "editing/SectionTransforms.h"

namespace korvi {

EditContext CKorviDoc::Editing() {
    return EditContext{*section_, *workspace_, state_, ui_, [this] { SectionEdited(); }, [this] { UpdateAllViews(); },
                       window_, &view_};
}

void CKorviDoc::OnPan() { PanByDialog(Editing()); }

void CKorviDoc::OnFlip() { FlipByDialog(Editing()); }

void CKorviDoc::OnRotate() { RotateAndReset(Editing()); }

}  // namespace korvi

#pragma once

#include "document/CKorviDoc.h"

namespace korvi::test {

/// Makes the rectangles the test builders put into the document's workspace the document's
/// section, as a file read does (no history, unmodified); the workspace keeps its copy.
inline void AdoptWorkspaceTable(CKorviDoc& doc) {
    doc.ReplaceSection(Section{doc.Workspace().Rects, doc.Section().Catalogue});
}

/// Gives the document a section with this table and its catalogue, as AdoptWorkspaceTable.
inline void ReplaceTable(CKorviDoc& doc, const Rect& table) {
    doc.Workspace().Rects = table;
    AdoptWorkspaceTable(doc);
}

/// Changes the document's section in one edit of the given kind, through the edit path.
template <typename Change>
void EditSection(CKorviDoc& doc, EditKind kind, Change change) {
    SectionEdit edit = doc.BeginEdit(kind);
    change(edit.Section());
    edit.Commit();
}

}  // namespace korvi::test

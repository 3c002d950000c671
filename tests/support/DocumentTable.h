#pragma once

#include "document/CKorviDoc.h"

namespace korvi::test {

/// Makes the rectangles the test builders put into the document's workspace the document's
/// section, as if they had been drawn; the workspace keeps its copy.
inline void AdoptWorkspaceTable(CKorviDoc& doc) { doc.Section().Rects = doc.Workspace().Rects; }

}  // namespace korvi::test

// The commands CKorviView handles, one row each, and their dispatch.

#include "view/CKorviView.h"
#include "view/ViewCommandIds.h"

namespace korvi {

// The table is static, so the returned span stays valid after the call. HasHandler, OnCommand and
// UpdateCommand all search this one table, so a new row makes a command known to each of them.
std::span<const ViewCommand> CKorviView::Commands() {
    static const ViewCommand commands[] = {
        {ID_ZOOM_IN, &CKorviView::OnZoomIn, &CKorviView::OnUpdateZoomIn},
        {ID_ZOOM_OUT, &CKorviView::OnZoomOut, &CKorviView::OnUpdateZoomOut},
        {ID_ZOOM_ALL, &CKorviView::OnZoomAll, &CKorviView::OnUpdateZoomAll},
        {ID_FIND_RECT, &CKorviView::OnFindRect, &CKorviView::OnUpdateFindRect},
        {ID_POINT_OUTPUT, &CKorviView::OnPointOutput, &CKorviView::OnUpdatePointOutput},
    };
    return commands;
}

// An id without a row gives a null pointer, hence false.
bool CKorviView::HasHandler(int id) const { return FindCommand(Commands(), id) != nullptr; }

bool CKorviView::OnCommand(int id) { return RunCommand(Commands(), *this, id); }

CommandState CKorviView::UpdateCommand(int id) const { return StateOfCommand(Commands(), *this, id); }

}  // namespace korvi

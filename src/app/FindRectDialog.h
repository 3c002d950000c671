#pragma once

#include "app/ModelDialog.h"
#include "view/CFindRectDlg.h"

namespace korvi {

/// Dialog 172: the number of the rectangle to find.
class FindRectDialog : public ModelDialog {
public:
    FindRectDialog(CFindRectDlg& model, UiServices& ui, QWidget* parent);
};

}  // namespace korvi

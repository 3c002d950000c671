#pragma once

#include "app/ModelDialog.h"
#include "editing/CMoveDlg.h"

namespace korvi {

/// Dialog 169: the shift of one rectangle in x and y, mm.
class MoveDialog : public ModelDialog {
public:
    MoveDialog(CMoveDlg& model, UiServices& ui, QWidget* parent);
};

}  // namespace korvi

#pragma once

#include "app/ModelDialog.h"
#include "editing/CPanDlg.h"

namespace korvi {

/// Dialog 148: the shift of the whole section, whole millimetres across and up.
class PanDialog : public ModelDialog {
public:
    PanDialog(CPanDlg& model, UiServices& ui, QWidget* parent);
};

}  // namespace korvi

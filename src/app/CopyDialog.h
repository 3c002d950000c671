#pragma once

#include "app/ModelDialog.h"
#include "editing/CopyDirectionDlg.h"

namespace korvi {

/// Dialogs 167, 170 and 171: the radio group of a copy's directions, as the model lists them.
class CopyDialog : public ModelDialog {
public:
    CopyDialog(CopyDirectionDlg& model, UiServices& ui, QWidget* parent);
};

}  // namespace korvi

#pragma once

#include "app/ModelDialog.h"
#include "editing/CMaterialDlg.h"

namespace korvi {

/// Dialog 144: the seven catalogue entries, one row each with its radio button and icon, name,
/// conductivity and density. The icons are the materials' fixed colours and hatches.
class MaterialDialog : public ModelDialog {
public:
    MaterialDialog(CMaterialDlg& model, UiServices& ui, QWidget* parent);
};

}  // namespace korvi

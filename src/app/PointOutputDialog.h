#pragma once

#include "app/ModelDialog.h"
#include "view/CPointOutputDlg.h"

namespace korvi {

/// Dialog 173: the grid of the point table. A count typed below 1 turns into 1 at once.
class PointOutputDialog : public ModelDialog {
public:
    PointOutputDialog(CPointOutputDlg& model, UiServices& ui, QWidget* parent);
};

}  // namespace korvi

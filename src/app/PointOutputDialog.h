#pragma once

#include "app/ModelDialog.h"
#include "view/CPointOutputDlg.h"

class QLineEdit;

namespace korvi {

/// Dialog 173: the grid of the point table. A count typed below 1 turns into 1 at once.
class PointOutputDialog : public ModelDialog {
public:
    PointOutputDialog(CPointOutputDlg& model, UiServices& ui, QWidget* parent);

private:
    /// Nx or Ny was edited: reads both counts and shows them again as the model corrects them.
    void OnCountEdited();

    CPointOutputDlg& model_;
    QLineEdit* nx_;
    QLineEdit* ny_;
};

}  // namespace korvi

#pragma once

#include "app/ModelDialog.h"
#include "results/CDewPointDlg.h"

namespace korvi {

/// Dialog 175: the outdoor air and pressure for information, the indoor temperature and
/// humidity to type, and the indoor dew point, recalculated while either is typed.
class DewPointDialog : public ModelDialog {
public:
    DewPointDialog(CDewPointDlg& model, UiServices& ui, QWidget* parent);
};

}  // namespace korvi

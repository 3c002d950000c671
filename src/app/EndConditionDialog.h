#pragma once

#include "app/ModelDialog.h"
#include "solver/CEndConditionDlg.h"

namespace korvi {

/// Dialog 147: the largest heat-flux residual allowed, the iteration cap and whether the node
/// equations are solved directly first.
class EndConditionDialog : public ModelDialog {
public:
    EndConditionDialog(CEndConditionDlg& model, UiServices& ui, QWidget* parent);
};

}  // namespace korvi

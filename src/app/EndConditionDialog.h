#pragma once

#include "app/ModelDialog.h"
#include "solver/CEndConditionDlg.h"

class QFormLayout;

namespace korvi {

/// Dialog 147: the largest heat-flux residual allowed and the iteration cap.
class EndConditionDialog : public ModelDialog {
public:
    EndConditionDialog(CEndConditionDlg& model, UiServices& ui, QWidget* parent);

protected:
    /// The rows of the dialog, label beside control; more options go below the two numbers.
    QFormLayout* Form() const { return form_; }

private:
    QFormLayout* form_;
};

}  // namespace korvi

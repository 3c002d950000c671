#pragma once

#include "app/ModelDialog.h"
#include "results/CScaleBoundsDlg.h"

namespace korvi {

/// Dialog 150: the bounds of the colour scale, with the section's highest and lowest side
/// temperature for information.
class ScaleBoundsDialog : public ModelDialog {
public:
    ScaleBoundsDialog(CScaleBoundsDlg& model, UiServices& ui, QWidget* parent);
};

}  // namespace korvi

#pragma once

#include "app/ModelDialog.h"
#include "editing/CFlipDlg.h"

namespace korvi {

/// Dialog 149: the two mirrors of the section.
class FlipDialog : public ModelDialog {
public:
    FlipDialog(CFlipDlg& model, UiServices& ui, QWidget* parent);
};

}  // namespace korvi

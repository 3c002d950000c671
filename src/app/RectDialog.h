#pragma once


#include "app/ModelDialog.h"
#include "editing/CRectDlg.h"

class QListWidget;
class QLineEdit;

namespace korvi {

/// Dialog 145, the attributes of one rectangle: number and mesh with their cell sizes, the
/// material fields and the catalogue list, the four coordinates with their step buttons and the
/// size, the boundary-condition rows with the check boxes of the linear transmittance, and the
/// buttons modify, leave unchanged and delete. Edits of a coordinate, a size or a mesh count
/// recalculate the fields that depend on it while the user types.
class RectDialog : public ModelDialog {
public:
    RectDialog(CRectDlg& model, UiServices& ui, QWidget* parent);

protected:
    /// The controls show the members now: the recalculation becomes active.
    void showEvent(QShowEvent* event) override;

private:
    void Step(CRectDlg::Edge edge, int direction);
    void ChooseMaterial(int row);
    void Delete();

    void ShowX();  // X1, X2, width and dx from the model
    void ShowY();

    CRectDlg& model_;
    QLineEdit *nx_, *ny_, *dx_, *dy_, *x1_, *x2_, *y1_, *y2_, *width_, *height_;
    QLineEdit *name_, *conductivity_, *density_;
    QListWidget* materials_;
};

}  // namespace korvi

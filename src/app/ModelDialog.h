#pragma once

#include <QDialog>

#include "app/FieldBindings.h"
#include "platform/DialogModel.h"
#include "platform/UiServices.h"

class QDialogButtonBox;
class QGridLayout;
class QLineEdit;

namespace korvi {

/// A Qt dialog for one dialog model. Subclasses lay out the controls and bind them to the
/// model's members; OK reads the controls back, then the model's validation decides (a failure
/// shows its message and keeps the dialog open) and OnOK runs; Cancel runs OnCancel.
class ModelDialog : public QDialog {
public:
    ModelDialog(DialogModel& model, UiServices& ui, QWidget* parent);

    /// Fills the controls from the model's members.
    void ShowMembers() { bindings_.Load(); }

    /// Shows the members, runs the dialog modally and reports the button that closed it.
    DialogResult Run();

    /// The OK path: store, validate, OnOK, close. Stays open when a check fails.
    void accept() override;
    /// The Cancel path: OnCancel, close.
    void reject() override;

protected:
    FieldBindings& Bindings() { return bindings_; }
    /// The OK and Cancel buttons with the dialog's own captions.
    QDialogButtonBox* MakeButtons(const char* ok, const char* cancel);
    /// A line edit of the dialog named after its control id (tests and bindings find it by that
    /// name), of a fixed width in pixels unless width is 0.
    QLineEdit* NewEdit(int id, int width = 0, bool readOnly = false);
    /// Fills line `line` of a form grid: the label, a line edit named after its control id, and
    /// the unit. Returns the edit, for the caller to bind.
    QLineEdit* AddUnitRow(QGridLayout& grid, int line, int id, const char* label, const char* unit, bool readOnly);

private:
    DialogModel& model_;
    UiServices& ui_;
    FieldBindings bindings_;
};

}  // namespace korvi

/*
 * Carries a model's members through a modal dialog. Run loads the controls and waits in exec; the
 * buttons lead to accept or reject, which call the model before Qt closes the window. A subclass
 * must have bound its controls before Run, because loading and storing both go through the
 * bindings.
 */
#include "app/ModelDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace korvi {

ModelDialog::ModelDialog(DialogModel& model, UiServices& ui, QWidget* parent)
    : QDialog(parent), model_(model), ui_(ui) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

DialogResult ModelDialog::Run() {
    ShowMembers();
    return exec() == QDialog::Accepted ? DialogResult::Ok : DialogResult::Cancel;
}

// Store comes first so that Validate sees what the user typed. An empty text means success; any
// other is shown, and the early return skips OnOK and the closing.
void ModelDialog::accept() {
    std::string problem = bindings_.Store();
    if (problem.empty()) problem = model_.Validate();
    if (!problem.empty()) {
        ui_.MessageBox(problem);
        return;
    }
    model_.OnOK();
    QDialog::accept();
}

// Esc and the window's close button arrive here too, so OnCancel also runs for them.
void ModelDialog::reject() {
    model_.OnCancel();
    QDialog::reject();
}

QDialogButtonBox* ModelDialog::MakeButtons(const char* ok, const char* cancel) {
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QString::fromUtf8(ok), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QString::fromUtf8(cancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &ModelDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ModelDialog::reject);
    return buttons;
}

QLineEdit* ModelDialog::NewEdit(int id, int width, bool readOnly) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::number(id));
    if (width > 0) edit->setFixedWidth(width);
    edit->setReadOnly(readOnly);
    return edit;
}

QLineEdit* ModelDialog::AddUnitRow(QGridLayout& grid, int line, int id, const char* label, const char* unit,
                                   bool readOnly) {
    QLineEdit* edit = NewEdit(id, 0, readOnly);
    grid.addWidget(new QLabel(QString::fromUtf8(label)), line, 0);
    grid.addWidget(edit, line, 1);
    grid.addWidget(new QLabel(QString::fromUtf8(unit)), line, 2);
    return edit;
}

}  // namespace korvi

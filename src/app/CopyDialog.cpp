/*
 * Builds one radio button for each choice the model lists and binds the group to the model's
 * direction.
 */
#include "app/CopyDialog.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace korvi {

CopyDialog::CopyDialog(CopyDirectionDlg& model, UiServices& ui, QWidget* parent) : ModelDialog(model, ui, parent) {
    setWindowTitle(QString::fromUtf8(model.Caption()));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QButtonGroup(this);
    int code = 0;
    for (const CopyDirectionDlg::Choice& choice : model.Choices()) {
        auto* button = new QRadioButton(QString::fromUtf8(choice.label), this);
        button->setObjectName(QString::number(choice.controlId));
        // The group id is the choice's position, 0 for the first, and it is this number, not the
        // control id, that the Radio binding reads from and writes to m_Direction.
        group->addButton(button, code++);
        layout->addWidget(button);
    }
    Bindings().Radio(group, model.m_Direction);
    layout->addWidget(MakeButtons(CopyDirectionDlg::kOkText, CopyDirectionDlg::kCancelText));
}

}  // namespace korvi

/*
 * Lays out two edits for the shift in x and y and binds them to the model as floats, so fractions
 * can be entered. The base class loads them before showing and reads them back on OK.
 */
#include "app/MoveDialog.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace korvi {

MoveDialog::MoveDialog(CMoveDlg& model, UiServices& ui, QWidget* parent) : ModelDialog(model, ui, parent) {
    setWindowTitle(QString::fromUtf8(CMoveDlg::kCaption));
    QLineEdit* x = NewEdit(CMoveDlg::kXId);
    QLineEdit* y = NewEdit(CMoveDlg::kYId);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("X方向移动"), x);
    form->addRow(QStringLiteral("Y方向移动"), y);
    Bindings().Float(x, model.m_X);
    Bindings().Float(y, model.m_Y);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(MakeButtons("确认", "取消"));
}

}  // namespace korvi

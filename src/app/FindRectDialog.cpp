/*
 * Builds a one-field dialog whose edit is bound to the model as text, so the typed number is not
 * checked as numeric by the binding.
 */
#include "app/FindRectDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace korvi {

FindRectDialog::FindRectDialog(CFindRectDlg& model, UiServices& ui, QWidget* parent) : ModelDialog(model, ui, parent) {
    setWindowTitle(QString::fromUtf8(CFindRectDlg::kCaption));
    QLineEdit* number = NewEdit(CFindRectDlg::kNumberId);
    Bindings().Text(number, model.m_Number);
    auto* row = new QHBoxLayout;
    // Created without a parent; the dialog adopts it when the row joins its layout.
    row->addWidget(new QLabel(QString::fromUtf8(CFindRectDlg::kNumberLabel)));
    row->addWidget(number);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(MakeButtons("确定", "取消"));
}

}  // namespace korvi

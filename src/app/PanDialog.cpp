/*
 * Lays out two edits for the horizontal and vertical shift and binds them to the model as
 * integers, unlike the float shift of a single rectangle. The base class loads them and reads them
 * back on OK.
 */
#include "app/PanDialog.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace korvi {

PanDialog::PanDialog(CPanDlg& model, UiServices& ui, QWidget* parent) : ModelDialog(model, ui, parent) {
    setWindowTitle(QString::fromUtf8(CPanDlg::kCaption));
    QLineEdit* x = NewEdit(CPanDlg::kXId);
    QLineEdit* y = NewEdit(CPanDlg::kYId);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("水平移动："), x);
    form->addRow(QStringLiteral("垂直移动："), y);
    Bindings().Int(x, model.m_X);
    Bindings().Int(y, model.m_Y);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(MakeButtons("确定", "取消"));
}

}  // namespace korvi

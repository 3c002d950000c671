/*
 * Builds a dialog of two independent check boxes, each bound to its own bool in the model, so
 * neither, one or both flips can be chosen.
 */
#include "app/FlipDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace korvi {

FlipDialog::FlipDialog(CFlipDlg& model, UiServices& ui, QWidget* parent) : ModelDialog(model, ui, parent) {
    setWindowTitle(QString::fromUtf8(CFlipDlg::kCaption));
    auto* horizontal = new QCheckBox(QStringLiteral("水平翻转"), this);
    horizontal->setObjectName(QString::number(CFlipDlg::kHorizontalId));
    auto* vertical = new QCheckBox(QStringLiteral("垂直翻转"), this);
    vertical->setObjectName(QString::number(CFlipDlg::kVerticalId));
    // The binding takes the member by reference, so the model must outlive the dialog.
    Bindings().Check(horizontal, model.m_Horizontal);
    Bindings().Check(vertical, model.m_Vertical);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(horizontal);
    layout->addWidget(vertical);
    layout->addWidget(MakeButtons("确定", "取消"));
}

}  // namespace korvi

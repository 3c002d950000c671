/*
 * Builds the form for the solver's end conditions and binds its edits and check boxes to the
 * model. The constructor only creates, binds and arranges the controls; the values move later,
 * when the bindings are loaded or stored.
 */
#include "app/EndConditionDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace korvi {
namespace {

/// An edit with the unit after it.
QWidget* WithUnit(QLineEdit* edit, const char* unit) {
    // Created without a parent; the form layout it is added to hands it to the dialog, which then
    // deletes it.
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    // Without this the layout's default margins would indent the edit and make its row taller.
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(edit);
    // A null unit leaves the edit alone in its box, as for the iteration cap.
    if (unit) row->addWidget(new QLabel(QString::fromUtf8(unit)));
    return box;
}

}  // namespace

EndConditionDialog::EndConditionDialog(CEndConditionDlg& model, UiServices& ui, QWidget* parent)
    : ModelDialog(model, ui, parent) {
    setWindowTitle(QString::fromUtf8(CEndConditionDlg::kCaption));
    QLineEdit* tolerance = NewEdit(CEndConditionDlg::kToleranceId);
    QLineEdit* maxRepeat = NewEdit(CEndConditionDlg::kMaxRepeatId);
    // The two numbers, label beside control; the check box goes below them.
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("热流允许最大残差"), WithUnit(tolerance, "W/(m*m)"));
    form->addRow(QStringLiteral("最大迭代次数"), WithUnit(maxRepeat, nullptr));
    auto* directSolve = new QCheckBox(QString::fromUtf8(CEndConditionDlg::kDirectSolveCaption), this);
    directSolve->setObjectName(QString::number(CEndConditionDlg::kDirectSolveId));
    // Store goes through the bindings in the order they are made here and stops at the first
    // number it refuses. A bad iteration cap is therefore reported before a bad mesh target, and
    // the tolerance has by then already been written to the model.
    Bindings().Float(tolerance, model.m_Tolerance);
    Bindings().Int(maxRepeat, model.m_MaxRepeat);
    Bindings().Check(directSolve, model.m_DirectSolve);
    // Beside it the automatic mesh, with the estimated error of the heat flow it aims at.
    auto* autoMesh = new QCheckBox(QString::fromUtf8(CEndConditionDlg::kAutoMeshCaption), this);
    autoMesh->setObjectName(QString::number(CEndConditionDlg::kAutoMeshId));
    QLineEdit* autoTarget = NewEdit(CEndConditionDlg::kAutoMeshTargetId);
    Bindings().Check(autoMesh, model.m_AutoMesh);
    // The target is bound whether or not the automatic mesh is ticked, so its text has to be a
    // valid number in both cases.
    Bindings().Float(autoTarget, model.m_AutoMeshTarget);
    auto* solveRow = new QHBoxLayout;
    solveRow->addWidget(directSolve);
    solveRow->addWidget(autoMesh);
    solveRow->addWidget(new QLabel(QStringLiteral("热流误差")));
    solveRow->addWidget(autoTarget);
    solveRow->addWidget(new QLabel(QStringLiteral("%")));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(solveRow);
    layout->addWidget(MakeButtons("确定", "取消"));
}

}  // namespace korvi

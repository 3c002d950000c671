/*
 * Builds a four-row form over the model: two editable scale bounds and two read-only outside
 * temperatures. A local table drives one loop that creates each row and binds its field to the
 * model's member, and the button row follows below the grid.
 */
#include "app/ScaleBoundsDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace korvi {

ScaleBoundsDialog::ScaleBoundsDialog(CScaleBoundsDlg& model, UiServices& ui, QWidget* parent)
    : ModelDialog(model, ui, parent) {
    setWindowTitle(QString::fromUtf8(CScaleBoundsDlg::kCaption));
    const struct {
        int id;
        const char* label;
        const char* unit;
        // A reference, so that Float receives the model's own member and not a copy held in this
        // temporary table.
        float& member;
        bool readOnly;
    } rows[] = {
        {CScaleBoundsDlg::kHighId, "温度标尺上界", "℃", model.m_High, false},
        {CScaleBoundsDlg::kLowId, "温度标尺下界", "℃", model.m_Low, false},
        {CScaleBoundsDlg::kOutsideMaxId, "（外界最高温度 ", "℃）", model.m_OutsideMax, true},
        {CScaleBoundsDlg::kOutsideMinId, "（外界最低温度", "℃）", model.m_OutsideMin, true},
    };
    auto* grid = new QGridLayout;
    int line = 0;
    for (const auto& r : rows) {
        // m_HasOutside is read only here, during construction, so the model must be filled in
        // before the dialog is created.
        QLineEdit* edit = AddUnitRow(*grid, line, r.id, r.label, r.unit, r.readOnly);
        // Without a side that imposes a temperature the outside rows say so instead.
        if (r.readOnly && !model.m_HasOutside)
            edit->setText(QString::fromUtf8(CScaleBoundsDlg::kNoOutsideText));
        else
            Bindings().Float(edit, r.member);
        ++line;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(MakeButtons("确认", "取消"));
}

}  // namespace korvi

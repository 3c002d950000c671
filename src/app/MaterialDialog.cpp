/*
 * Builds a table with one material per row: a radio button, an icon and edits for name,
 * conductivity and density. Each row's edits are bound to the model's arrays at the same index,
 * while the radio buttons share one group bound to the selected index.
 */
#include "app/MaterialDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/MaterialIcon.h"

namespace korvi {

MaterialDialog::MaterialDialog(CMaterialDlg& model, UiServices& ui, QWidget* parent)
    : ModelDialog(model, ui, parent) {
    setWindowTitle(QString::fromUtf8(CMaterialDlg::kCaption));
    auto* grid = new QGridLayout;
    // Spans two columns, the radio button's and the icon's.
    grid->addWidget(new QLabel(QStringLiteral("颜色")), 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("材料名称")), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("导热系数\nW/(m*K)")), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("容重\nkg/(m*m*m)")), 0, 4);
    auto* group = new QButtonGroup(this);
    for (int k = 0; k < CMaterialDlg::kRows; ++k) {
        // Grid row 0 holds the headings, so material 0 sits in row 1.
        const int row = k + 1;
        auto* radio = new QRadioButton(this);
        radio->setObjectName(QString::number(CMaterialDlg::kRadioIds[static_cast<std::size_t>(k)]));
        // The button id is the zero-based index that m_Selected holds, whereas the icon below is
        // numbered from 1: the third row has id 2 and icon 3.
        group->addButton(radio, k);
        auto* icon = new QLabel(this);
        icon->setPixmap(MaterialIcon(k + 1, DefaultMaterialColours()));
        QLineEdit* name = NewEdit(CMaterialDlg::kFirstNameId + k);
        name->setMaxLength(static_cast<int>(CMaterialDlg::kMaxNameBytes));
        name->setMinimumWidth(160);
        QLineEdit* conductivity = NewEdit(CMaterialDlg::kFirstConductivityId + k, 80);
        QLineEdit* density = NewEdit(CMaterialDlg::kFirstDensityId + k, 80);
        grid->addWidget(radio, row, 0);
        grid->addWidget(icon, row, 1);
        grid->addWidget(name, row, 2);
        grid->addWidget(conductivity, row, 3);
        grid->addWidget(density, row, 4);
        const auto sk = static_cast<std::size_t>(k);
        Bindings().Text(name, model.m_Names[sk]);
        Bindings().Float(conductivity, model.m_Conductivity[sk]);
        Bindings().Float(density, model.m_Density[sk]);
    }
    // Bound once, after the loop has given every button its id.
    Bindings().Radio(group, model.m_Selected);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(MakeButtons("确定", "取消"));
}

}  // namespace korvi

/*
 * Lays out the dew point figures and ties each control to a member of the model. A change to an
 * editable row or to the check box goes through EditChanged, which reads the controls into the
 * model, lets it recalculate and then shows its members again, so the read-only rows and the mesh
 * text follow the input.
 */
#include "app/DewPointDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace korvi {

DewPointDialog::DewPointDialog(CDewPointDlg& model, UiServices& ui, QWidget* parent)
    : ModelDialog(model, ui, parent) {
    setWindowTitle(QString::fromUtf8(CDewPointDlg::kCaption));
    // Each row refers to a string of the model itself, so the bindings remain good after this
    // local table is gone, for as long as the model lives.
    const struct {
        int id;
        const char* label;
        const char* unit;
        std::string& member;
        bool readOnly;
    } rows[] = {
        {CDewPointDlg::kOutdoorId, "室外空气温度：", "C", model.m_OutdoorText, true},
        {CDewPointDlg::kPressureId, "室外大气压力：", "Pa", model.m_PressureText, true},
        {CDewPointDlg::kIndoorId, "室内空气温度：", "C", model.m_IndoorText, false},
        {CDewPointDlg::kHumidityId, "室内相对湿度：", "%", model.m_HumidityText, false},
        {CDewPointDlg::kDewPointId, "室内露点温度：", "C", model.m_DewPointText, true},
        {CDewPointDlg::kMouldTempId, "防霉表面温度：", "C", model.m_MouldTempText, true},
        {CDewPointDlg::kRequiredFactorId, "所需温度系数：", "fRsi,min", model.m_RequiredFactorText, true},
        {CDewPointDlg::kSectionFactorId, "断面温度系数：", "fRsi", model.m_SectionFactorText, true},
        {CDewPointDlg::kMouldVerdictId, "防霉检验：", "", model.m_MouldVerdictText, true},
    };
    auto* grid = new QGridLayout;
    int line = 0;
    for (const auto& r : rows) {
        QLineEdit* edit = AddUnitRow(*grid, line, r.id, r.label, r.unit, r.readOnly);
        Bindings().Text(edit, r.member);
        // Read-only rows only show results, so their edits start no recalculation.
        if (!r.readOnly) Bindings().FollowEdits(edit, r.id, model);
        ++line;
    }
    auto* standardRsi = new QCheckBox(QString::fromUtf8(CDewPointDlg::kStandardRsiCaption), this);
    standardRsi->setObjectName(QString::number(CDewPointDlg::kStandardRsiId));
    // Without a factor at the standard resistance there is nothing to switch to.
    standardRsi->setEnabled(model.m_SectionFRsiAtStandardRsi.has_value());
    // Bound after the edits on purpose of order: toggled also fires when Load checks the box, and
    // EditChanged then reads the edits back, which by that time already show the model's texts.
    Bindings().Check(standardRsi, model.m_AtStandardRsi);
    QObject::connect(standardRsi, &QCheckBox::toggled, this,
                     [this, &model] { Bindings().EditChanged(CDewPointDlg::kStandardRsiId, model); });
    // Which mesh the figures came from, in the lines korvi-cli prints: fixed pitch keeps
    // their columns.
    auto* mesh = new QLabel(this);
    mesh->setObjectName(QStringLiteral("mesh"));
    mesh->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Plain text keeps the spaces and line breaks that form the columns, and shows any "<" as it
    // is.
    mesh->setTextFormat(Qt::PlainText);
    mesh->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Bindings().Label(mesh, model.m_MeshText);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(standardRsi);
    layout->addWidget(mesh);
    layout->addWidget(MakeButtons("OK", "Cancel"));
}

}  // namespace korvi

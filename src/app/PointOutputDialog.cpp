/*
 * Lays out start, spacing and count for both axes in a grid of two rows, and binds each edit to
 * the model. Starts and spacings travel as text, the counts as integers. The two counts also
 * report edits to the model while the user types.
 */
#include "app/PointOutputDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace korvi {

PointOutputDialog::PointOutputDialog(CPointOutputDlg& model, UiServices& ui, QWidget* parent)
    : ModelDialog(model, ui, parent) {
    setWindowTitle(QString::fromUtf8(CPointOutputDlg::kCaption));
    auto* x0 = NewEdit(CPointOutputDlg::kX0Id);
    auto* dx = NewEdit(CPointOutputDlg::kDXId);
    auto* y0 = NewEdit(CPointOutputDlg::kY0Id);
    auto* dy = NewEdit(CPointOutputDlg::kDYId);
    auto* nx = NewEdit(CPointOutputDlg::kNxId);
    auto* ny = NewEdit(CPointOutputDlg::kNyId);
    Bindings().Text(x0, model.m_X0);
    Bindings().Text(dx, model.m_DX);
    Bindings().Int(nx, model.m_Nx);
    Bindings().Text(y0, model.m_Y0);
    Bindings().Text(dy, model.m_DY);
    Bindings().Int(ny, model.m_Ny);

    // The "mm" that opens a label is the unit of the edit to its left, so the order within a row
    // matters.
    const struct {
        const char* label;
        QLineEdit* edit;
    } rows[2][3] = {{{"起始点 X0", x0}, {"mm    间隔 DX", dx}, {"mm    点数 Nx", nx}},
                    {{"起始点 Y0", y0}, {"mm    间隔 DY", dy}, {"mm    点数 Ny", ny}}};
    auto* grid = new QGridLayout;
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Each pair takes two grid columns: for c = 2 the label goes to column 4 and the edit
            // to column 5.
            grid->addWidget(new QLabel(QString::fromUtf8(rows[r][c].label)), r, 2 * c);
            grid->addWidget(rows[r][c].edit, r, 2 * c + 1);
        }
    }
    Bindings().FollowEdits(nx, CPointOutputDlg::kNxId, model);
    Bindings().FollowEdits(ny, CPointOutputDlg::kNyId, model);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(MakeButtons("确定", "取消"));
}

}  // namespace korvi

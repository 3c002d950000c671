#include "app/PointOutputDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace korvi {
namespace {

QLineEdit* MakeEdit(QWidget* parent, int id) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    return edit;
}

}  // namespace

PointOutputDialog::PointOutputDialog(CPointOutputDlg& model, UiServices& ui, QWidget* parent)
    : ModelDialog(model, ui, parent),
      model_(model),
      nx_(MakeEdit(this, CPointOutputDlg::kNxId)),
      ny_(MakeEdit(this, CPointOutputDlg::kNyId)) {
    setWindowTitle(QString::fromUtf8(CPointOutputDlg::kCaption));
    auto* x0 = MakeEdit(this, CPointOutputDlg::kX0Id);
    auto* dx = MakeEdit(this, CPointOutputDlg::kDXId);
    auto* y0 = MakeEdit(this, CPointOutputDlg::kY0Id);
    auto* dy = MakeEdit(this, CPointOutputDlg::kDYId);
    Bindings().Text(x0, model.m_X0);
    Bindings().Text(dx, model.m_DX);
    Bindings().Int(nx_, model.m_Nx);
    Bindings().Text(y0, model.m_Y0);
    Bindings().Text(dy, model.m_DY);
    Bindings().Int(ny_, model.m_Ny);

    const struct {
        const char* label;
        QLineEdit* edit;
    } rows[2][3] = {{{"起始点 X0", x0}, {"mm    间隔 DX", dx}, {"mm    点数 Nx", nx_}},
                    {{"起始点 Y0", y0}, {"mm    间隔 DY", dy}, {"mm    点数 Ny", ny_}}};
    auto* grid = new QGridLayout;
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            grid->addWidget(new QLabel(QString::fromUtf8(rows[r][c].label)), r, 2 * c);
            grid->addWidget(rows[r][c].edit, r, 2 * c + 1);
        }
    }
    connect(nx_, &QLineEdit::textChanged, this, [this] { OnCountEdited(); });
    connect(ny_, &QLineEdit::textChanged, this, [this] { OnCountEdited(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(MakeButtons("确定", "取消"));
}

void PointOutputDialog::OnCountEdited() {
    // A text that is no whole number yet (empty, a lone sign) is left as the user types it.
    const std::pair<QLineEdit*, int&> counts[] = {{nx_, model_.m_Nx}, {ny_, model_.m_Ny}};
    for (const auto& [edit, member] : counts) {
        bool ok = false;
        const int value = QLocale::c().toInt(edit->text().trimmed(), &ok);
        if (ok) member = value;
    }
    model_.OnCountEdited();
    for (const auto& [edit, member] : counts) {
        bool ok = false;
        const int shown = QLocale::c().toInt(edit->text().trimmed(), &ok);
        if (!ok || shown == member) continue;
        const QSignalBlocker block(edit);
        edit->setText(QString::number(member));
    }
}

}  // namespace korvi

/*
 * Builds the modal About box from the program info panel, which the splash shows too, and a single
 * OK button whose accept role closes the dialog through accept().
 */
#include "app/CAboutDlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ProgramInfo.h"

namespace korvi {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About Korvi"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeProgramInfoPanel(this));
    auto* buttons = new QDialogButtonBox(this);
    // As the default button it also answers Enter.
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

}  // namespace korvi

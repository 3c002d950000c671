#pragma once

#include <QDialog>

namespace korvi {

/// Dialog 100: "About Korvi", the program's icon and lines with an OK button; modal.
class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace korvi

/*
 * Lays out the start-up window: the program info panel in a plain box, sized to its contents and
 * centred on the primary screen's available area.
 */
#include "app/CSplashDlg.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "app/ProgramInfo.h"

namespace korvi {

CSplashDlg::CSplashDlg(QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Never shown as a caption; it tells the splash apart from the program's message boxes.
    setWindowTitle(QStringLiteral("Korvi splash"));
    QFont font = this->font();
    font.setPointSize(10);
    setFont(font);
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(MakeProgramInfoPanel(frame));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = rect();
        // adjustSize has run by now, so r has the final size: a 400 by 200 splash on a 1920 by
        // 1040 area at the origin lands at (760, 420).
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

}  // namespace korvi

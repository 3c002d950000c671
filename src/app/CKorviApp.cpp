/*
 * Brings the program up in a fixed order and takes the splash down again. InitInstance shows the
 * splash, then builds the document, the frame around it and the callbacks between frame and file
 * commands before it opens a file. From then on the timer and the application-wide event filter
 * both watch for the end of the splash. Both go through CloseSplash, whose null check makes the
 * later call do nothing.
 */
#include "app/CKorviApp.h"

#include <QApplication>
#include <QMouseEvent>

namespace korvi {

CKorviApp::CKorviApp() {
    splashTimer_.setSingleShot(true);
    connect(&splashTimer_, &QTimer::timeout, this, [this] { OnSplashTimer(); });
}

CKorviApp::~CKorviApp() {
    qApp->removeEventFilter(this);
    delete splash_;
}

bool CKorviApp::InitInstance(const QStringList& arguments) {
    // The splash, shown and painted at once, and the moment it appeared.
    splash_ = new CSplashDlg;
    splash_->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    splash_->repaint();
    splashStart_ = static_cast<std::uint32_t>(ui_.TickCount());
    qApp->installEventFilter(this);
    // One millisecond past the limit, because OnSplashTimer closes only when more than 5000 ms
    // have passed: at 5001 it closes, at exactly 5000 it would wait another 100 ms.
    splashTimer_.start(static_cast<int>(kSplashMilliseconds) + 1);

    // The settings' place and the recent files.
    QCoreApplication::setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
    QCoreApplication::setApplicationName(QStringLiteral("Korvi"));

    // Document, frame and view.
    document_ = std::make_unique<CKorviDoc>(geometry_, ui_);
    // The frame keeps a reference to the document and still calls it while being destroyed, so
    // document_ is made first and, being declared first, destroyed after it.
    frame_ = std::make_unique<CMainFrame>(ui_, geometry_, *document_);
    FileCommands& files = frame_->Files();
    files.Recent().Load();
    const auto showRecent = [this] {
        frame_->SetRecentFiles(Files().Recent().Files(), [this](const QString& path) { Files().OpenRecent(path); });
    };
    files.SetRecentChanged(showRecent);
    showRecent();
    frame_->SetCloseCheck([this] { return Files().SaveModified(); });

    // The command line.
    if (arguments.isEmpty()) {
        files.OnFileNew();
    } else if (!files.OpenFile(arguments.first())) {
        return false;
    }

    // The main window maximised and painted, the splash on top of it.
    frame_->UpdateCommandUi();
    frame_->ShowMaximised();
    frame_->repaint();
    if (splash_) splash_->raise();
    return true;
}

void CKorviApp::OnSplashTimer() {
    if (!splash_) return;
    // Idle means no command running: a calculation lets timers through, the splash waits.
    const std::uint32_t elapsed = static_cast<std::uint32_t>(ui_.TickCount()) - splashStart_;
    // elapsed comes from an unsigned subtraction, so it stays right when the 32-bit count wraps:
    // start 4294967000 and now 704 give 1000.
    if (elapsed <= kSplashMilliseconds || frame_->Router().Busy()) {
        splashTimer_.start(100);
        return;
    }
    CloseSplash();
}

void CKorviApp::CloseSplash() {
    if (!splash_) return;
    splash_->hide();
    // Deletion is deferred because the event filter can get here while Qt is still delivering an
    // event to the splash itself.
    splash_->deleteLater();
    splash_ = nullptr;
    splashTimer_.stop();
    if (frame_) frame_->update();
}

bool CKorviApp::eventFilter(QObject* watched, QEvent* event) {
    if (splash_) {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride:
                CloseSplash();
                break;
            case QEvent::MouseButtonPress:
            case QEvent::NonClientAreaMouseButtonPress: {
                const auto button = static_cast<QMouseEvent*>(event)->button();
                if (button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton) CloseSplash();
                break;
            }
            default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace korvi

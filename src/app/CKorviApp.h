#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "app/CMainFrame.h"
#include "app/CSplashDlg.h"
#include "app/QtUiServices.h"
#include "document/CKorviDoc.h"
#include "model/ViewGeometry.h"

namespace korvi {

/// The application: starts the program in its order (splash, settings, document, main window,
/// command line), closes the splash after its time or at the first key or mouse press, and
/// keeps the recent files. One instance lives for the whole program.
class CKorviApp : public QObject {
public:
    /// How long the splash stays at least, in milliseconds.
    static constexpr std::uint32_t kSplashMilliseconds = 5000;

    CKorviApp();
    ~CKorviApp() override;

    /// Starts the program. arguments are the command line without the program name: none
    /// starts a new document, a file name opens it. False when the program must end because
    /// the named file could not be opened (its message has been shown).
    bool InitInstance(const QStringList& arguments);

    QtUiServices& Ui() { return ui_; }
    CKorviDoc& Document() { return *document_; }
    CMainFrame& Frame() { return *frame_; }
    FileCommands& Files() { return frame_->Files(); }
    /// The splash window while it is shown, else nullptr.
    CSplashDlg* Splash() const { return splash_; }

    /// Key presses and mouse button presses anywhere close the splash; the event goes on.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// At the first idle moment after the splash time: close the splash.
    void OnSplashTimer();
    void CloseSplash();

    QtUiServices ui_;
    ViewGeometry geometry_;
    std::unique_ptr<CKorviDoc> document_;
    std::unique_ptr<CMainFrame> frame_;
    QPointer<CSplashDlg> splash_;
    std::uint32_t splashStart_ = 0;
    QTimer splashTimer_;
};

}  // namespace korvi

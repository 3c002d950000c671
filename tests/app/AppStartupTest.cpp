// Start-up of the program: command line, splash, recent files and the question whether to
// save a modified document.

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QScreen>
#include <QTest>

#include "AppTestSupport.h"
#include "app/CKorviApp.h"
#include "app/ShellCommandIds.h"

using namespace korvi;

namespace {

/// Records the key presses a widget receives.
class KeySpy : public QObject {
public:
    // Returning false passes every event on to the widget, so watching does not change what it
    // gets.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) ++presses;
        return false;
    }
    int presses = 0;
};

// Reads the first menu of the bar, mnemonics included. Hidden actions are left out, so an entry
// that is only hidden counts as gone.
QStringList FileMenuTexts(CMainFrame& frame) {
    QStringList texts;
    for (const QAction* a : frame.menuBar()->actions().first()->menu()->actions()) {
        if (a->isVisible() && !a->isSeparator()) texts << a->text();
    }
    return texts;
}

}  // namespace

// Each test gets a fresh program from init() but starts it itself, since the arguments of
// InitInstance differ between tests.
class AppStartupTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Recent files stored by an earlier test would otherwise show up in this one. Clearing
        // comes before the program is built, so its constructor already finds the settings empty.
        QSettings(QStringLiteral("Local AppWizard-Generated Applications"), QStringLiteral("Korvi")).clear();
        app = std::make_unique<CKorviApp>();
        messages.clear();
        app->Ui().SetMessageHook([this](std::string_view text) { messages.emplace_back(text); });
    }
    // Runs after each test and each data row, and destroys the program while messages, which its
    // hook writes to, still exists.
    void cleanup() { app.reset(); }

    void withoutArgumentsANewDocumentStarts() {
        QVERIFY(app->InitInstance({}));
        QVERIFY(app->Document().PathName().empty());
        QVERIFY(app->Frame().isVisible());
        QVERIFY(app->Splash());
        // [*] is Qt's place for the modified mark; windowTitle() returns it as set, whether or not
        // the window is modified.
        QCOMPARE(app->Frame().windowTitle(), QStringLiteral("无标题[*] - Korvi"));
        QVERIFY(messages.empty());
    }

    void aFileNameOpensThatFile() {
        const QString path = test::ExamplePath("wall-corner.kvd");
        QVERIFY(app->InitInstance({path}));
        QCOMPARE(QString::fromStdString(app->Document().PathName()), path);
        QCOMPARE(app->Document().Workspace().Rects.Count, 6);
        QCOMPARE(app->Frame().windowTitle(), QStringLiteral("wall-corner.kvd[*] - Korvi"));
        QCOMPARE(app->Files().Recent().Files(), QStringList{path});
        // The list is in the settings as soon as the file is open, the newest under File1.
        QCOMPARE(QSettings().value(QStringLiteral("Recent File List/File1")).toString(), path);
    }

    void aFileThatCannotBeOpenedEndsTheProgramWithAMessage() {
        QVERIFY(!app->InitInstance({QStringLiteral("/nonexistent/section.kvd")}));
        QCOMPARE(messages.size(), std::size_t{1});
    }

    void theMainWindowFillsTheScreen() {
        QVERIFY(app->InitInstance({}));
        QVERIFY(app->Frame().windowState() & Qt::WindowMaximized);
        // geometry() excludes the window frame, so the sizes agree only where the platform puts no
        // title bar around the window.
        QCOMPARE(app->Frame().geometry().size(), QGuiApplication::primaryScreen()->availableGeometry().size());
    }

    void aKeyPressClosesTheSplashAndIsStillDelivered() {
        QVERIFY(app->InitInstance({}));
        QVERIFY(app->Splash());
        KeySpy spy;
        QWidget* target = app->Frame().ViewWidget().viewport();
        target->installEventFilter(&spy);
        QTest::keyClick(target, Qt::Key_A);
        QVERIFY(!app->Splash());
        // Exactly one press: the splash neither swallows the key nor passes it on a second time.
        QCOMPARE(spy.presses, 1);
    }

    void aMousePressClosesTheSplash() {
        QVERIFY(app->InitInstance({}));
        QTest::mouseClick(app->Frame().ViewWidget().viewport(), Qt::RightButton);
        QVERIFY(!app->Splash());
    }

    void theRecentFilesKeepTheLastFour() {
        QVERIFY(app->InitInstance({}));
        QTemporaryDir dir;
        QStringList paths;
        // Five copies, s0 to s4, for a list of four: s0 drops out and s4, opened last, stands
        // first.
        for (int k = 0; k < 5; ++k) {
            paths << dir.filePath(QStringLiteral("s%1.kvd").arg(k));
            QVERIFY(QFile::copy(test::ExamplePath("plain-wall.kvd"), paths.last()));
            QVERIFY(app->Files().OpenFile(paths.last()));
        }
        const QStringList expected = {paths[4], paths[3], paths[2], paths[1]};
        QCOMPARE(app->Files().Recent().Files(), expected);
        QCOMPARE(QSettings().value(QStringLiteral("Recent File List/File4")).toString(), paths[1]);
        const QStringList menu = FileMenuTexts(app->Frame());
        QVERIFY(!menu.contains(QStringLiteral("Recent File")));
        QVERIFY(menu.contains(QStringLiteral("&1 ") + paths[4]));
        QVERIFY(menu.contains(QStringLiteral("&4 ") + paths[1]));
        // Opening one again moves it to the top.
        QVERIFY(app->Files().OpenFile(paths[2]));
        QCOMPARE(app->Files().Recent().Files().first(), paths[2]);
    }

    void aModifiedDocumentIsSavedOnlyWhenTheUserSaysSo_data() {
        // newStarted tells whether a new document replaces the old one, saved whether the file is
        // written: Yes gives both, No only the first, Cancel neither.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("newStarted");
        QTest::addColumn<bool>("saved");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true << true;
        QTest::newRow("no") << int(QMessageBox::No) << true << false;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << false;
    }

    void aModifiedDocumentIsSavedOnlyWhenTheUserSaysSo() {
        QFETCH(int, answer);
        QFETCH(bool, newStarted);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("section.kvd"));
        QVERIFY(QFile::copy(test::ExamplePath("plain-wall.kvd"), path));
        QVERIFY(app->InitInstance({path}));
        // With the file gone from the disk, its existence at the end shows whether the document
        // was saved.
        QFile::remove(path);
        app->Document().SetModifiedFlag();
        QString asked;
        // Answers in place of the message box and notes the name it was asked about. The lambda
        // refers to locals, so it must not be called after this function returns.
        app->Files().Prompts().saveChanges = [&](const QString& title) {
            asked = title;
            return static_cast<QMessageBox::StandardButton>(answer);
        };
        // True for Cancel as well: the result does not tell whether a new document was started.
        QVERIFY(app->Frame().RunCommand(ID_FILE_NEW));
        QCOMPARE(asked, QStringLiteral("section.kvd"));
        // An empty path means the new document has taken over; after Cancel the old one keeps its
        // path.
        QCOMPARE(app->Document().PathName().empty(), newStarted);
        QCOMPARE(QFile::exists(path), saved);
    }

    void closingAModifiedDocumentAsksFirst() {
        QVERIFY(app->InitInstance({}));
        app->Document().SetModifiedFlag();
        app->Files().Prompts().saveChanges = [](const QString&) { return QMessageBox::Cancel; };
        // close() returns false when the window refuses the close event, as it must after Cancel.
        QVERIFY(!app->Frame().close());
        QVERIFY(app->Frame().isVisible());
        app->Files().Prompts().saveChanges = [](const QString&) { return QMessageBox::No; };
        QVERIFY(app->Frame().close());
    }

    void saveAsWritesTheFileWithItsName() {
        QVERIFY(app->InitInstance({test::ExamplePath("plain-wall.kvd")}));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("copy.kvd"));
        // Stands in for the file dialog; the document then takes this path, and the recent list
        // puts it first.
        app->Files().Prompts().saveName = [&](const QString&) { return path; };
        QVERIFY(app->Frame().RunCommand(ID_FILE_SAVE_AS));
        QVERIFY(QFile::exists(path));
        QCOMPARE(QString::fromStdString(app->Document().PathName()), path);
        QCOMPARE(app->Files().Recent().Files().first(), path);
    }

private:
    std::unique_ptr<CKorviApp> app;
    std::vector<std::string> messages;
};

QTEST_MAIN(AppStartupTest)
#include "AppStartupTest.moc"

// The update window against a small HTTP server on 127.0.0.1: opened from
// Help > "Check for Updates" after the program's own start-up, checked and
// downloaded as the user does it. Nothing here reaches beyond the loopback
// interface.

#include "app/Startup.h"
#include "app/Veltrona.h"
#include "base/Prompts.h"
#include "base/ResourcePictures.h"
#include "ui/main_window/MainMenuBar.h"
#include "ui/update/UpdateCheck.h"
#include "ui/update/UpdateState.h"
#include "ui/update/UpdateWindow.h"
#include "ui/update/UpdateWindowState.h"
#include "LoopbackServer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace veltrona;
using veltrona::testing::LoopbackServer;
using veltrona::testing::ServerAnswer;

namespace {

// The server keys answers and request counts by the raw request path, which is the second
// space-separated field of the request line. These must therefore be the exact paths the window
// asks for.
const QByteArray PagePath = UpdatePagePath.toLatin1();
const QByteArray ArchivePath = UpdateArchivePath.toLatin1();

// Installed by init through SetUserPrompts, so any message the window would show is kept for the
// test to inspect and never shown.
class RecordingPrompts : public Prompts
{
public:
    void Message(const QString &text, QWidget *) override { messages.append(text); }
    QStringList messages;
};

// The title goes into the HTML unchanged, so spaces or newlines in it reach the window as they
// are. The status line uses the given status, and the body is the same whatever that status is.
ServerAnswer Page(const QByteArray &title, int status = 200)
{
    return {ServerAnswer::Whole, status, "<html><head><title>" + title + "</title></head><body></body></html>"};
}

// Bytes that are not text, larger than one network read.
QByteArray ArchiveBytes()
{
    // 300000 iterations give a 300000-byte body. A CutShort or Trickle answer therefore announces
    // 600000 bytes, and the transfer can never complete.
    QByteArray bytes;
    for (int i = 0; i < 300000; ++i)
        bytes.append(char((i * 31 + i / 256) % 251));
    return bytes;
}

// Only visible windows count, so a window that has been closed but not yet destroyed already drops
// out of this list.
QList<UpdateWindow *> OpenUpdateWindows()
{
    QList<UpdateWindow *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<UpdateWindow *>(w); window && window->isVisible())
            windows.append(window);
    }
    return windows;
}

bool ChooseCheckForUpdates()
{
    // Runs the Help menu's entry by its command name, the same path a user's click takes. The
    // result tells whether the menu bar knew the command.
    return MainMenuBarInstance()->RunMenuCommand(QStringLiteral("HelpUpdate"));
}

}  // namespace

class UpdateWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void the_window_opens_on_the_running_version();
    void a_check_shows_what_the_page_names_data();
    void a_check_shows_what_the_page_names();
    void a_check_made_while_the_opening_request_is_held_shows_no_update_version();
    void a_failed_check_after_an_update_was_found_fails_in_the_window();
    void a_failed_check_or_download_can_be_tried_again();
    void no_text_or_button_lies_over_the_artwork();
    void a_close_asked_for_during_the_check_waits_for_it();
    void the_download_saves_the_archive_on_the_desktop();
    void a_failed_download_leaves_no_file_data();
    void a_failed_download_leaves_no_file();
    void closing_during_the_download_leaves_no_file();
    void a_missing_desktop_changes_nothing();

private:
    UpdateWindow *OpenWindow();
    UpdateWindow *OpenWindowWithUpdate();
    QStringList DesktopFiles() const;

    // Both are rebuilt in every init. Each test therefore gets a new port, empty answer queues,
    // zero request counts and an empty desktop folder.
    std::unique_ptr<LoopbackServer> server_;
    std::unique_ptr<QTemporaryDir> desktop_;
    RecordingPrompts prompts_;
};

void UpdateWindowTest::init()
{
    // Called before every test as well as in main, so each test starts from the program's start-up
    // state.
    PrepareShell();
    server_ = std::make_unique<LoopbackServer>();
    QVERIFY(server_->Listening());
    desktop_ = std::make_unique<QTemporaryDir>();
    QVERIFY(desktop_->isValid());
    UpdateWindowState &parts = UpdateWindowParts();
    // The window is pointed at this test's server, which only exists once server_ is created
    // above.
    parts.serverAddress = server_->Address();
    QVERIFY(parts.serverAddress.startsWith(QStringLiteral("http://127.0.0.1:")));
    parts.desktopFolder = [path = desktop_->path()] { return path; };
    // This is the default limit for a check. Tests that hold an answer lower it to 400 ms so the
    // check fails fast.
    parts.checkTimeout = std::chrono::milliseconds(3000);
    prompts_.messages.clear();
    SetUserPrompts(&prompts_);
}

void UpdateWindowTest::cleanup()
{
    // Windows are closed, and the test waits until none is visible, before the server goes away.
    // No window is then left waiting on a server that aborts its sockets.
    for (UpdateWindow *window : OpenUpdateWindows())
        window->close();
    QTRY_VERIFY(OpenUpdateWindows().isEmpty());
    SetUserPrompts(nullptr);
    // The server's destructor calls Stop, which aborts every socket it still holds.
    server_.reset();
    desktop_.reset();
}

UpdateWindow *UpdateWindowTest::OpenWindow()
{
    // Gives null unless the command ran and exactly one update window is visible.
    if (!ChooseCheckForUpdates() || OpenUpdateWindows().size() != 1)
        return nullptr;
    return OpenUpdateWindows().first();
}

// A window whose check found 6.2, with the page's title already reported.
UpdateWindow *UpdateWindowTest::OpenWindowWithUpdate()
{
    // Only one page answer is queued, so the same titled page answers both the request made at
    // open and the check.
    server_->Answer(PagePath, Page("6.2"));
    UpdateWindow *window = OpenWindow();
    // The title from the opening request must arrive before the click. The check's outcome is read
    // right after click returns.
    if (!window || !QTest::qWaitFor([window] { return !window->UpdateVer().isEmpty(); }))
        return nullptr;
    window->CheckButton()->click();
    return window->StatusLabel()->text() == QStringLiteral("Update Available") ? window : nullptr;
}

QStringList UpdateWindowTest::DesktopFiles() const
{
    // Hidden files are listed too, so a leftover dot-file from a download also fails the
    // comparisons.
    return QDir(desktop_->path()).entryList(QDir::Files | QDir::Hidden);
}

void UpdateWindowTest::the_window_opens_on_the_running_version()
{
    // The title carries surrounding spaces and a newline. The window is expected to report it
    // trimmed to "6.2".
    server_->Answer(PagePath, Page(" 6.2\n "));
    UpdateWindow *window = OpenWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Updates"));
    // The fixed 377 x 178 size is the size DrawPictures gives the Updates13.png backdrop.
    QCOMPARE(window->size(), QSize(377, 178));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->HeadingLabel()->text(), QStringLiteral("Veltrona Update"));
    QCOMPARE(window->CurrentVersionLabel()->text(), QStringLiteral("Current Version 6.1"));
    QCOMPARE(Updates().AppVersionText, QStringLiteral("6.1"));
    QCOMPARE(window->LatestVersionLabel()->text(), QStringLiteral("Update Version"));
    QCOMPARE(window->StatusLabel()->text(), QString());
    QVERIFY(window->CheckButton()->isEnabled());
    QVERIFY(!window->DownloadButton()->isEnabled());
    QVERIFY(window->CloseButton()->isEnabled());
    QVERIFY(!window->DownloadWheel()->isVisible());

    // The page requested at open reports its title as a browser shows it.
    QTRY_COMPARE(window->UpdateVer(), QStringLiteral("6.2"));
    // Opening the window makes exactly one page request.
    QCOMPARE(server_->Requests(PagePath), 1);

    // The command again brings the same window forward.
    QVERIFY(ChooseCheckForUpdates());
    QCOMPARE(OpenUpdateWindows(), QList<UpdateWindow *>{window});
}

void UpdateWindowTest::a_check_shows_what_the_page_names_data()
{
    // status is only used for row 0. For held answers and a closed port it is ignored.
    QTest::addColumn<int>("answer");  // 0 titled page, 1 held, 2 closed port
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("updateVersion");
    QTest::addColumn<bool>("downloadEnabled");

    QTest::newRow("a newer title") << 0 << 200 << QByteArray("6.2") << "Update Available"
                                   << "Update Version 6.2" << true;
    // The title 6.10 is numerically newer than the running 6.1, though it would sort lower as
    // text.
    QTest::newRow("a newer minor by number") << 0 << 200 << QByteArray("6.10") << "Update Available"
                                             << "Update Version 6.10" << true;
    QTest::newRow("the running version") << 0 << 200 << QByteArray("6.1") << "Update Not Available"
                                         << "Update Version 6.1" << false;
    QTest::newRow("an older title") << 0 << 200 << QByteArray("6.0.9") << "Update Not Available"
                                    << "Update Version 6.0.9" << false;
    // A non-200 status fails the check even when the body has a title. After a failed check the
    // label reads "Update Version " with a trailing space, which differs from the untouched
    // "Update Version" at open.
    QTest::newRow("a 404 page with a title") << 0 << 404 << QByteArray("9.9") << "Update Check Failed"
                                             << "Update Version " << false;
    // Not an error to the network layer, but not the page either.
    QTest::newRow("a 300 page with a title") << 0 << 300 << QByteArray("9.9") << "Update Check Failed"
                                             << "Update Version " << false;
    QTest::newRow("an answer held back") << 1 << 0 << QByteArray() << "Update Check Failed" << "Update Version "
                                         << false;
    QTest::newRow("a closed port") << 2 << 0 << QByteArray() << "Update Check Failed" << "Update Version "
                                   << false;
}

void UpdateWindowTest::a_check_shows_what_the_page_names()
{
    QFETCH(int, answer);
    QFETCH(int, status);
    QFETCH(QByteArray, title);
    QFETCH(QString, shown);
    QFETCH(QString, updateVersion);
    QFETCH(bool, downloadEnabled);

    if (answer == 0)
        server_->Answer(PagePath, Page(title, status));
    if (answer == 1) {
        // A held request never gets an answer, so only the 400 ms limit set below ends the check.
        server_->Answer(PagePath, {ServerAnswer::Held, 200, {}});
        UpdateWindowParts().checkTimeout = std::chrono::milliseconds(400);
    }
    // Stop closes the listening socket, so the window's connections are refused.
    if (answer == 2)
        server_->Stop();

    UpdateWindow *window = OpenWindow();
    QVERIFY(window);
    // The title reported at open is in before the user checks.
    if (answer == 0 && status == 200)
        QTRY_VERIFY(!window->UpdateVer().isEmpty());
    if (answer == 1)
        QTRY_COMPARE(server_->Requests(PagePath), 1);

    // The outcome is read straight after click, so the click returns only when the check is over.
    // The clock therefore measures the whole check: under 3000 ms, and for a held answer close to
    // its 400 ms limit.
    QElapsedTimer clock;
    clock.start();
    window->CheckButton()->click();
    QVERIFY(clock.elapsed() < 3000);
    if (answer == 1)
        QVERIFY(clock.elapsed() >= 350);

    QCOMPARE(window->StatusLabel()->text(), shown);
    QCOMPARE(window->LatestVersionLabel()->text(), updateVersion);
    // Only a failed check can be made again.
    QCOMPARE(window->CheckButton()->isEnabled(), shown == QStringLiteral("Update Check Failed"));
    QCOMPARE(window->DownloadButton()->isEnabled(), downloadEnabled);
    QVERIFY(window->CloseButton()->isEnabled());
}

void UpdateWindowTest::a_check_made_while_the_opening_request_is_held_shows_no_update_version()
{
    // The queue holds two answers, so the opening request takes the held one. The page then stays
    // as the last answer and answers the check.
    server_->Answer(PagePath, {ServerAnswer::Held, 200, {}});
    server_->Answer(PagePath, Page("6.2"));
    UpdateWindow *window = OpenWindow();
    QVERIFY(window);
    QTRY_COMPARE(server_->Requests(PagePath), 1);

    window->CheckButton()->click();
    // The check makes a second request rather than waiting on the held one.
    QCOMPARE(server_->Requests(PagePath), 2);
    QCOMPARE(window->StatusLabel()->text(), QStringLiteral("Update Available"));
    // The check finds the update, yet the label shows no version, because the opening request
    // never returned a title.
    QCOMPARE(window->LatestVersionLabel()->text(), QStringLiteral("Update Version "));
    QVERIFY(window->DownloadButton()->isEnabled());
}

void UpdateWindowTest::a_failed_check_after_an_update_was_found_fails_in_the_window()
{
    QPointer<UpdateWindow> first = OpenWindowWithUpdate();
    QVERIFY(first);
    // Closing destroys the window, which the QPointer shows by turning null.
    first->close();
    QTRY_VERIFY(!first);

    // The server is gone now: nothing is learned.
    server_->Stop();
    UpdateWindow *second = OpenWindow();
    QVERIFY(second);
    // With the server stopped, the new window's opening request learns nothing, and the label
    // stays in its untouched form without a trailing space.
    QCOMPARE(second->LatestVersionLabel()->text(), QStringLiteral("Update Version"));
    QVERIFY(second->CheckButton()->isEnabled());
    second->CheckButton()->click();
    QCOMPARE(second->StatusLabel()->text(), QStringLiteral("Update Check Failed"));
    QVERIFY(!second->DownloadButton()->isEnabled());
    // What the earlier check learned stays known.
    QVERIFY(Updates().UpdateAvailable);
    QCOMPARE(Updates().LatestVersionText, QStringLiteral("6.2"));
}

void UpdateWindowTest::a_failed_check_or_download_can_be_tried_again()
{
    // The page: its title at open, a failure at the first check, the page
    // again at the second.
    server_->Answer(PagePath, Page("6.2"));
    // The queues are consumed in order: the opening request takes the first page and the first
    // check gets the 503. The last page then answers the second check and every request after it.
    // The archive queue likewise gives one cut-short transfer, then the whole file.
    server_->Answer(PagePath, Page("6.2", 503));
    server_->Answer(PagePath, Page("6.2"));
    server_->Answer(ArchivePath, {ServerAnswer::CutShort, 200, ArchiveBytes()});
    server_->Answer(ArchivePath, {ServerAnswer::Whole, 200, ArchiveBytes()});
    UpdateWindow *window = OpenWindow();
    QVERIFY(window);
    QTRY_COMPARE(window->UpdateVer(), QStringLiteral("6.2"));

    window->CheckButton()->click();
    QCOMPARE(window->StatusLabel()->text(), QStringLiteral("Update Check Failed"));
    QVERIFY(window->CheckButton()->isEnabled());
    QVERIFY(!window->DownloadButton()->isEnabled());
    window->CheckButton()->click();
    QCOMPARE(window->StatusLabel()->text(), QStringLiteral("Update Available"));
    QVERIFY(!window->CheckButton()->isEnabled());
    QVERIFY(window->DownloadButton()->isEnabled());

    window->DownloadButton()->click();
    // The download is asynchronous, so the failure is waited for rather than read at once.
    QTRY_COMPARE(window->StatusLabel()->text(), QStringLiteral("Download Failed"));
    QVERIFY(window->DownloadButton()->isEnabled());
    window->DownloadButton()->click();
    QTRY_COMPARE(window->StatusLabel()->text(), QStringLiteral("Update file saved to Desktop"));
    QVERIFY(!window->DownloadButton()->isEnabled());
    // Two archive requests were made, one per click, and the failed first transfer left no second
    // file beside the saved one.
    QCOMPARE(server_->Requests(ArchivePath), 2);
    QCOMPARE(DesktopFiles(), QStringList{UpdateArchiveFileName});
}

void UpdateWindowTest::no_text_or_button_lies_over_the_artwork()
{
    server_->Answer(PagePath, Page("6.2"));
    UpdateWindow *window = OpenWindow();
    QVERIFY(window);
    const QPixmap *backdrop = Updates13Picture();
    QVERIFY(backdrop);
    const QImage picture = backdrop->toImage();
    // The backdrop's plain ground is a pale blue whose red part never falls
    // below 200; the curve drawn on it is darker.
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!qobject_cast<QLabel *>(control) && !qobject_cast<QPushButton *>(control))
            continue;
        const QRect area = QRect(control->mapTo(window, QPoint(0, 0)), control->size()) & picture.rect();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                QVERIFY2(picture.pixelColor(x, y).red() >= 200, qPrintable(control->objectName()));
        }
    }
}

void UpdateWindowTest::a_close_asked_for_during_the_check_waits_for_it()
{
    // A held answer with a 400 ms limit keeps the check running long enough for the timer below to
    // fire during it.
    server_->Answer(PagePath, {ServerAnswer::Held, 200, {}});
    UpdateWindowParts().checkTimeout = std::chrono::milliseconds(400);
    QPointer<UpdateWindow> window = OpenWindow();
    QVERIFY(window);

    bool closedDuringCheck = false;
    // Fires about 100 ms into the blocking check. The close is asked for, and the window must
    // still be visible right after it. The window is the timer's context, so the lambda does not
    // run if the window is already gone.
    QTimer::singleShot(100, window, [window, &closedDuringCheck] {
        window->close();
        closedDuringCheck = window && window->isVisible();
    });
    window->CheckButton()->click();
    QVERIFY(closedDuringCheck);
    // Once the check ends, the deferred close goes through and the window is destroyed.
    QTRY_VERIFY(!window);
}

void UpdateWindowTest::the_download_saves_the_archive_on_the_desktop()
{
    const QByteArray archive = ArchiveBytes();
    server_->Answer(ArchivePath, {ServerAnswer::Whole, 200, archive});
    UpdateWindow *window = OpenWindowWithUpdate();
    QVERIFY(window);

    window->DownloadButton()->click();
    // Unlike the check, the download click returns at once, with the wheel shown and Close still
    // usable.
    QCOMPARE(window->StatusLabel()->text(), QStringLiteral("Downloading..."));
    QVERIFY(window->DownloadWheel()->isVisible());
    QVERIFY(!window->DownloadButton()->isEnabled());
    QVERIFY(window->CloseButton()->isEnabled());

    QTRY_COMPARE(window->StatusLabel()->text(), QStringLiteral("Update file saved to Desktop"));
    QVERIFY(!window->DownloadWheel()->isVisible());
    QVERIFY(!window->CheckButton()->isEnabled());
    QVERIFY(!window->DownloadButton()->isEnabled());
    QVERIFY(window->CloseButton()->isEnabled());
    QCOMPARE(DesktopFiles(), QStringList{UpdateArchiveFileName});
    QFile saved(QDir(desktop_->path()).filePath(UpdateArchiveFileName));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The saved file must equal the served body byte for byte, over all 300000 bytes.
    QVERIFY(saved.readAll() == archive);
}

void UpdateWindowTest::a_failed_download_leaves_no_file_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("earlierArchive");
    // Kinds go through the int column and are cast back to ServerAnswer::Kind in the test. A 300
    // status counts as failure just as a 404 does.
    QTest::newRow("a transfer cut short") << int(ServerAnswer::CutShort) << 200 << false;
    QTest::newRow("a 404 page") << int(ServerAnswer::Whole) << 404 << false;
    QTest::newRow("a 300 page") << int(ServerAnswer::Whole) << 300 << false;
    QTest::newRow("a transfer cut short, earlier archive") << int(ServerAnswer::CutShort) << 200 << true;
    QTest::newRow("a 404 page, earlier archive") << int(ServerAnswer::Whole) << 404 << true;
}

void UpdateWindowTest::a_failed_download_leaves_no_file()
{
    QFETCH(int, kind);
    QFETCH(int, status);
    QFETCH(bool, earlierArchive);
    const QString path = QDir(desktop_->path()).filePath(UpdateArchiveFileName);
    // A file already at the archive's name must survive a failed download with its content
    // unchanged.
    if (earlierArchive) {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier archive");
    }
    server_->Answer(ArchivePath, {ServerAnswer::Kind(kind), status, ArchiveBytes()});
    UpdateWindow *window = OpenWindowWithUpdate();
    QVERIFY(window);

    window->DownloadButton()->click();
    QTRY_COMPARE(window->StatusLabel()->text(), QStringLiteral("Download Failed"));
    QVERIFY(!window->DownloadWheel()->isVisible());
    if (earlierArchive) {
        QCOMPARE(DesktopFiles(), QStringList{UpdateArchiveFileName});
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier archive"));
    } else {
        // Without an earlier archive, a failed download must leave the folder empty, including
        // hidden files.
        QCOMPARE(DesktopFiles(), QStringList());
    }
}

void UpdateWindowTest::closing_during_the_download_leaves_no_file()
{
    // Trickle sends the whole 300000-byte body but announces twice that and keeps the connection
    // open. The download therefore stays running until the window is closed.
    server_->Answer(ArchivePath, {ServerAnswer::Trickle, 200, ArchiveBytes()});
    QPointer<UpdateWindow> window = OpenWindowWithUpdate();
    QVERIFY(window);
    window->DownloadButton()->click();
    QTRY_COMPARE(server_->Requests(ArchivePath), 1);
    // Part of the archive has arrived and been written before the close.
    QTest::qWait(200);
    QCOMPARE(window->StatusLabel()->text(), QStringLiteral("Downloading..."));

    window->CloseButton()->click();
    QTRY_VERIFY(!window);
    // Gives any work left after the window's destruction a moment to run before the folder is
    // listed.
    QTest::qWait(100);
    QCOMPARE(DesktopFiles(), QStringList());
}

void UpdateWindowTest::a_missing_desktop_changes_nothing()
{
    // Points the desktop at a subfolder that does not exist in the temporary directory.
    UpdateWindowParts().desktopFolder = [path = desktop_->path()] { return path + QStringLiteral("/missing"); };
    server_->Answer(ArchivePath, {ServerAnswer::Whole, 200, ArchiveBytes()});
    UpdateWindow *window = OpenWindowWithUpdate();
    QVERIFY(window);

    window->DownloadButton()->click();
    // One message naming the Desktop is shown, and nothing else changes. The status and Download
    // button stay as they were and no archive request is made, so the folder is checked before any
    // download starts.
    QCOMPARE(prompts_.messages.size(), 1);
    QVERIFY(prompts_.messages.first().contains(QStringLiteral("Desktop")));
    QCOMPARE(window->StatusLabel()->text(), QStringLiteral("Update Available"));
    QVERIFY(window->DownloadButton()->isEnabled());
    QVERIFY(!window->DownloadWheel()->isVisible());
    QCOMPARE(server_->Requests(ArchivePath), 0);
}

int main(int argc, char *argv[])
{
    // The application object must exist before any widget, network object or proxy setting below.
    Veltrona app(argc, argv);
    // Straight to the loopback server, whatever proxy the machine names.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    PrepareShell();
    // Opens the main window, so that the Help menu command used by the tests exists.
    OpenApplication(app);
    UpdateWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "UpdateWindowTest.moc"

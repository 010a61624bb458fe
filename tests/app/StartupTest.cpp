// Runs the program's own start-up in this process, then checks the state it
// leaves, the error trap and the end of the event loop.

#include "base/FileTypes.h"
#include "base/Prompts.h"
#include "base/SharedState.h"
#include "app/Startup.h"
#include "app/Veltrona.h"
#include "data/DataWindow.h"
#include "output/DataExchangeActions.h"
#include "stats/CriticalValues.h"
#include "ui/about/AboutTexts.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/MainWindowHooks.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QPointer>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

using namespace veltrona;

namespace {

class RecordingPrompts : public Prompts
{
public:
    void Message(const QString &text, QWidget *) override { messages.append(text); }
    QStringList messages;
};

const QEvent::Type kThrowEvent = static_cast<QEvent::Type>(QEvent::User + 1);
const QEvent::Type kCountEvent = static_cast<QEvent::Type>(QEvent::User + 2);

// An object whose handler fails for one kind of event.
class FailingHandler : public QObject
{
public:
    int counted = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == kThrowEvent)
            throw std::runtime_error("handler failed on purpose");
        if (event->type() == kCountEvent) {
            ++counted;
            return true;
        }
        return QObject::event(event);
    }
};

// The content area: the central widget when the window has one.
QWidget *ContentArea(MainWindow *window)
{
    return window->centralWidget() ? window->centralWidget() : window;
}

}  // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { SetUserPrompts(&prompts_); prompts_.messages.clear(); }
    void cleanup() { SetUserPrompts(nullptr); }

    void startUpLeavesTheInitialState();
    void mainWindowContentIs745By500AndCannotShrink();
    void windowsCarryTheDesktopEntryNameAndTheIcon();
    void packageCopyrightIsTheAboutBoxNotice();
    void errorInAHandlerIsReportedAndTheLoopGoesOn();
    void errorInAClickedButtonIsReportedOnce();
    void closingTheMainWindowEndsTheLoopWithStatus0();

private:
    RecordingPrompts prompts_;
};

void StartupTest::startUpLeavesTheInitialState()
{
    QVERIFY(App() != nullptr);
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("6.1.0"));
    QVERIFY(!Shared().DataEntered);
    QVERIFY(!Shared().OutputChanged);
    QVERIFY(!Shared().CalculationBusy);
    QVERIFY(App()->quitOnLastWindowClosed());

    QCOMPARE(RegisteredFileTypes().size(), size_t(18));
    QVERIFY(TextPlain() && TextCsv() && SystemDataFileType());
    QCOMPARE(FileTypeNameForFile(QStringLiteral("x.dcs")), SystemDataTypeName);

    // The main window is the first and only window.
    // (Menus are hidden top-level widgets of their own; count what is shown.)
    QWidgetList windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            windows.append(w);
    }
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.first(), static_cast<QWidget *>(MainWindowInstance()));
    QVERIFY(MainWindowInstance()->isVisible());

    // The main window opened on Frequencies, with an empty log and the
    // critical t table read.
    MainWindow *window = MainWindowInstance();
    QCOMPARE(Shared().CurrentProcedure, int(ProcFrequencies));
    QCOMPARE(window->SumStatList()->currentRow(), 0);
    QVERIFY(window->SumStatList()->item(0, 0)->isSelected());
    QTRY_VERIFY(window->SumStatList()->hasFocus());
    QCOMPARE(window->Output()->toPlainText(), QStringLiteral("Output Log Is Empty"));
    QCOMPARE(Shared().RowLimit, 2002);
    QVERIFY(qAbs(TCritTableCell(10, 16) - 2.228) < 0.001);  // df 10, alpha .05

    // The help window's commands are plugged in.
    QVERIFY(WindowHooks().ShowHelpTopics);
    QVERIFY(WindowHooks().ShowGlossary);
    // The Data Manager is plugged in: its imports, and the menu's Data
    // Manager command.
    QVERIFY(CurrentDataExchangeActions());
    window->MenuItem(QStringLiteral("DataMgr"))->trigger();
    QVERIFY(DataWindowIsOpen());
    QCOMPARE(DataWindowInstance()->windowTitle(), QStringLiteral("Data Manager"));
    DataWindowInstance()->CloseButton_Action();
}

void StartupTest::mainWindowContentIs745By500AndCannotShrink()
{
    MainWindow *window = MainWindowInstance();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QWidget *content = ContentArea(window);
    QCOMPARE(content->size(), QSize(745, 500));
    QCOMPARE(content->minimumSize(), QSize(745, 500));

    const QSize started = window->size();
    window->resize(300, 200);
    QCoreApplication::processEvents();
    QVERIFY(content->width() >= 745);
    QVERIFY(content->height() >= 500);
    window->resize(started);
    QCoreApplication::processEvents();
    QCOMPARE(content->size(), QSize(745, 500));
}

// The name a desktop matches the windows by is the installed desktop entry's
// (the one .desktop file the installation carries), and every window has the
// desktop icon at the sizes installed beside the entry.
void StartupTest::windowsCarryTheDesktopEntryNameAndTheIcon()
{
    const QStringList entries = QDir(QStringLiteral(DESKTOP_FILES_DIR)).entryList({QStringLiteral("*.desktop")});
    QCOMPARE(entries.size(), 1);
    QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"), entries.first());

    const QIcon icon = MainWindowInstance()->windowIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{48, 48}, {128, 128}, {256, 256}}));
    for (const QSize &size : icon.availableSizes())
        QCOMPARE(icon.pixmap(size).size(), size);
    QVERIFY(!QApplication::windowIcon().isNull());
}

// The package's copyright file holds the notice the About box shows, with its
// "All Rights Reserved." as the licence.
void StartupTest::packageCopyrightIsTheAboutBoxNotice()
{
    QFile file(QStringLiteral(PACKAGING_DIR "/copyright"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("Copyright: ") + AboutNotice));
    const qsizetype license = lines.indexOf(QStringLiteral("License: proprietary"));
    QVERIFY(license >= 0);
    QCOMPARE(lines.value(license + 1), QStringLiteral(" All Rights Reserved."));
}

void StartupTest::errorInAHandlerIsReportedAndTheLoopGoesOn()
{
    FailingHandler handler;
    QCoreApplication::postEvent(&handler, new QEvent(kThrowEvent));
    QCoreApplication::postEvent(&handler, new QEvent(kCountEvent));
    QTRY_COMPARE(prompts_.messages.size(), 1);
    QCOMPARE(handler.counted, 1);
    QVERIFY(prompts_.messages.first().startsWith(QStringLiteral("Unexpected Error\n\n")));
    QVERIFY(prompts_.messages.first().contains(QStringLiteral("handler failed on purpose")));

    // A later failure is reported again.
    QCoreApplication::postEvent(&handler, new QEvent(kThrowEvent));
    QTRY_COMPARE(prompts_.messages.size(), 2);
    QVERIFY(MainWindowInstance()->isVisible());
}

void StartupTest::errorInAClickedButtonIsReportedOnce()
{
    QPushButton button(QStringLiteral("Calculate"));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] {
        ++clicks;
        throw std::runtime_error("calculation failed");
    });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(&button, Qt::LeftButton);
    QTRY_COMPARE(prompts_.messages.size(), 1);
    QVERIFY(prompts_.messages.first().contains(QStringLiteral("calculation failed")));
    // The button still works afterwards.
    QTest::mouseClick(&button, Qt::LeftButton);
    QTRY_COMPARE(clicks, 2);
    QTRY_COMPARE(prompts_.messages.size(), 2);
}

void StartupTest::closingTheMainWindowEndsTheLoopWithStatus0()
{
    QPointer<MainWindow> window = MainWindowInstance();
    QTimer::singleShot(0, window, [window] { window->close(); });
    QTimer watchdog;
    bool timedOut = false;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        QCoreApplication::exit(3);
    });
    watchdog.start(10000);
    const int status = App()->exec();
    QVERIFY(!timedOut);
    QCOMPARE(status, 0);
    QVERIFY(!window || !window->isVisible());
}

int main(int argc, char *argv[])
{
    Veltrona app(argc, argv);
    // State left over from an earlier use must not survive start-up.
    Shared().DataEntered = true;
    Shared().OutputChanged = true;

    PrepareShell();
    OpenApplication(app);
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "StartupTest.moc"

// Paste, drops on the grid and on the drop target, the export and the data
// limit in the opened main window, with the real hooks.

#include "app/Startup.h"
#include "base/Canvas.h"
#include "base/FileTypes.h"
#include "base/Prompts.h"
#include "base/ResourcePictures.h"
#include "base/SharedState.h"
#include "data/DataManagerReaders.h"
#include "data/DataManagerState.h"
#include "data/DataWindow.h"
#include "data/DataWindows.h"
#include "data/GridTransfers.h"
#include "grid/GridState.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/MainWindowHooks.h"

#include "GuiTestMain.h"
#include "TestFiles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using namespace veltrona;

namespace {

// Records each prompt as one string in calls instead of answering through a dialog, so a test can
// compare the whole sequence of beeps, messages and save requests in order.
class FakeUser : public Prompts
{
public:
    void Beep() override { calls << QStringLiteral("beep"); }
    void Message(const QString &text, QWidget *) override { calls << "message " + text; }
    QString SaveFileName(const QString &caption, const QString &suggested, const QString &filter, QWidget *) override
    {
        // Caption, suggested name and filter are each quoted, giving a record such as save "Export
        // tab delimited data" "Export.txt" "…", which the export test compares in full.
        calls << QStringLiteral("save \"%1\" \"%2\" \"%3\"").arg(caption, suggested, filter);
        return savePath;
    }

    // The answer to every save prompt; it stays empty unless a test sets it before exporting.
    QString savePath;
    QStringList calls;
};

// Sends a drag-enter and then a drop at the same point, both offering a copy, as a real drag does.
// The mime data is only borrowed, so it must outlive both events; each caller keeps it on its own
// stack until this returns.
void SendDrop(QWidget *target, QMimeData &data)
{
    const QPointF at(10, 10);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &drop);
}

// Every path becomes a local file URL whether or not the file exists, which lets a test drop a
// missing file.
void DropFiles(QWidget *target, const QStringList &paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    SendDrop(target, data);
}

void DropText(QWidget *target, const QString &text)
{
    QMimeData data;
    data.setText(text);
    SendDrop(target, data);
}

// If the file cannot be opened, readAll gives an empty array, so the comparison that follows fails
// instead of crashing.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The text recorded when a dropped file cannot be opened at all; the other import failures name
// the file in their message.
const QString ImportError = QStringLiteral("message Import Error\n\nThere was an error when opening the file.");

}  // namespace

// Drives the opened main window through its installed hooks. init gives each test a fresh window
// with Descriptives chosen and FakeUser as the prompts. cleanup deletes the data window and
// flushes deferred deletes before deleting the main window.
class GridTransfersWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void paste_takes_the_clipboard_text();
    void files_and_text_dropped_on_the_grid();
    void drop_target_pictures_and_cursor();
    void a_click_on_the_drop_target_opens_the_file_manager();
    void drops_on_the_drop_target();
    void export_writes_the_file_and_reports();
    void data_limit_set_and_reset();
    void data_limit_field_and_slider_mirror_each_other();

private:
    void Choose(int procedure);
    QString WriteFile(const QString &name, const QByteArray &bytes);
    QString Status() const { return window->StatusLine()->text(); }
    DataWindow *OpenLimitPage();

    // Reassigned in init, so each test starts with no recorded calls and an empty save path.
    FakeUser user;
    QTemporaryDir dir;
    MainWindow *window = nullptr;
    // Bound once, when the test object is built; every test reads and writes grid cells through
    // this reference.
    GridCells &grid = SumGridCells();
};

void GridTransfersWindowTest::init()
{
    PrepareShell();
    // Hooks are reset before they are installed, so none left by an earlier test stay active.
    ResetWindowHooks();
    InstallWindowHooks();
    user = FakeUser();
    // The prompts are set before the window is made, so any prompt raised while the window is
    // built is recorded.
    SetUserPrompts(&user);
    window = MainWindowInstance();
    window->show();
    // Choose also checks that the selection really changed the current procedure.
    Choose(ProcDescriptives);
}

void GridTransfersWindowTest::cleanup()
{
    // Deleting a null pointer does nothing, so this is harmless when a test opened no data window.
    delete OpenDataWindow();
    // Runs any pending deleteLater deletions now, while the main window they may refer to still
    // exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete window;
    // Cleared so that no later test reaches the actions of the window that was just deleted.
    SetDataExchangeActions(nullptr);
    SetUserPrompts(nullptr);
    ResetWindowHooks();
}

void GridTransfersWindowTest::Choose(int procedure)
{
    // Only the list selection is changed here; the compare then checks that the shared current
    // procedure followed it.
    window->SumStatList()->selectRow(ListRowOfProcedure(procedure));
    QCOMPARE(Shared().CurrentProcedure, procedure);
}

QString GridTransfersWindowTest::WriteFile(const QString &name, const QByteArray &bytes)
{
    return veltrona::testing::WriteTestFile(QDir(dir.path()), name, bytes);
}

DataWindow *GridTransfersWindowTest::OpenLimitPage()
{
    // Opens the Data Manager and switches to its second tab, index 1, where the limit field,
    // slider and buttons are tested. The drop-target click test expects index 0 afterwards.
    OpenDataManager();
    DataWindow *manager = OpenDataWindow();
    manager->PageTabs()->setCurrentIndex(1);
    return manager;
}

void GridTransfersWindowTest::paste_takes_the_clipboard_text()
{
    Choose(ProcCorrelation);
    // Tab-separated text with CRLF line ends. Row 0 of the grid holds the names and column 1 holds
    // the first variable, so cell (2,2) is the second variable of the second case, 40.
    QGuiApplication::clipboard()->setText(QStringLiteral("Income\tAge\r\n50\t30\r\n60\t40\r\n"));
    WindowHooks().PasteGridData();
    QCOMPARE(grid.Text(0, 1), QStringLiteral("Income"));
    QCOMPARE(grid.Text(2, 2), QStringLiteral("40"));
    QCOMPARE(Status(), QStringLiteral("Ready: 2 variables and 2 observations loaded."));
    QVERIFY(Shared().DataEntered);

    // An empty clipboard changes nothing.
    QGuiApplication::clipboard()->clear();
    // With the clipboard empty, the paste ends without touching the grid, so 40 is still in place.
    WindowHooks().PasteGridData();
    QCOMPARE(grid.Text(2, 2), QStringLiteral("40"));
}

void GridTransfersWindowTest::files_and_text_dropped_on_the_grid()
{
    QWidget *viewport = window->SumGrid()->viewport();
    Choose(ProcOlsRegression);
    const QString tab = WriteFile("three.txt", "y\tx1\tx2\n1\t2\t3\n");
    const QString csv = WriteFile("other.csv", "a,b\n7,8\n");
    // Two files dropped at once. The tab file's x2 value, 3, appears in row 1, column 3.
    DropFiles(viewport, {tab, csv});
    QCOMPARE(grid.Text(1, 3), QStringLiteral("3"));
    QCOMPARE(DataManager().VariablesLoaded, 11);
    QCOMPARE(Status(), QStringLiteral("Ready: 11 variables and 1 observations loaded."));

    // The two-column csv dropped alone replaces the grid: column 3 from the earlier file is now
    // empty.
    DropFiles(viewport, {csv});
    QCOMPARE(grid.Text(1, 1), QStringLiteral("7"));
    QCOMPARE(grid.Text(1, 3), QString());

    const char sep = 1;
    QByteArray dcs;
    for (int i = 0; i < 15; ++i)
        dcs += "h\n";
    dcs += QByteArray("p") + sep + "q\n5" + sep + "6\n";
    DropFiles(viewport, {WriteFile("system.dcs", dcs)});
    QCOMPARE(grid.Text(0, 2), QStringLiteral("q"));
    QCOMPARE(grid.Text(1, 2), QStringLiteral("6"));

    // A file that cannot be read, is no text or holds no data: a message
    // naming it, the grid and the status line untouched.
    const QString status = Status();
    // Three failures in a row: a missing file, a file holding NUL bytes, and a file of blanks and
    // empty lines. Each one records a beep and then a message.
    DropFiles(viewport, {dir.filePath("missing.csv")});
    DropFiles(viewport, {WriteFile("program.txt", QByteArray("\x7F" "ELF\x02\x01\x01\0\0\0", 10))});
    DropFiles(viewport, {WriteFile("nothing.csv", " \n\n")});
    QCOMPARE(user.calls, QStringList({"beep", ImportError, "beep",
                                      "message Import Error\n\n\"program.txt\" is not a text data file.", "beep",
                                      "message Import Error\n\n\"nothing.csv\" holds no data."}));
    QCOMPARE(grid.Text(0, 2), QStringLiteral("q"));
    QCOMPARE(grid.Text(1, 2), QStringLiteral("6"));
    // After all three failures the status line still shows what it showed before them.
    QCOMPARE(Status(), status);

    // A file longer than the data limit: how many rows were left out.
    QByteArray many = "v\n";
    for (int i = 1; i <= 2100; ++i)
        many += QByteArray::number(i) + "\n";
    DropFiles(viewport, {WriteFile("many.csv", many)});
    QCOMPARE(grid.Text(2000, 1), QStringLiteral("2000"));
    QCOMPARE(Status(), QStringLiteral("2,000 of 2,100 rows loaded: the data limit is 2,000"));

    Choose(ProcDescriptives);
    // Text is dropped here rather than files, with one variable, so the status line uses the
    // singular "variable".
    DropText(viewport, QStringLiteral("Score\n4\n5\n"));
    QCOMPARE(grid.Text(2, 1), QStringLiteral("5"));
    QCOMPARE(Status(), QStringLiteral("Ready: 1 variable and 2 observations loaded."));
}

void GridTransfersWindowTest::drop_target_pictures_and_cursor()
{
    Canvas *target = window->DropTarget();
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);

    Choose(2);  // a form: the target is disabled
    QCoreApplication::sendEvent(target, &enter);
    // With the target disabled, entering and leaving both keep the Upload164 picture and the arrow
    // cursor.
    QCOMPARE(target->Backdrop(), Upload164Picture());
    QCOMPARE(target->cursor().shape(), Qt::ArrowCursor);
    QCoreApplication::sendEvent(target, &leave);
    QCOMPARE(target->Backdrop(), Upload164Picture());

    Choose(ProcDescriptives);
    QCoreApplication::sendEvent(target, &enter);
    // Enabled, hovering shows Upload264 with the copy cursor, and leaving shows Upload064 with the
    // arrow.
    QCOMPARE(target->Backdrop(), Upload264Picture());
    QCOMPARE(target->cursor().shape(), Qt::DragCopyCursor);
    QCoreApplication::sendEvent(target, &leave);
    QCOMPARE(target->Backdrop(), Upload064Picture());
    QCOMPARE(target->cursor().shape(), Qt::ArrowCursor);

    // Once the store holds data, leaving shows Upload364 instead of Upload064.
    LoadDroppedTextFile(WriteFile("store.csv", "a,b\n1,2\n"), QStringLiteral("csv"));
    QCoreApplication::sendEvent(target, &enter);
    QCoreApplication::sendEvent(target, &leave);
    QCOMPARE(target->Backdrop(), Upload364Picture());
}

void GridTransfersWindowTest::a_click_on_the_drop_target_opens_the_file_manager()
{
    DataWindow *manager = OpenLimitPage();
    // The manager is hidden while on its limit page, so the click must both show it again and
    // switch it back to page 0.
    manager->hide();
    QTest::mousePress(window->DropTarget(), Qt::LeftButton);
    QVERIFY(manager->isVisible());
    QCOMPARE(manager->PageTabs()->currentIndex(), 0);
    QCOMPARE(window->DropTarget()->Backdrop(), Upload264Picture());
    // The click only opens the manager; it loads nothing into the store.
    QCOMPARE(StoreColumns(), 0);
    // Released at the end so that no button stays pressed into the next test.
    QTest::mouseRelease(window->DropTarget(), Qt::LeftButton);
}

void GridTransfersWindowTest::drops_on_the_drop_target()
{
    Canvas *target = window->DropTarget();
    // Text dropped on the target is refused with a message that names no file, and the store stays
    // empty.
    DropText(target, QStringLiteral("1\t2"));
    QCOMPARE(user.calls,
             QStringList({"message The data file was not recognized.  Please see the Help module for information on "
                          "formatting files for Veltrona."}));
    QCOMPARE(StoreColumns(), 0);

    DropFiles(target, {WriteFile("first.txt", "a\tb\tc\n1\t2\t3\n"), WriteFile("second.csv", "z\n1\n")});
    // The store takes the three columns of the first file.
    QCOMPARE(StoreColumns(), 3);
    QCOMPARE(target->Backdrop(), Upload364Picture());
}

void GridTransfersWindowTest::export_writes_the_file_and_reports()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("Score\n1\n2\n3\n"));
    // Uses the plain PasteGridData rather than the window hook. The export then writes LF line
    // ends, with no CR, and the first recorded call is the save prompt.
    PasteGridData();
    user.savePath = dir.filePath("out.txt");
    CurrentDataExchangeActions()->ExportTabDelimited();
    QCOMPARE(user.calls.value(0), QStringLiteral("save \"Export tab delimited data\" \"Export.txt\" \"%1\"")
                                      .arg(FileDialogFilter(*TextPlain())));
    QCOMPARE(ReadAll(user.savePath), QByteArray("Score\n1\n2\n3\n"));
    QCOMPARE(Status(), QStringLiteral("Ready: Data export completed."));

    // Correlation after a one-column paste writes both columns.
    Choose(ProcCorrelation);
    QGuiApplication::clipboard()->setText(QStringLiteral("1\n2\n"));
    PasteGridData();
    // The names of columns 1 and 2 are cleared, yet both columns are exported. Each row becomes
    // the value, a comma and an empty second field.
    grid.SetText(0, 1, QString());
    grid.SetText(0, 2, QString());
    user.savePath = dir.filePath("out.csv");
    CurrentDataExchangeActions()->ExportCommaDelimited();
    QCOMPARE(ReadAll(user.savePath), QByteArray("1,\n2,\n"));
    QCOMPARE(DataManager().VariablesLoaded, 2);

    // A file that cannot be written: the message, nothing else changes.
    user.calls.clear();
    // The status line and the count are set to marker values, to show that a failed write changes
    // neither.
    window->StatusLine()->setText(QStringLiteral("before"));
    DataManager().VariablesLoaded = 7;
    // The folder does not exist, so the file cannot be created.
    user.savePath = dir.filePath("no/such/folder/out.csv");
    CurrentDataExchangeActions()->ExportCommaDelimited();
    // mid(1) skips the recorded save prompt and keeps what follows it.
    QCOMPARE(user.calls.mid(1), QStringList({"beep", "message Export Error\n\nCould not create the data file."}));
    QCOMPARE(Status(), QStringLiteral("before"));
    QCOMPARE(DataManager().VariablesLoaded, 7);
}

void GridTransfersWindowTest::data_limit_set_and_reset()
{
    DataWindow *manager = OpenLimitPage();
    // Each step gives the text typed, what the field shows after Set, and the resulting RowLimit.
    // The grid then has RowLimit - 1 rows: 50 is raised to 100, giving RowLimit 102 and 101 grid
    // rows; 250000 is cut to 100000; "word" gives 100; "5000.7" stays in the field but sets 5002.
    struct Step
    {
        QString typed;
        QString field;
        int rowLimit;
    };
    for (const Step &step : {Step{"50", "100", 102}, Step{"250000", "100000", 100002}, Step{"word", "100", 102},
                             Step{"5000.7", "5000.7", 5002}}) {
        // A marker is put in a case cell before each Set, to show that every Set clears the grid.
        grid.SetText(1, 1, QStringLiteral("typed"));
        manager->LimitField()->setText(step.typed);
        QVERIFY(manager->SetButton()->isEnabled());
        manager->SetButton()->click();
        QCOMPARE(manager->LimitField()->text(), step.field);
        QCOMPARE(Shared().RowLimit, step.rowLimit);
        QCOMPARE(grid.RowCount(), step.rowLimit - 1);
        QCOMPARE(grid.Text(1, 1), QString());
        QVERIFY(!manager->SetButton()->isEnabled());
        QVERIFY(manager->ConfirmHint()->isHidden());
    }

    manager->ResetButton()->click();
    // Reset returns to a limit of 2000: RowLimit 2002, 2001 grid rows, and the field and slider
    // both show 2000.
    QCOMPARE(Shared().RowLimit, 2002);
    QCOMPARE(grid.RowCount(), 2001);
    QCOMPARE(manager->LimitField()->text(), QStringLiteral("2000"));
    QCOMPARE(manager->LimitSlider()->value(), 2000);
}

void GridTransfersWindowTest::data_limit_field_and_slider_mirror_each_other()
{
    DataWindow *manager = OpenLimitPage();
    // Moving the slider writes the field, shows the hint and enables Set, but RowLimit keeps its
    // old 2002 until Set is clicked.
    manager->LimitSlider()->setValue(3000);
    QCOMPARE(manager->LimitField()->text(), QStringLiteral("3000"));
    QVERIFY(manager->ConfirmHint()->isVisibleTo(manager));
    QVERIFY(manager->SetButton()->isEnabled());
    QCOMPARE(Shared().RowLimit, 2002);

    // Typing moves the slider but leaves what was typed until Set.
    manager->LimitField()->clear();
    QTest::keyClicks(manager->LimitField(), QStringLiteral("5"));
    QCOMPARE(manager->LimitField()->text(), QStringLiteral("5"));
    // The typed 5 stays in the field while the slider shows 100, the value Set would apply to 5.
    // Typing on to 5000 moves the slider to 5000.
    QCOMPARE(manager->LimitSlider()->value(), 100);
    QTest::keyClicks(manager->LimitField(), QStringLiteral("000"));
    QCOMPARE(manager->LimitSlider()->value(), 5000);
}

VELTRONA_GUI_TEST_MAIN(GridTransfersWindowTest)
#include "GridTransfersWindowTest.moc"

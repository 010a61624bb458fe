// The Data Manager window in the opened main window: how it opens, its
// controls, its lists under the mouse, Load, Clear All, Open and Close, and
// the readers that fill it from files chosen in a dialog or dropped.

#include "base/FileTypes.h"
#include "base/Prompts.h"
#include "base/ResourcePictures.h"
#include "base/SharedState.h"
#include "app/Startup.h"
#include "data/DataManagerReaders.h"
#include "data/DataManagerState.h"
#include "data/DataWindow.h"
#include "data/DataWindows.h"
#include "data/VariableListWidget.h"
#include "grid/GridState.h"
#include "output/ChoiceDialog.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/MainToolbar.h"
#include "ui/main_window/MainWindowHooks.h"
#include "base/Canvas.h"

#include "GuiTestMain.h"
#include "TestFiles.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace veltrona;

namespace {

// Answers the file dialogs from a queue and notes every prompt.
class FakeUser : public Prompts
{
public:
    // Each prompt is recorded in calls, so the tests can compare the exact sequence of beeps,
    // messages and dialogs.
    void Beep() override { calls << QStringLiteral("beep"); }
    void Message(const QString &text, QWidget *) override { calls << "message " + text; }
    QString OpenFileName(const QString &caption, const QString &folder, const QString &filter, QWidget *) override
    {
        // The caption, folder and filter are recorded in quotes, in the form the tests compare
        // against.
        calls << QStringLiteral("open dialog \"%1\" in \"%2\" for \"%3\"").arg(caption, folder, filter);
        // Queued paths are taken in order. An empty queue answers with an empty path, as a
        // cancelled dialog would.
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }

    QStringList paths;
    QStringList calls;
};

// The recorded form of the message that follows the beep for a missing file, a directory or an
// overlong line.
const QString ImportError = QStringLiteral("message Import Error\n\nThere was an error when opening the file.");

// The tests treat a null result as meaning that no Data Manager window exists.
DataWindow *Manager()
{
    return OpenDataWindow();
}

// Each row is given as "name|column", for example "a|1" for the first variable of abc.csv.
QStringList Rows(const VariableListWidget *list)
{
    QStringList rows;
    for (int r = 0; r < list->RowCount(); ++r)
        rows << list->Cell(r, 0) + "|" + list->Cell(r, 1);
    return rows;
}

void ClickRow(VariableListWidget *list, int row)
{
    // Clicks the centre of the row on the viewport, so the list's own mouse handling runs.
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

void PressHeading(VariableListWidget *list)
{
    QHeaderView *header = list->header();
    // The point is 20 pixels into the first heading section, halfway down the header.
    const QPoint point(header->sectionViewportPosition(0) + 20, header->height() / 2);
    // Press and release are sent separately, on the header's viewport.
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, point);
}

// A click on a variable, then a press on the analysis list's heading.
void ChooseAnalysis(DataWindow *manager, int variableRow)
{
    ClickRow(manager->VariableList(), variableRow);
    PressHeading(manager->AnalysisList());
}

// Text dragged in from elsewhere and dropped on the list.
void DropText(VariableListWidget *list)
{
    QMimeData data;
    // The text is not what gets added: the tests expect the variable selected in the variable list
    // to arrive.
    data.setText(QStringLiteral("v"));
    const QPointF at(10, 10);
    // The enter event comes first, then the drop, in the order a real drag delivers them.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(list->viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(list->viewport(), &drop);
}

void DeleteClosedWindows()
{
    // Runs pending deleteLater deletions now, so a closed window is really gone before the next
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class DataWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test. It builds the shell and the main window and routes prompts to the
    // fake user.
    void init();
    void cleanup();

    // The _data slot supplies one row per procedure to the test of the same name.
    void opening_fits_the_lists_to_the_procedure_data();
    void opening_fits_the_lists_to_the_procedure();
    void controls_stand_at_their_design_places();
    void a_dialog_read_lists_the_variables_and_closes_the_choice_dialog();
    void a_system_file_read_by_menu_or_drop();
    void a_file_without_variables_still_shows_the_manager();
    void a_read_cut_by_the_data_limit_says_how_many_rows_were_left_out();
    void a_file_that_cannot_be_read_changes_nothing_data();
    void a_file_that_cannot_be_read_changes_nothing();
    void clear_all_after_a_dialog_read_and_after_a_drop();
    void the_mouse_fills_the_lists_and_load_fills_the_grid();
    void a_refused_load_keeps_the_window_and_the_grid();
    void lists_are_kept_after_load_for_the_same_procedure_only();
    void rows_leave_the_target_lists_by_double_click_or_drag();
    void close_hides_and_sets_the_drop_targets_picture();
    void return_and_escape_press_close();
    void the_data_limit_page_shows_the_limit();
    void open_closes_the_window_for_the_load_data_dialog();
    void a_new_window_lists_the_store_again();
    void every_read_lists_its_variables_in_order_with_none_selected();

private:
    void Choose(int procedure);
    QString WriteFile(const QString &name, const QByteArray &bytes);
    // A comma file of the variables a, b and c and three cases, dropped on
    // the drop target.
    void DropThreeVariables();
    // A QPointer, so it reads null once the window is deleted.
    QPointer<MainWindow> window;
    FakeUser user;
    // Files written by the tests go here and are removed with the directory.
    QTemporaryDir dir;
};

void DataWindowTest::init()
{
    PrepareShell();
    ResetWindowHooks();
    SetUserPrompts(&user);
    // The fake is reset after being installed, which clears the paths and calls left by an earlier
    // test.
    user = FakeUser();
    InstallDataManager();
    // Routes the window hook to OpenDataManager, which the drop-target tests call directly as
    // well.
    WindowHooks().OpenDataManager = OpenDataManager;
    window = MainWindowInstance();
    window->show();
}

void DataWindowTest::cleanup()
{
    // Deletes any manager and the choice dialog, then flushes deferred deletions. Only after that
    // does it delete the main window and unset the prompts and hooks.
    delete Manager();
    CloseChoiceDialog();
    DeleteClosedWindows();
    delete window;
    SetDataExchangeActions(nullptr);
    SetUserPrompts(nullptr);
    ResetWindowHooks();
}

void DataWindowTest::Choose(int procedure)
{
    // Choosing a procedure is a row selection in the procedure list, and the QCOMPARE confirms the
    // selection took effect.
    window->SumStatList()->selectRow(ListRowOfProcedure(procedure));
    QCOMPARE(Shared().CurrentProcedure, procedure);
}

QString DataWindowTest::WriteFile(const QString &name, const QByteArray &bytes)
{
    return veltrona::testing::WriteTestFile(QDir(dir.path()), name, bytes);
}

void DataWindowTest::DropThreeVariables()
{
    // The dropped file goes through the csv reader and must leave a manager window in place.
    LoadDroppedTextFile(WriteFile("abc.csv", "a,b,c\n1,2,3\n4,5,6\n7,8,9\n"), QStringLiteral("csv"));
    QVERIFY(Manager());
}

void DataWindowTest::opening_fits_the_lists_to_the_procedure_data()
{
    QTest::addColumn<int>("procedure");
    QTest::addColumn<QString>("analysis");
    QTest::addColumn<QString>("independent");
    QTest::addColumn<bool>("independentShown");
    QTest::addColumn<int>("independentHeight");
    // Weighted Mean gives the independent list a short 42-pixel height. The other procedures keep
    // 206, and Frequencies hides the list.
    QTest::newRow("Frequencies") << int(ProcFrequencies) << "Analysis Variable" << "Independent Variables" << false
                                 << 206;
    QTest::newRow("Weighted Mean") << int(ProcWeightedMean) << "Mean" << "Count" << true << 42;
    QTest::newRow("OLS") << int(ProcOlsRegression) << "Dependent" << "Independent" << true << 206;
    QTest::newRow("Z-Score") << int(ProcZScore) << "Analysis Variable" << "Independent Variables" << true << 206;
}

void DataWindowTest::opening_fits_the_lists_to_the_procedure()
{
    QFETCH(int, procedure);
    QFETCH(QString, analysis);
    QFETCH(QString, independent);
    QFETCH(bool, independentShown);
    QFETCH(int, independentHeight);
    Choose(procedure);
    // The DataMgr menu item opens the manager.
    window->MenuItem(QStringLiteral("DataMgr"))->trigger();

    DataWindow *manager = Manager();
    QVERIFY(manager);
    QVERIFY(manager->isVisible());
    QCOMPARE(manager->windowTitle(), QStringLiteral("Data Manager"));
    QCOMPARE(manager->size(), QSize(415, 482));
    QCOMPARE(manager->PageTabs()->currentIndex(), 0);
    QCOMPARE(manager->AnalysisList()->Heading(), analysis);
    QCOMPARE(manager->IndependentList()->Heading(), independent);
    QCOMPARE(manager->IndependentList()->isVisible(), independentShown);
    QCOMPARE(manager->IndependentList()->height(), independentHeight);
    // A fresh window shows no variables in any of its three lists.
    QCOMPARE(manager->VariableList()->RowCount() + manager->AnalysisList()->RowCount()
                 + manager->IndependentList()->RowCount(),
             0);
    QVERIFY(!manager->LoadButton()->isEnabled());
    QVERIFY(!manager->ClearAllButton()->isEnabled());
    QCOMPARE(manager->InstructionLabel()->text(), DataManagerInstruction);
    // Opening the window alone does not record a procedure for the lists.
    QCOMPARE(Shared().ListsProcedure, -1);
}

void DataWindowTest::controls_stand_at_their_design_places()
{
    DataWindow *manager = DataWindowInstance();
    // Each control's rectangle in window coordinates, looked up by object name.
    const struct
    {
        const char *name;
        QRect rect;
    } design[] = {
        {"PushButton2", {319, 453, 76, 20}}, {"TabPanel1", {20, 14, 375, 427}},   {"Label1", {40, 60, 346, 61}},
        {"ProgressBar1", {171, 66, 202, 6}}, {"PushButton3", {82, 407, 76, 20}},  {"PushButton1", {170, 407, 76, 20}},
        {"PushButton4", {258, 407, 76, 20}}, {"VarList", {40, 133, 160, 260}},    {"Label2", {40, 60, 346, 122}},
        {"Label3", {127, 217, 160, 20}},     {"Slider1", {40, 280, 335, 58}},     {"PushButton5", {119, 407, 80, 20}},
        {"PushButton6", {222, 407, 80, 20}}, {"DVList", {216, 133, 160, 42}},     {"IVList", {216, 187, 160, 206}},
        {"TextField1", {167, 245, 80, 22}},  {"Label4", {119, 357, 177, 27}},
    };
    for (const auto &control : design) {
        auto *widget = manager->findChild<QWidget *>(QString::fromLatin1(control.name));
        QVERIFY2(widget, control.name);
        // Mapped to the window, so nesting inside the tab panel does not change the comparison.
        const QRect inWindow(widget->mapTo(manager, QPoint(0, 0)), widget->size());
        QVERIFY2(inWindow == control.rect, control.name);
    }
    // Resizing moves nothing.
    manager->resize(600, 300);
    // After the resize, the analysis list stays at its design place.
    QCOMPARE(manager->AnalysisList()->mapTo(manager, QPoint(0, 0)), QPoint(216, 133));
    // The limit explanation ends in two spaces and contains a doubled space in "up  to". Both are
    // checked as written.
    QCOMPARE(manager->LimitExplanation()->text().right(2), QStringLiteral("  "));
    QVERIFY(manager->LimitExplanation()->text().contains(QStringLiteral("session up  to 100,000")));
    // On a fresh window, Set is visible but disabled.
    QVERIFY(manager->SetButton()->isHidden() == false && !manager->SetButton()->isEnabled());
    QVERIFY(manager->ConfirmHint()->isHidden());
    QVERIFY(manager->LoadingBar()->isHidden());
    // The field starts at the 2,000-row limit.
    QCOMPARE(manager->LimitField()->text(), QStringLiteral("2000"));
    QCOMPARE(manager->VariableList()->columnWidth(0), 200);
    QCOMPARE(manager->AnalysisList()->toolTip(), QStringLiteral("Double-click to remove a variable"));
}

void DataWindowTest::a_dialog_read_lists_the_variables_and_closes_the_choice_dialog()
{
    Choose(ProcDescriptives);
    // The Open toolbar button shows the Load Data choice dialog.
    window->Toolbar()->OpenButton->trigger();  // the Load Data choice dialog
    QVERIFY(IsChoiceDialogOpen());
    // A cancelled file dialog changes nothing and keeps the choice dialog.
    window->MenuItem(QStringLiteral("FileImport2"))->trigger();
    QVERIFY(IsChoiceDialogOpen());
    // The cancelled read created no manager.
    QVERIFY(!Manager());

    // The headings carry " $" and " %", one cell is a quoted "$1 200", and the second case has
    // only two fields.
    user.paths << WriteFile("money.csv", "Name,Income $,Share %\nAnn,\"$1 200\",5%\nBo,300\n");
    window->MenuItem(QStringLiteral("FileImport2"))->trigger();
    QCOMPARE(user.calls.last(), QStringLiteral("open dialog \"Select text data file\" in \"\" for \"%1\"")
                                    .arg(FileDialogFilter(*TextCsv())));
    QVERIFY(!IsChoiceDialogOpen());
    DataWindow *manager = Manager();
    QVERIFY(manager && manager->isVisible());
    // The names are listed without their " $" and " %" parts.
    QCOMPARE(Rows(manager->VariableList()), (QStringList{"Name|1", "Income|2", "Share|3"}));
    // The quoted "$1 200" is stored as 1200.
    QCOMPARE(DataManager().store.Cell(1, 2), QStringLiteral("1200"));
    // Three rows: the heading and two cases.
    QCOMPARE(DataManager().store.Rows(), 3);
    QCOMPARE(manager->InstructionLabel()->text(), DragAndDropInstruction);
    QVERIFY(manager->LoadingBar()->isHidden());
    // The picture for a store that holds data.
    QCOMPARE(window->DropTarget()->Backdrop(), Upload364Picture());
    // Nothing reaches the grid or the status line.
    QVERIFY(!Shared().DataEntered);
    QCOMPARE(SumGridCells().Text(1, 1), QString());
    QCOMPARE(window->StatusLine()->text(), InstructionText(ProcDescriptives));

    // The tab import filters on text/plain.
    user.paths << WriteFile("t.txt", "x\ty\n1\t2\n");
    window->MenuItem(QStringLiteral("FileImport1"))->trigger();
    // The filter ends the recorded call, so checking its end is enough.
    QVERIFY(user.calls.last().endsWith(FileDialogFilter(*TextPlain()) + "\""));
    QCOMPARE(Rows(manager->VariableList()), (QStringList{"x|1", "y|2"}));
}

void DataWindowTest::a_system_file_read_by_menu_or_drop()
{
    QByteArray bytes;
    // Fifteen header lines, then the names and one case, with fields split by the byte 0x01.
    for (int i = 0; i < 15; ++i)
        bytes += "header\n";
    bytes += "a\x01" "b\x01" "c\n1\x01" "2\x01" "3\n";
    const QString path = WriteFile("data.dcs", bytes);

    ShowChoiceDialog(OptionsSetUp::LoadData);
    // A drop reads the file but leaves the choice dialog open. The menu read below closes it.
    LoadDroppedSystemFile(path);
    QVERIFY(IsChoiceDialogOpen());
    QCOMPARE(Rows(Manager()->VariableList()), (QStringList{"a|1", "b|2", "c|3"}));

    user.paths << path;
    window->MenuItem(QStringLiteral("FileOpenSys"))->trigger();
    QVERIFY(!IsChoiceDialogOpen());
    // The system-file dialog opens in the Documents folder, whereas the text import opened with an
    // empty folder.
    QCOMPARE(user.calls.last(),
             QStringLiteral("open dialog \"Select Veltrona system data file\" in \"%1\" for \"%2\"")
                 .arg(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                      FileDialogFilter(*SystemDataFileType())));
    // The heading and one case.
    QCOMPARE(DataManager().store.Rows(), 2);
    QCOMPARE(window->DropTarget()->Backdrop(), Upload364Picture());
}

void DataWindowTest::a_file_without_variables_still_shows_the_manager()
{
    // An empty file, and one made of a blank line, a space-only line and an empty quoted field.
    // Each must leave no variables.
    for (const QByteArray &bytes : {QByteArray(), QByteArray("\n \n\"\"\n")}) {
        // After Load for this procedure, so that fitting the lists alone
        // would keep Load enabled.
        Choose(ProcDescriptives);
        DropThreeVariables();
        ChooseAnalysis(Manager(), 0);
        Manager()->LoadButton()->click();
        // The empty file replaces the three-variable store that was just loaded.
        LoadDroppedTextFile(WriteFile("empty.csv", bytes), QStringLiteral("csv"));
        QVERIFY(Manager()->isVisible());
        QCOMPARE(StoreColumns(), 0);
        QCOMPARE(Manager()->VariableList()->RowCount(), 0);
        QCOMPARE(Manager()->InstructionLabel()->text(), QStringLiteral("\"empty.csv\" holds no data."));
        QVERIFY(!Manager()->LoadButton()->isEnabled());
        // The picture falls back to the empty-store one.
        QCOMPARE(window->DropTarget()->Backdrop(), Upload064Picture());
    }
    // A system file made of its 15 header lines and nothing more.
    LoadDroppedSystemFile(WriteFile("short.dcs", QByteArray("h\n").repeated(15)));
    QVERIFY(Manager()->isVisible());
    QCOMPARE(StoreColumns(), 0);
    QCOMPARE(Manager()->InstructionLabel()->text(), QStringLiteral("\"short.dcs\" holds no data."));
}

void DataWindowTest::a_read_cut_by_the_data_limit_says_how_many_rows_were_left_out()
{
    QByteArray bytes = "v\n";
    // 2,345 cases against the default 2,000 limit. The store keeps 2,000 plus the heading, and the
    // label reports "2,000 of 2,345" with thousands separators.
    for (int i = 1; i <= 2345; ++i)
        bytes += QByteArray::number(i) + "\n";
    LoadDroppedTextFile(WriteFile("long.csv", bytes), QStringLiteral("csv"));
    QCOMPARE(DataManager().store.Rows(), 2001);
    QCOMPARE(Manager()->InstructionLabel()->text(),
             QStringLiteral("2,000 of 2,345 rows loaded: the data limit is 2,000\n") + DragAndDropInstruction);

    // A file within the limit: the instruction alone.
    LoadDroppedTextFile(WriteFile("short.csv", "v\n1\n"), QStringLiteral("csv"));
    QCOMPARE(Manager()->InstructionLabel()->text(), DragAndDropInstruction);
}

void DataWindowTest::a_file_that_cannot_be_read_changes_nothing_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("message");
    // Each row names a failure that the body sets up, and the message expected after the beep.
    QTest::newRow("a missing file") << "missing" << ImportError;
    QTest::newRow("a directory") << "directory" << ImportError;
    QTest::newRow("a line too long to be text") << "long line" << ImportError;
    QTest::newRow("a binary file") << "binary"
                                   << QStringLiteral("message Import Error\n\n\"picture.csv\" is not a text data file.");
}

void DataWindowTest::a_file_that_cannot_be_read_changes_nothing()
{
    QFETCH(QString, what);
    QFETCH(QString, message);
    // A path that is never written, which gives the missing-file case.
    QString path = dir.filePath(QStringLiteral("missing.csv"));
    if (what == "directory")
        path = dir.path();
    else if (what == "long line")
        path = WriteFile("long.csv", QByteArray(17 * 1024 * 1024, ','));
    else if (what == "binary")
        path = WriteFile("picture.csv", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));

    Choose(ProcCorrelation);
    // Builds a state to preserve: three variables, b picked, and the manager hidden by Close.
    DropThreeVariables();
    DataWindow *manager = Manager();
    ChooseAnalysis(manager, 1);
    manager->CloseButton_Action();
    const QStringList variables = Rows(manager->VariableList());
    // Cleared so that only the failing read's prompts remain.
    user.calls.clear();

    // Hidden before: hidden after. Through the dialog, the choice dialog stays.
    ShowChoiceDialog(OptionsSetUp::LoadData);
    user.paths << path;
    // The dialog read reports failure by returning false.
    QVERIFY(!CurrentDataExchangeActions()->ImportTextDataFile(QStringLiteral("csv")));
    // mid(1) skips the recorded file dialog, leaving the beep followed by the message.
    QCOMPARE(user.calls.mid(1), (QStringList{"beep", message}));
    QVERIFY(IsChoiceDialogOpen());
    // The same window object, still hidden, with its lists, store and pick untouched.
    QCOMPARE(Manager(), manager);
    QVERIFY(manager->isHidden());
    QCOMPARE(manager->InstructionLabel()->text(), DragAndDropInstruction);
    QVERIFY(manager->LoadingBar()->isHidden());
    QCOMPARE(Rows(manager->VariableList()), variables);
    QCOMPARE(Rows(manager->AnalysisList()), QStringList{"b|2"});
    QCOMPARE(StoreColumns(), 3);
    QCOMPARE(DataManager().PickedName, QStringLiteral("b"));

    // Shown on the "Data Limit" page before: the same after, its field as
    // the user left it.
    manager->show();
    manager->PageTabs()->setCurrentIndex(1);
    manager->LimitField()->setText(QStringLiteral("5"));
    // A dropped read of the same path, this time while the window is shown on the Data Limit page.
    LoadDroppedTextFile(path, QStringLiteral("csv"));
    QVERIFY(manager->isVisible());
    QCOMPARE(manager->PageTabs()->currentIndex(), 1);
    // The edited field is not reset to the limit.
    QCOMPARE(manager->LimitField()->text(), QStringLiteral("5"));

    // No window before: none after.
    delete manager;
    user.calls.clear();
    LoadDroppedTextFile(path, QStringLiteral("csv"));
    QCOMPARE(user.calls, (QStringList{"beep", message}));
    // Flushes deletions before checking that no manager exists.
    DeleteClosedWindows();
    QVERIFY(!Manager());
    // The store keeps its three columns.
    QCOMPARE(StoreColumns(), 3);
}

void DataWindowTest::clear_all_after_a_dialog_read_and_after_a_drop()
{
    Choose(ProcDescriptives);
    user.paths << WriteFile("abc.csv", "a,b,c\n1,2,3\n");
    // Reads through the file dialog, using the queued path.
    ImportTextDataFile(QStringLiteral("csv"));
    DataWindow *manager = Manager();
    // Fitted before the read, while the store was empty.
    QVERIFY(!manager->ClearAllButton()->isEnabled());
    // Fitted again by a click on the drop target.
    OpenDataManager();
    QVERIFY(manager->ClearAllButton()->isEnabled());

    DropThreeVariables();
    QVERIFY(manager->ClearAllButton()->isEnabled());
    ChooseAnalysis(manager, 0);
    QVERIFY(manager->LoadButton()->isEnabled());
    // Clear All empties the store and all the lists, and restores the opening instruction and the
    // empty-store picture.
    QTest::mouseClick(manager->ClearAllButton(), Qt::LeftButton);
    QCOMPARE(StoreColumns(), 0);
    QCOMPARE(manager->VariableList()->RowCount() + manager->AnalysisList()->RowCount(), 0);
    QCOMPARE(manager->InstructionLabel()->text(), DataManagerInstruction);
    QVERIFY(!manager->LoadButton()->isEnabled());
    QVERIFY(!manager->ClearAllButton()->isEnabled());
    QCOMPARE(window->DropTarget()->Backdrop(), Upload064Picture());
    QCOMPARE(manager->AnalysisList()->Heading(), QStringLiteral("[+] Analysis Variable"));
}

void DataWindowTest::the_mouse_fills_the_lists_and_load_fills_the_grid()
{
    Choose(ProcCorrelation);
    DropThreeVariables();
    DataWindow *manager = Manager();
    // Clicking c adds a "[+]" prefix to both target headings.
    ClickRow(manager->VariableList(), 2);
    QCOMPARE(manager->AnalysisList()->Heading(), QStringLiteral("[+] Y Variable"));
    QCOMPARE(manager->IndependentList()->Heading(), QStringLiteral("[+] X Variable"));
    // The drop adds the selected variable, c. One analysis variable is enough to enable Load,
    // though a click is still refused without an X variable.
    DropText(manager->AnalysisList());
    QCOMPARE(Rows(manager->AnalysisList()), QStringList{"c|3"});
    QVERIFY(manager->LoadButton()->isEnabled());
    ClickRow(manager->VariableList(), 0);
    // A heading press is the other way in, and it puts a into the X list.
    PressHeading(manager->IndependentList());
    QCOMPARE(Rows(manager->IndependentList()), QStringList{"a|1"});
    // A click changes the heading and leaves the row itself in place, so the
    // press can go on into a drag.
    const QPersistentModelIndex pressed(manager->IndependentList()->model()->index(0, 0));
    ClickRow(manager->IndependentList(), 0);
    QCOMPARE(manager->IndependentList()->Heading(), QStringLiteral("[-] X Variable"));
    QVERIFY(pressed.isValid());

    // Load hides the manager, puts c in grid column 1 and a in column 2, and fills row 3 from the
    // third case, 7,8,9.
    QTest::mouseClick(manager->LoadButton(), Qt::LeftButton);
    QVERIFY(manager->isHidden());
    QCOMPARE(SumGridCells().Text(0, 1), QStringLiteral("c"));
    QCOMPARE(SumGridCells().Text(3, 1), QStringLiteral("9"));
    QCOMPARE(SumGridCells().Text(0, 2), QStringLiteral("a"));
    QCOMPARE(SumGridCells().Text(3, 2), QStringLiteral("7"));
    // All three store variables are counted, though only two were loaded.
    QCOMPARE(window->StatusLine()->text(),
             QStringLiteral("Ready: 3 variables and 3 observations available for analysis."));
    QVERIFY(Shared().DataEntered);
    // Load also enables Run.
    QVERIFY(window->Toolbar()->RunButton->isEnabled());
}

void DataWindowTest::a_refused_load_keeps_the_window_and_the_grid()
{
    Choose(ProcCorrelation);
    SumGridCells().SetText(1, 1, QStringLiteral("typed"));
    DropThreeVariables();
    DataWindow *manager = Manager();
    // Only the Y list is filled, so for Correlation the click is refused with the message below.
    ChooseAnalysis(manager, 0);
    user.calls.clear();
    QTest::mouseClick(manager->LoadButton(), Qt::LeftButton);
    QCOMPARE(user.calls, QStringList{QStringLiteral("message Please make sure the variable listboxes are completed "
                                                    "correctly.  Click 'Cancel' to leave the Data Manager.")});
    QVERIFY(manager->isVisible());
    QCOMPARE(SumGridCells().Text(1, 1), QStringLiteral("typed"));
}

void DataWindowTest::lists_are_kept_after_load_for_the_same_procedure_only()
{
    Choose(ProcCorrelation);
    DropThreeVariables();
    DataWindow *manager = Manager();
    ChooseAnalysis(manager, 1);
    // b is still selected, so it drops into the X list too, giving b in both lists.
    DropText(manager->IndependentList());
    // Called directly rather than clicked.
    manager->LoadButton_Action();
    QVERIFY(manager->isHidden());

    // Reopened for the same procedure, the manager brings back both lists and Load's enabled
    // state.
    OpenDataManager();
    QVERIFY(manager->isVisible());
    QCOMPARE(Rows(manager->AnalysisList()), QStringList{"b|2"});
    QCOMPARE(Rows(manager->IndependentList()), QStringList{"b|2"});
    QVERIFY(manager->LoadButton()->isEnabled());

    // Another procedure empties both target lists but keeps the three variables.
    Choose(ProcWeightedMean);
    OpenDataManager();
    QCOMPARE(manager->AnalysisList()->RowCount() + manager->IndependentList()->RowCount(), 0);
    QVERIFY(!manager->LoadButton()->isEnabled());
    QCOMPARE(manager->VariableList()->RowCount(), 3);
}

void DataWindowTest::rows_leave_the_target_lists_by_double_click_or_drag()
{
    Choose(ProcOlsRegression);
    DropThreeVariables();
    DataWindow *manager = Manager();
    ChooseAnalysis(manager, 0);
    // Adds a, b and c to the independent list by drop.
    for (int row : {0, 1, 2}) {
        ClickRow(manager->VariableList(), row);
        DropText(manager->IndependentList());
    }
    QCOMPARE(Rows(manager->IndependentList()), (QStringList{"a|1", "b|2", "c|3"}));

    // A drag leaving the list takes the selected row with it; with none
    // selected, nothing. (Qt hands a drag leave to a list only while a real
    // drag is under way, so the handler is called here.)
    ClickRow(manager->IndependentList(), 1);
    // Removes b, the selected row.
    manager->IndependentList_DragExit();
    QCOMPARE(Rows(manager->IndependentList()), (QStringList{"a|1", "c|3"}));
    // A second call, with nothing selected, removes nothing.
    manager->IndependentList_DragExit();
    QCOMPARE(manager->IndependentList()->RowCount(), 2);
    const QRect first = manager->IndependentList()->visualItemRect(manager->IndependentList()->topLevelItem(0));
    // A double-click removes the row under it, a.
    QTest::mouseDClick(manager->IndependentList()->viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(Rows(manager->IndependentList()), QStringList{"c|3"});
    // Load stays enabled, with the analysis row and c still in place.
    QVERIFY(manager->LoadButton()->isEnabled());

    ClickRow(manager->AnalysisList(), 0);
    manager->AnalysisList_DragExit();
    QCOMPARE(manager->AnalysisList()->RowCount(), 0);
    // Emptying the analysis list disables Load.
    QVERIFY(!manager->LoadButton()->isEnabled());
}

void DataWindowTest::close_hides_and_sets_the_drop_targets_picture()
{
    Choose(ProcDescriptives);
    OpenDataManager();
    // Cleared so the next check sees only what Close sets.
    window->DropTarget()->SetBackdrop(nullptr);
    QTest::mouseClick(Manager()->CloseButton(), Qt::LeftButton);
    QVERIFY(Manager() && Manager()->isHidden());
    // The empty-store picture, since nothing has been read yet.
    QCOMPARE(window->DropTarget()->Backdrop(), Upload064Picture());

    DropThreeVariables();
    window->DropTarget()->SetBackdrop(nullptr);
    Manager()->CloseButton_Action();
    // With data in the store, Close sets the other picture.
    QCOMPARE(window->DropTarget()->Backdrop(), Upload364Picture());
}

void DataWindowTest::return_and_escape_press_close()
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        OpenDataManager();
        QVERIFY(Manager()->isVisible());
        // The key goes to the variable list, yet it still closes the window.
        QTest::keyClick(Manager()->VariableList(), key);
        QVERIFY(Manager()->isHidden());
    }
}

void DataWindowTest::the_data_limit_page_shows_the_limit()
{
    DataWindow *manager = DataWindowInstance();
    // Changes the page's controls before the page is shown.
    manager->LimitField()->setText(QStringLiteral("5"));
    manager->SetButton()->setEnabled(true);
    manager->ConfirmHint()->show();
    // Showing the page resets the field and the slider to the limit, disables Set and hides the
    // hint.
    manager->PageTabs()->setCurrentIndex(1);
    QCOMPARE(manager->LimitField()->text(), QStringLiteral("2000"));
    QCOMPARE(manager->LimitSlider()->value(), 2000);
    QVERIFY(!manager->SetButton()->isEnabled());
    QVERIFY(manager->ConfirmHint()->isHidden());
    // The slider spans 100 to 100,000.
    QCOMPARE(manager->LimitSlider()->minimum(), 100);
    QCOMPARE(manager->LimitSlider()->maximum(), 100000);

    manager->LimitField()->setText(QStringLiteral("5"));
    // Leaving the page keeps the edited text.
    manager->PageTabs()->setCurrentIndex(0);
    QCOMPARE(manager->LimitField()->text(), QStringLiteral("5"));
}

void DataWindowTest::open_closes_the_window_for_the_load_data_dialog()
{
    DropThreeVariables();
    QTest::mouseClick(Manager()->OpenButton(), Qt::LeftButton);
    // The manager is already gone here, before deferred deletions are flushed.
    QVERIFY(!Manager());
    DeleteClosedWindows();
    QVERIFY(IsChoiceDialogOpen());
    ChoiceDialog *dialog = ChoiceDialogInstance();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Load Data"));
    // The dialog is 98 pixels high, with Tab Delimited checked as the first choice.
    QCOMPARE(dialog->height(), 98);
    QCOMPARE(dialog->FirstChoice()->text(), QStringLiteral("Tab Delimited"));
    QVERIFY(dialog->FirstChoice()->isChecked());
    QCOMPARE(dialog->SecondChoice()->text(), QStringLiteral("Comma Delimited"));
    // The third choice, used for system files, is shown.
    QVERIFY(!dialog->ThirdChoice()->isHidden());

    // Continue on the third choice reads a system file into a new manager.
    QByteArray bytes = QByteArray("h\n").repeated(15) + "p\x01q\n";
    user.paths << WriteFile("pq.dcs", bytes);
    dialog->ThirdChoice()->setChecked(true);
    // Continue opens the file dialog, which is answered with pq.dcs.
    dialog->ContinueButton_Action();
    QVERIFY(Manager());
    QCOMPARE(Rows(Manager()->VariableList()), (QStringList{"p|1", "q|2"}));
    // A successful read closes the choice dialog.
    QVERIFY(!IsChoiceDialogOpen());
}

void DataWindowTest::a_new_window_lists_the_store_again()
{
    Choose(ProcDescriptives);
    DropThreeVariables();
    ChooseAnalysis(Manager(), 0);
    Manager()->close();  // the close box
    DeleteClosedWindows();
    // The window closed by its close box has been deleted.
    QVERIFY(!Manager());

    // A fresh window lists the store's variables again, with the target lists empty, Clear All on
    // and Load off.
    OpenDataManager();
    DataWindow *manager = Manager();
    QVERIFY(manager);
    QCOMPARE(Rows(manager->VariableList()), (QStringList{"a|1", "b|2", "c|3"}));
    QCOMPARE(manager->AnalysisList()->RowCount(), 0);
    QVERIFY(manager->ClearAllButton()->isEnabled());
    QVERIFY(!manager->LoadButton()->isEnabled());
}

void DataWindowTest::every_read_lists_its_variables_in_order_with_none_selected()
{
    Choose(ProcDescriptives);
    QByteArray names;
    QStringList rows;
    // 3,000 names from v1 to v3000, with rows expected as "v1|1" and so on.
    for (int j = 1; j <= 3000; ++j) {
        names += (j > 1 ? "," : "") + QByteArray("v") + QByteArray::number(j);
        rows << QStringLiteral("v%1|%1").arg(j);
    }
    // The data line of 2,999 commas gives one case of 3,000 empty fields.
    const QString wide = WriteFile("wide.csv", names + "\n" + QByteArray(2999, ',') + "\n");

    // A wide file, the same file again, then another file, each read while
    // a variable is selected.
    for (const auto &[path, expected] : {std::pair{wide, rows}, std::pair{wide, rows},
                                         std::pair{WriteFile("abc.csv", "a,b,c\n1,2,3\n"),
                                                   QStringList{"a|1", "b|2", "c|3"}}}) {
        // There is no window before the first read. From the second read on, row 1 is selected
        // before reading, to show that each read clears the selection.
        if (DataWindow *manager = Manager()) {
            ClickRow(manager->VariableList(), 1);
            QCOMPARE(manager->VariableList()->SelectedRow(), 1);
        }
        LoadDroppedTextFile(path, QStringLiteral("csv"));
        DataWindow *manager = Manager();
        QVERIFY(manager);
        QCOMPARE(Rows(manager->VariableList()), expected);
        // After the read, no row is selected in the widget or in the lists' state, and no column
        // is picked.
        QCOMPARE(manager->VariableList()->SelectedRow(), -1);
        QCOMPARE(manager->Lists().selectedVariable, -1);
        QCOMPARE(DataManager().PickedColumn, 0);
    }
}

VELTRONA_GUI_TEST_MAIN(DataWindowTest)
#include "DataWindowTest.moc"

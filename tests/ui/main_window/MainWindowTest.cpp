/*
 * Qt Test suite for the main window. It covers the state after construction, the indexed control
 * arrays, anchored layout at several content sizes, page switching, menu and shortcut dispatch,
 * and the single-instance accessors. init installs a RecordingOpener as both web-page opener and
 * prompt source, resets the window hooks, clears the shared calls list and the clipboard, and then
 * gets the window through MainWindowInstance; cleanup undoes these steps in turn. CountingHooks
 * points the window hooks and the data-exchange actions at lambdas that append a name to calls, so
 * most tests check behaviour by comparing calls with an expected list. Slots with a _data
 * companion run once for each row that companion adds.
 */
#include "ui/main_window/MainMenuBar.h"
#include "base/SharedState.h"
#include "app/Startup.h"
#include "output/DataExchangeActions.h"
#include "ui/main_window/MainToolbar.h"
#include "base/AnchorLayout.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/MainWindowHooks.h"
#include "base/MakerWebPages.h"
#include "base/Prompts.h"
#include "output/ChoiceDialog.h"
#include "ui/main_window/ToolControls.h"
#include "base/Canvas.h"
#include "base/WindowRegistry.h"
#include "output/OutputLog.h"
#include "base/SharedState.h"
#include "procedures/catalogue/CatalogueState.h"
#include "procedures/catalogue/ProcedureCatalogue.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include "GuiTestMain.h"

#include <QtTest>

using namespace veltrona;

// A window of its own class that asks its accessor while it is being built.
class ProbeWindow : public QWidget
{
    Q_OBJECT
public:
    // Registers itself with the window registry before it calls the accessor, so the lookup runs
    // against a registry that already holds this half-built object.
    ProbeWindow()
    {
        RegisterOpenWindow(this, QStringLiteral("ProbeWindow.ProbeWindow"));
        foundWhileBuilding = SingleWindowInstance<ProbeWindow>(QStringLiteral("ProbeWindow.ProbeWindow"));
    }
    // Holds what the accessor returned inside the constructor; the last test expects it to equal
    // the object the outer accessor call produced.
    ProbeWindow *foundWhileBuilding = nullptr;
};

// Records the addresses handed to the browser and the dialogs asked for.
class RecordingOpener : public WebPageOpener, public Prompts
{
public:
    // Keeps a reference to the list, not a copy, so the list must outlive the opener;
    // MainWindowTest declares calls before recorder, so the list is built first.
    explicit RecordingOpener(QStringList &calls) : calls_(calls) {}
    bool Open(const QUrl &address) override
    {
        // Drops as many leading characters as MakerSiteAddress has, leaving only the path, e.g.
        // "Open /data.htm"; an address equal to the prefix alone is recorded as "Open ", as the
        // HelpPelloraWeb row expects.
        calls_ << "Open " + address.toString().mid(MakerSiteAddress.size());
        return true;
    }
    QString OpenFileName(const QString &, const QString &, const QString &, QWidget *) override
    {
        calls_ << QStringLiteral("OpenFileName");
        // Returns an empty name, so the FileOpenOut row records only this call and nothing after
        // it.
        return QString();
    }
    // Every yes/no/cancel question is answered No, and nothing is recorded for it.
    Answer AskYesNoCancel(const QString &, QWidget *) override { return No; }

private:
    QStringList &calls_;
};

// Each private slot is one test, with init before it and cleanup after it; a slot ending in _data
// adds rows for the slot of the same name without that suffix.
class MainWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void building_runs_no_handler();
    void lists_start_as_built();
    void control_arrays_hold_eight_indexed_members();
    void array_members_hand_their_events_to_the_window();
    void design_size_places_controls_as_drawn();
    void resizing_follows_the_edge_locks_data();
    void resizing_follows_the_edge_locks();
    void a_larger_window_gives_its_space_to_the_data_the_reports_and_the_log_data();
    void a_larger_window_gives_its_space_to_the_data_the_reports_and_the_log();
    void shown_window_puts_controls_where_the_layout_says();
    void a_control_moved_by_code_keeps_its_new_place();
    void page_change_shows_its_own_controls_data();
    void page_change_shows_its_own_controls();
    void decision_tools_are_laid_out_on_the_first_visit_only();
    void later_visit_with_an_empty_field_keeps_the_tool();
    void slider_caption_follows_the_level();
    void every_menu_item_reaches_its_handler_data();
    void every_menu_item_reaches_its_handler();
    void new_on_the_output_viewer_empties_the_log_view();
    void run_on_decision_tools_shows_the_output_viewer();
    void a_disabled_command_does_not_run_from_its_shortcut();
    void a_shortcut_enabled_by_the_rule_runs();
    void the_menu_rule_reads_the_window();
    void instance_is_found_while_open_and_made_anew_after_close();
    void accessor_called_while_building_finds_the_window_being_built();

private:
    // QPointer becomes null when the window deletes itself after close, so the delete in cleanup
    // then acts on null instead of on a freed object.
    QPointer<MainWindow> window;
    QStringList calls;
    // Declared after calls so the reference in its constructor binds to a list that already
    // exists; dataExchange below relies on the same order.
    RecordingOpener recorder{calls};
    // The imports and exports, noted in calls like the hooks.
    struct CountingDataExchange : DataExchangeActions
    {
        QStringList &calls;
        explicit CountingDataExchange(QStringList &c) : calls(c) {}
        void ExportTabDelimited() override { calls << QStringLiteral("ExportTabDelimited"); }
        void ExportCommaDelimited() override { calls << QStringLiteral("ExportCommaDelimited"); }
        // Records the kind it was given, e.g. "ImportTextDataFile csv" for FileImport2; this and
        // OpenSystemDataFile both report failure by returning false.
        bool ImportTextDataFile(const QString &kind) override
        {
            calls << "ImportTextDataFile " + kind;
            return false;
        }
        bool OpenSystemDataFile() override
        {
            calls << QStringLiteral("OpenSystemDataFile");
            return false;
        }
    } dataExchange{calls};
    void CountingHooks();
    // A window as built, before its open handling.
    void BuildWithoutOpening();
};

// Hooks, opener and prompts are set before the window is obtained, so anything the window does
// while it is made or opened sees the test doubles and not live ones.
void MainWindowTest::init()
{
    PrepareShell();
    ResetWindowHooks();
    SetWebPageOpener(&recorder);
    SetUserPrompts(&recorder);
    // Cleared after the doubles are installed and before the window exists, so calls starts empty
    // for every test; the clipboard is cleared so copy checks start from nothing.
    calls.clear();
    QGuiApplication::clipboard()->clear();
    window = MainWindowInstance();
}

// Hooks are reset before the window is deleted, so nothing run during its deletion can reach test
// lambdas that captured locals of the finished test by reference.
void MainWindowTest::cleanup()
{
    ResetWindowHooks();
    // The data-exchange target is a member of this test object, so the window must be unhooked
    // from it here.
    SetDataExchangeActions(nullptr);
    CloseChoiceDialog();
    delete window;
    SetWebPageOpener(nullptr);
    SetUserPrompts(nullptr);
}

// Deletes the accessor's window and builds one with plain new; the QPointer now tracks the new
// window, so cleanup deletes it as before.
void MainWindowTest::BuildWithoutOpening()
{
    delete window;
    window = new MainWindow;
}

void MainWindowTest::CountingHooks()
{
    MainWindowHooks &h = WindowHooks();
    // note turns a literal name into a hook that appends that name; the name pointer is kept,
    // which holds because every caller passes a string literal.
    auto note = [this](const char *name) { return [this, name] { calls << QString::fromLatin1(name); }; };
    // Hooks that take an argument record it as well, e.g. HelpExample reaches this hook with 20
    // and records "LoadExample 20".
    h.LoadExample = [this](int p) { calls << QStringLiteral("LoadExample %1").arg(p); };
    h.LayoutDecisionTool = note("LayoutDecisionTool");
    h.RunDecisionTool = [this](int t) { calls << QStringLiteral("RunDecisionTool %1").arg(t); };
    h.LoadDecisionToolExample = [this](int t) { calls << QStringLiteral("LoadDecisionToolExample %1").arg(t); };
    // Export, import and open-system-file commands now append to calls through the member struct
    // and never touch real files.
    SetDataExchangeActions(&dataExchange);
    h.PasteGridData = note("PasteGridData");
    h.OpenDataManager = note("OpenDataManager");
    // Records whether the first topic row is to be selected; the HelpHelp row expects the plain
    // form, i.e. a call with false.
    h.ShowHelpTopics = [this](bool selectFirstRow) {
        calls << (selectFirstRow ? QStringLiteral("ShowHelpTopics, row 0") : QStringLiteral("ShowHelpTopics"));
    };
    h.ShowGlossary = note("ShowGlossary");
    h.ShowStatGuide = note("ShowStatGuide");
    h.ShowUpdateWindow = note("ShowUpdateWindow");
}

// The accessor's window is deleted first and the counting hooks are installed before construction,
// so any hook fired while the window is built would appear in calls.
void MainWindowTest::building_runs_no_handler()
{
    delete window;
    CountingHooks();
    // Filling the text fields during construction would fire this hook; the first check requires
    // calls to stay empty, and on failure it prints whatever was recorded.
    WindowHooks().DecisionToolText_TextChange = [this](DecisionToolTextField *) { calls << "ToolTxt1_TextChange"; };
    window = new MainWindow;

    QVERIFY2(calls.isEmpty(), qPrintable(calls.join(", ")));
    QVERIFY(!Shared().OutputChanged);
    QCOMPARE(window->Output()->toPlainText(), QStringLiteral("Test"));
    QCOMPARE(window->ConfidenceSlider()->value(), 95);
    QCOMPARE(window->ConfidenceCaption()->text(), QStringLiteral("95% Confidence Level"));
    QCOMPARE(window->ToolProc()->currentText(), QStringLiteral("Decision Table"));
    QCOMPARE(window->ToolProc()->count(), 4);
    QCOMPARE(window->TabView()->currentIndex(), 0);
    QCOMPARE(window->TabView()->count(), 3);
    QCOMPARE(window->TabView()->tabText(2), QStringLiteral("Output Viewer"));
    QCOMPARE(window->StatusLine()->text(), QStringLiteral("Untitled"));
    QCOMPARE(window->ResultBox()->text(), QStringLiteral("Untitled"));
    // A template line wider than the box (ANOVA's 62 columns) must not wrap
    // into the next row of the table.
    QVERIFY(!window->ResultBox()->wordWrap());
    QCOMPARE(window->SumTitle()->text(), QStringLiteral("Untitled"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Veltrona"));
    // The window's menu widget must be the same shared bar object that MainMenuBarInstance
    // returns.
    QCOMPARE(window->menuWidget(), static_cast<QWidget *>(MainMenuBarInstance()));
    QVERIFY(!window->DropDelay);
    QVERIFY(!window->SaveQuestionAnswered);
    QVERIFY(window->ConfidenceBox()->isHidden());
    QVERIFY(window->ProgressWheel()->isHidden());
    QVERIFY(window->GridTextArea()->isHidden());
    QVERIFY(window->DecisionToolReport()->isHidden());
    QVERIFY(window->DecisionToolGrid()->isHidden());
    QVERIFY(window->DecisionToolButton()->isHidden());
    QVERIFY(!window->DropTarget()->isHidden());
    QCOMPARE(window->DropTarget()->toolTip(), QStringLiteral("Click to manage data"));
}

void MainWindowTest::lists_start_as_built()
{
    // Built without open handling, so the lists are checked exactly as the constructor leaves
    // them.
    BuildWithoutOpening();
    QTableWidget *list = window->SumStatList();
    // Twenty-one procedure rows, indexed 0 to 20; rows 0, 3 and 20 are checked by text.
    QCOMPARE(list->rowCount(), 21);
    QCOMPARE(list->columnCount(), 1);
    QCOMPARE(list->horizontalHeaderItem(0)->text(), QStringLiteral("Procedures"));
    QCOMPARE(list->item(0, 0)->text(), QStringLiteral("Frequencies"));
    QCOMPARE(list->item(3, 0)->text(), QStringLiteral("Z-Score"));
    QCOMPARE(list->item(20, 0)->text(), QStringLiteral("Chi-Sq Distribution"));
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);

    QTableWidget *log = window->LogList();
    QCOMPARE(log->columnCount(), 1);
    QCOMPARE(log->horizontalHeaderItem(0)->text(), QStringLiteral("Output Log"));
    QCOMPARE(log->rowCount(), 0);
    // The log list allows extended selection, unlike the single-selection procedure list and
    // grids.
    QCOMPARE(log->selectionMode(), QAbstractItemView::ExtendedSelection);

    QCOMPARE(window->SumGrid()->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(window->DecisionToolGrid()->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(window->DecisionToolGrid()->rowCount(), 0);
    QCOMPARE(window->DecisionToolGrid()->columnCount(), 4);
}

// Uses the window from init, which has already been through open handling.
void MainWindowTest::control_arrays_hold_eight_indexed_members()
{
    QSet<QWidget *> members;
    for (int i = 0; i < 8; ++i) {
        QVERIFY(window->DecisionToolText(i));
        QVERIFY(window->DecisionToolLabel(i));
        QCOMPARE(window->DecisionToolText(i)->Index(), i);
        QCOMPARE(window->DecisionToolLabel(i)->Index(), i);
        QCOMPARE(window->DecisionToolText(i)->isHidden(), true);
        // Only label 0 is visible at the start; every text field and labels 1 to 7 start hidden.
        QCOMPARE(window->DecisionToolLabel(i)->isHidden(), i != 0);
        QCOMPARE(window->DecisionToolText(i)->font().pixelSize(), 13);
        members << window->DecisionToolText(i) << window->DecisionToolLabel(i);
    }
    // Sixteen distinct pointers prove that no widget is returned for two indexes or for both
    // arrays.
    QCOMPARE(members.size(), 16);
    // Indexes outside 0 to 7, such as 8 or -1, return null instead of a widget.
    QVERIFY(!window->DecisionToolText(8));
    QVERIFY(!window->DecisionToolLabel(-1));
    QCOMPARE(window->DecisionToolLabel(0)->text(), QStringLiteral("Decision Tools"));
    QCOMPARE(window->DecisionToolLabel(7)->text(), QStringLiteral("Decision Table"));

    // The Tab key goes through the fields in index order, past the button.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(window->DecisionToolText(i)->nextInFocusChain(), static_cast<QWidget *>(window->DecisionToolText(i + 1)));
    // Qt::ClickFocus keeps the button and the procedure combo out of Tab traversal, so Tab moves
    // from field 7 without stopping on them.
    QCOMPARE(window->DecisionToolButton()->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(window->ToolProc()->focusPolicy(), Qt::ClickFocus);
}

// Each hook receives the array member itself, so a handler identifies the member by its Index and
// not by a separate control per index.
void MainWindowTest::array_members_hand_their_events_to_the_window()
{
    DecisionToolTextField *changed = nullptr;
    WindowHooks().DecisionToolText_TextChange = [&](DecisionToolTextField *field) { changed = field; };
    // A change made from code, not only by typing, reaches the text-change hook.
    window->DecisionToolText(3)->setText(QStringLiteral("12"));
    QCOMPARE(changed, window->DecisionToolText(3));
    QCOMPARE(changed->Index(), 3);

    QString released;
    WindowHooks().DecisionToolText_KeyUp = [&](DecisionToolTextField *field, const QString &key) {
        released = QString::number(field->Index()) + key;
    };
    QTest::keyRelease(window->DecisionToolText(5), Qt::Key_Return);
    // The key is reported as text, and Return arrives as a carriage return after the index, giving
    // "5\r".
    QCOMPARE(released, QStringLiteral("5\r"));

    // A press on a label reports to the platform what the handler answered.
    for (bool answer : {true, false}) {
        // Reset on each pass, so the false pass cannot be satisfied by the true pass's value.
        int pressedIndex = -1;
        WindowHooks().DecisionToolLabel_MouseDown = [&](DecisionToolCaption *label, int, int) {
            pressedIndex = label->Index();
            return answer;
        };
        // The press is at local point (3, 4); the handler ignores the coordinates and only its
        // return value is checked.
        QTest::mousePress(window->DecisionToolLabel(6), Qt::LeftButton, {}, QPoint(3, 4));
        QCOMPARE(pressedIndex, 6);
        // The label stores the handler's answer, and it must follow that answer on both passes.
        QCOMPARE(window->DecisionToolLabel(6)->LastPressHandled(), answer);
    }
}

void MainWindowTest::design_size_places_controls_as_drawn()
{
    // Without open handling the content stays at the design size of 700 by 442, where every rect
    // equals its drawn position.
    BuildWithoutOpening();
    AnchorLayout *a = window->Anchors();
    QCOMPARE(window->ContentSize(), QSize(700, 442));
    QCOMPARE(a->ContentRect(window->TabView()), QRect(0, 0, 700, 352));
    QCOMPARE(a->ContentRect(window->SumGrid()), QRect(187, 66, 513, 286));
    QCOMPARE(a->ContentRect(window->ResultBox()), QRect(207, 154, 471, 186));
    QCOMPARE(a->ContentRect(window->ConfidenceBox()), QRect(528, 90, 192, 87));
    QCOMPARE(a->ContentRect(window->DecisionToolLabel(0)), QRect(170, 34, 512, 24));
    QCOMPARE(a->ContentRect(window->DecisionToolText(7)), QRect(187, 303, 98, 26));
}

void MainWindowTest::resizing_follows_the_edge_locks_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("expected");
    // All rects are in content coordinates at 745 by 500, which is 45 wider and 58 higher than the
    // design; TabView grows from 700x352 to 745x410, while Canvas5 keeps its design rect
    // 528,90,192,87.
    QTest::newRow("TabView") << "TabView" << QRect(0, 0, 745, 410);
    QTest::newRow("SumGrid") << "SumGrid" << QRect(187, 66, 558, 344);
    QTest::newRow("SumOut2") << "SumOut2" << QRect(207, 154, 516, 244);
    QTest::newRow("SumStatList") << "SumStatList" << QRect(0, 66, 188, 344);
    QTest::newRow("Rectangle1") << "Rectangle1" << QRect(0, 31, 745, 376);
    QTest::newRow("Output") << "Output" << QRect(14, 47, 725, 359);
    QTest::newRow("Canvas2") << "Canvas2" << QRect(0, 30, 745, 34);
    QTest::newRow("Canvas3") << "Canvas3" << QRect(0, 30, 745, 42);
    QTest::newRow("SumTitle") << "SumTitle" << QRect(11, 37, 716, 22);
    QTest::newRow("ToolLab1(0)") << "ToolLab1(0)" << QRect(170, 34, 557, 24);
    QTest::newRow("Canvas1") << "Canvas1" << QRect(0, 408, 746, 92);
    QTest::newRow("Separator1") << "Separator1" << QRect(1, 408, 745, 2);
    QTest::newRow("LogList") << "LogList" << QRect(0, 408, 188, 92);
    QTest::newRow("Status1") << "Status1" << QRect(209, 425, 432, 65);
    QTest::newRow("Canvas4") << "Canvas4" << QRect(661, 425, 71, 68);
    QTest::newRow("Canvas5") << "Canvas5" << QRect(528, 90, 192, 87);
    QTest::newRow("Slider1") << "Slider1" << QRect(548, 133, 152, 23);
    QTest::newRow("SliderLabel1") << "SliderLabel1" << QRect(548, 101, 152, 20);
    QTest::newRow("ToolTxt1(4)") << "ToolTxt1(4)" << QRect(186, 176, 98, 26);
    QTest::newRow("Command1") << "Command1" << QRect(468, 165, 113, 22);
}

// Array names carry a single-digit index at position 9, e.g. "ToolTxt1(4)" gives 4, so only
// indexes 0 to 9 can be named; any other name must match a child's objectName.
static QWidget *ControlNamed(MainWindow *w, const QString &name)
{
    if (name.startsWith("ToolTxt1("))
        return w->DecisionToolText(name.mid(9, 1).toInt());
    if (name.startsWith("ToolLab1("))
        return w->DecisionToolLabel(name.mid(9, 1).toInt());
    return w->findChild<QWidget *>(name);
}

void MainWindowTest::resizing_follows_the_edge_locks()
{
    QFETCH(QString, control);
    QFETCH(QRect, expected);
    BuildWithoutOpening();
    // Sets the content area, not the outer frame, as the check of ContentSize on the next line
    // shows.
    window->SetContentSize(745, 500);
    QCOMPARE(window->ContentSize(), QSize(745, 500));
    QWidget *w = ControlNamed(window, control);
    QVERIFY(w);
    QCOMPARE(window->Anchors()->ContentRect(w), expected);
}

void MainWindowTest::a_larger_window_gives_its_space_to_the_data_the_reports_and_the_log_data()
{
    // At 1270 x 900 the content is 400 higher than the window opens: the
    // status strip takes a quarter of that, the tab panel the rest.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("expected");
    // Compared with the 745 by 500 rows, width grows by 525 and the tab panel's height by 300;
    // Canvas4 moves from 661,425 to 1186,825, so it follows both the right and bottom edges by 525
    // and 400.
    QTest::newRow("TabView") << "TabView" << QRect(0, 0, 1270, 710);
    QTest::newRow("SumGrid") << "SumGrid" << QRect(187, 66, 1083, 644);
    QTest::newRow("SumOut2") << "SumOut2" << QRect(207, 154, 1041, 544);
    QTest::newRow("SumStatList") << "SumStatList" << QRect(0, 66, 188, 644);
    QTest::newRow("Rectangle1") << "Rectangle1" << QRect(0, 31, 1270, 676);
    QTest::newRow("Output") << "Output" << QRect(14, 47, 1250, 659);
    QTest::newRow("Canvas2") << "Canvas2" << QRect(0, 30, 1270, 34);
    QTest::newRow("SumTitle") << "SumTitle" << QRect(11, 37, 1241, 22);
    QTest::newRow("Canvas1") << "Canvas1" << QRect(0, 708, 1271, 192);
    QTest::newRow("Separator1") << "Separator1" << QRect(1, 708, 1270, 2);
    QTest::newRow("LogList") << "LogList" << QRect(0, 708, 188, 192);
    // Status1 moves down by 300 and grows in height by 100, the strip's quarter share of the extra
    // 400.
    QTest::newRow("Status1") << "Status1" << QRect(209, 725, 957, 165);
    QTest::newRow("Canvas4") << "Canvas4" << QRect(1186, 825, 71, 68);
    QTest::newRow("Canvas5") << "Canvas5" << QRect(528, 90, 192, 87);
}

// The second step checks that the split between panel and strip is computed again at each size and
// does not build up: after 1270 by 900, Canvas1 must again be at 0,408 with height 92.
void MainWindowTest::a_larger_window_gives_its_space_to_the_data_the_reports_and_the_log()
{
    QFETCH(QString, control);
    QFETCH(QRect, expected);
    BuildWithoutOpening();
    window->SetContentSize(1270, 900);
    QCOMPARE(window->ContentSize(), QSize(1270, 900));
    QWidget *w = ControlNamed(window, control);
    QVERIFY(w);
    QCOMPARE(window->Anchors()->ContentRect(w), expected);
    // Back at the opening size, the strip is where it was.
    window->SetContentSize(745, 500);
    QCOMPARE(window->Anchors()->ContentRect(ControlNamed(window, QStringLiteral("Canvas1"))),
             QRect(0, 408, 746, 92));
}

// Events are processed after the resize and after the page change, so pending geometry is applied
// before the real positions are read.
void MainWindowTest::shown_window_puts_controls_where_the_layout_says()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->SetContentSize(745, 500);
    QCoreApplication::processEvents();
    QWidget *content = window->centralWidget();
    window->TabView()->setCurrentIndex(2);
    QCoreApplication::processEvents();
    for (QWidget *w : {static_cast<QWidget *>(window->SumGrid()), static_cast<QWidget *>(window->ResultBox()),
                       static_cast<QWidget *>(window->Output()), static_cast<QWidget *>(window->StatusLine()),
                       static_cast<QWidget *>(window->DropTarget()), static_cast<QWidget *>(window->ConfidenceSlider())}) {
        // Mapping each control's origin up to the central widget puts controls nested in tab pages
        // into the same coordinates that ContentRect uses.
        const QRect actual(w->mapTo(content, QPoint(0, 0)), w->size());
        QCOMPARE(actual, window->Anchors()->ContentRect(w));
    }
}

void MainWindowTest::a_control_moved_by_code_keeps_its_new_place()
{
    // Code places a result box elsewhere; a later resize acts from there.
    BuildWithoutOpening();
    AnchorLayout *a = window->Anchors();
    // Set while the content is at the design size of 700 by 442.
    a->SetContentRect(window->ResultBox(), QRect(300, 100, 200, 100));
    window->SetContentSize(745, 500);
    // Resizing to 745 by 500 stretches the box by +45 and +58 from its new rect, giving 245x158 at
    // 300,100, and does not snap it back to 207,154.
    QCOMPARE(a->ContentRect(window->ResultBox()), QRect(300, 100, 245, 158));

    // The same through the widget itself, in its parent's coordinates.
    const QRect before = a->ContentRect(window->DropTarget());
    // Moved through the widget, 10 to the left, at 745 by 500; the layout must pick up this move.
    window->DropTarget()->move(window->DropTarget()->pos() - QPoint(10, 0));
    window->SetContentSize(700, 442);
    // Shrinking back to 700 by 442 shifts the target by -45 and -58 from its moved place and keeps
    // its 71 by 68 size, so it follows the right and bottom edges.
    QCOMPARE(a->ContentRect(window->DropTarget()), QRect(before.x() - 10 - 45, before.y() - 58, 71, 68));
}

void MainWindowTest::page_change_shows_its_own_controls_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("procedure");
    QTest::addColumn<bool>("dropTarget");
    QTest::addColumn<bool>("confidenceBox");
    // Page 0 is the tools page, 1 the decision tools, 2 the output viewer; the drop target shows
    // only on page 0, and the confidence box only there for the two interval procedures.
    QTest::newRow("tools, Frequencies") << 0 << int(ProcFrequencies) << true << false;
    QTest::newRow("tools, Mean CI") << 0 << int(ProcMeanCI) << true << true;
    QTest::newRow("tools, Proportion CI") << 0 << int(ProcProportionCI) << true << true;
    QTest::newRow("tools, Diagnostic") << 0 << int(ProcDiagnosticAccuracy) << true << false;
    QTest::newRow("decision, Mean CI") << 1 << int(ProcMeanCI) << false << false;
    QTest::newRow("viewer, Proportion CI") << 2 << int(ProcProportionCI) << false << false;
}

void MainWindowTest::page_change_shows_its_own_controls()
{
    QFETCH(int, page);
    QFETCH(int, procedure);
    QFETCH(bool, dropTarget);
    QFETCH(bool, confidenceBox);
    CountingHooks();
    Shared().CurrentProcedure = procedure;
    // Start from another page so that the change is a change.
    window->TabView()->setCurrentIndex(page == 2 ? 1 : 2);
    window->StatusLine()->setText("Instruction text");
    // Stale states that the toolbar rule must set for the new page.
    window->Toolbar()->ExampleButton->setEnabled(page == 2);
    window->Toolbar()->PrintButton->setEnabled(page != 2);
    // Cleared after the setup page change, which may itself record hooks.
    calls.clear();

    window->TabView()->setCurrentIndex(page);
    QCOMPARE(!window->DropTarget()->isHidden(), dropTarget);
    QCOMPARE(!window->ConfidenceBox()->isHidden(), confidenceBox);
    QCOMPARE(window->StatusLine()->text(), QStringLiteral("Ready"));
    QCOMPARE(window->Toolbar()->ExampleButton->isEnabled(), page != 2);
    QCOMPARE(window->Toolbar()->PrintButton->isEnabled(), page == 2);
}

void MainWindowTest::decision_tools_are_laid_out_on_the_first_visit_only()
{
    int layouts = 0;
    int toolAtLayout = -1;
    WindowHooks().LayoutDecisionTool = [&] {
        ++layouts;
        toolAtLayout = Shared().CurrentDecisionTool;
        // Shows label 1 the way a real layout would; the second visit below, and the next test,
        // which shows label 1 by hand, both expect no further layout call.
        window->DecisionToolLabel(1)->setVisible(true);  // every tool shows label 1
    };
    // Set to another tool so the checks show that the first visit resets it to Decision Table
    // before the layout hook runs.
    Shared().CurrentDecisionTool = ToolPriceElasticity;
    window->TabView()->setCurrentIndex(1);
    QCOMPARE(layouts, 1);
    QCOMPARE(toolAtLayout, int(ToolDecisionTable));
    QCOMPARE(Shared().CurrentDecisionTool, int(ToolDecisionTable));

    window->TabView()->setCurrentIndex(0);
    window->TabView()->setCurrentIndex(1);
    // Leaving and coming back must not lay the page out again.
    QCOMPARE(layouts, 1);
}

void MainWindowTest::later_visit_with_an_empty_field_keeps_the_tool()
{
    // A tool was laid out and its first field left empty: coming back must not
    // point Calculate at another tool than the page shows.
    window->DecisionToolLabel(1)->setVisible(true);
    // With label 1 visible and field 0 empty, the visit keeps Queuing and does not lay out again.
    window->DecisionToolText(0)->clear();
    Shared().CurrentDecisionTool = ToolQueuing;
    int layouts = 0;
    WindowHooks().LayoutDecisionTool = [&] { ++layouts; };
    window->TabView()->setCurrentIndex(1);
    QCOMPARE(Shared().CurrentDecisionTool, int(ToolQueuing));
    QCOMPARE(layouts, 0);
}

void MainWindowTest::slider_caption_follows_the_level()
{
    // Each setValue rewrites the caption in the form "N% Confidence Level".
    window->ConfidenceSlider()->setValue(90);
    QCOMPARE(window->ConfidenceCaption()->text(), QStringLiteral("90% Confidence Level"));
    // Dragging step by step rewrites the caption each time; the range holds.
    for (int v = 89; v >= 70; --v)
        window->ConfidenceSlider()->setValue(v);
    // The loop ends by asking for 70 but the caption reads 80, so the slider's minimum is 80;
    // asking for 120 gives 99, its maximum.
    QCOMPARE(window->ConfidenceCaption()->text(), QStringLiteral("80% Confidence Level"));
    window->ConfidenceSlider()->setValue(120);
    QCOMPARE(window->ConfidenceCaption()->text(), QStringLiteral("99% Confidence Level"));
}

void MainWindowTest::every_menu_item_reaches_its_handler_data()
{
    // Each row's tag is the menu item's name; page is the tab shown before the command, handled is
    // RunMenuCommand's expected return, and expected is the calls it must record.
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QStringList>("expected");
    const QStringList none;
    QTest::newRow("FileExport") << 0 << true << QStringList{"ExportTabDelimited"};
    QTest::newRow("FileExport2") << 0 << true << QStringList{"ExportCommaDelimited"};
    QTest::newRow("FileImport1") << 0 << true << QStringList{"ImportTextDataFile tab"};
    QTest::newRow("FileImport2") << 0 << true << QStringList{"ImportTextDataFile csv"};
    QTest::newRow("FileOpenSys") << 0 << true << QStringList{"OpenSystemDataFile"};
    // An "Options1" entry means the command opened the choice dialog with that title instead of
    // calling a hook.
    QTest::newRow("FilePrint") << 2 << false << QStringList{"Options1 Print Options"};
    QTest::newRow("FileSaveOut") << 2 << false << QStringList{"Options1 Save Output"};
    QTest::newRow("FileOpenOut") << 0 << false << QStringList{"OpenFileName"};
    // New and Clear on page 0 record nothing and report that they were not handled.
    QTest::newRow("FileNew") << 0 << false << none;
    QTest::newRow("EditClear") << 0 << false << none;
    QTest::newRow("EditCut") << 1 << true << none;
    QTest::newRow("EditPaste") << 0 << true << QStringList{"PasteGridData"};
    QTest::newRow("EditSelectAll") << 2 << true << none;
    QTest::newRow("ViewStatisticalTools") << 2 << true << none;
    QTest::newRow("ViewDecisionToolsTab") << 0 << true << QStringList{"LayoutDecisionTool"};
    QTest::newRow("ViewOutputViewer") << 0 << true << none;
    QTest::newRow("DataMgr") << 0 << true << QStringList{"OpenDataManager"};
    QTest::newRow("HelpExample") << 0 << true << QStringList{"LoadExample 20"};
    QTest::newRow("DataWeb") << 0 << true << QStringList{"Open /data.htm"};
    QTest::newRow("RunMenuProc") << 0 << true << none;
    QTest::newRow("DocumentationUserManual") << 0 << true << QStringList{"Open /UserManualVeltrona.pdf"};
    QTest::newRow("DocumentationSt") << 0 << true << QStringList{"Open /Workbook3.pdf"};
    QTest::newRow("HelpHelp") << 0 << true << QStringList{"ShowHelpTopics"};
    QTest::newRow("GlossaryMenuOpen") << 0 << true << QStringList{"ShowGlossary"};
    QTest::newRow("HelpStatOutputInterpretationGuide") << 0 << true << QStringList{"ShowStatGuide"};
    QTest::newRow("DocStatBook") << 0 << true << QStringList{"Open /statbook/contents.htm"};
    QTest::newRow("HelpUpdate") << 0 << true << QStringList{"ShowUpdateWindow"};
    QTest::newRow("HelpSupport") << 0 << true << QStringList{"Open /support.htm"};
    QTest::newRow("HelpPelloraWeb") << 0 << true << QStringList{"Open "};
}

// Each row runs twice, once by triggering the QAction and once by name through RunMenuCommand, and
// both must record the same calls.
void MainWindowTest::every_menu_item_reaches_its_handler()
{
    QFETCH(int, page);
    QFETCH(bool, handled);
    QFETCH(QStringList, expected);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    Shared().CurrentProcedure = ProcFrequencies;
    window->TabView()->setCurrentIndex(page);
    // Installed after the page is set, so the page change itself records nothing before the
    // command runs.
    CountingHooks();
    // A command that opens the choice dialog is recorded by its title; the dialog is then closed
    // so the second run starts without it.
    auto noteDialog = [this] {
        if (IsChoiceDialogOpen()) {
            calls << "Options1 " + ChoiceDialogInstance()->windowTitle();
            CloseChoiceDialog();
        }
    };

    // As the user chooses it: the item found by its name on the window's bar.
    QAction *item = window->MenuItem(name);
    QVERIFY(item);
    // Forced on because QAction::trigger does nothing on a disabled action; this keeps the
    // dispatch check apart from the enable rule.
    item->setEnabled(true);
    item->trigger();
    noteDialog();
    QCOMPARE(calls, expected);

    calls.clear();
    // The first run may have changed the page (e.g. ViewDecisionToolsTab), so the page is
    // restored, and calls is cleared again to drop anything that switch recorded.
    window->TabView()->setCurrentIndex(page);
    calls.clear();
    QCOMPARE(MainMenuBarInstance()->RunMenuCommand(name), handled);
    noteDialog();
    QCOMPARE(calls, expected);
}

void MainWindowTest::new_on_the_output_viewer_empties_the_log_view()
{
    CountingHooks();
    window->TabView()->setCurrentIndex(2);
    Shared().OutputText = QStringLiteral("report");
    // The log entries are added while CalculationBusy is set and the flag is cleared afterwards.
    Shared().CalculationBusy = true;
    for (const char *title : {"One", "Two", "Three"})
        AddLogEntry(QString::fromLatin1(title));
    Shared().CalculationBusy = false;
    Shared().OutputChanged = true;
    Shared().DataEntered = true;
    calls.clear();

    // FileNew_Action returns false here, and the checks after it show it empties both the log
    // count and the list.
    QVERIFY(!window->FileNew_Action());
    QCOMPARE(LogState().OutputLogCount, 0);
    QCOMPARE(window->LogList()->rowCount(), 0);
    QCOMPARE(window->Output()->toPlainText(), QStringLiteral("Output Log Is Empty"));
    QCOMPARE(window->StatusLine()->text(),
             QStringLiteral("Ready- Output Log is empty.  Note that you can also delete output by selecting an "
                            "Output Log item and pressing the delete button on your keyboard."));
    QVERIFY(!Shared().OutputChanged);
    // The grids keep their data, and so does the data flag.
    QVERIFY(Shared().DataEntered);
    QVERIFY(!window->Toolbar()->SaveButton->isEnabled());

    // Clear on the Output Viewer leaves the data flag alone too.
    Shared().DataEntered = true;
    Shared().OutputChanged = true;
    Shared().CalculationBusy = true;
    AddLogEntry(QStringLiteral("Four"));
    Shared().CalculationBusy = false;
    QVERIFY(!window->EditClear_Action());
    // Clear writes "Output Log is empty", while New above writes "Output Log Is Empty"; each exact
    // string is checked.
    QCOMPARE(window->Output()->toPlainText(), QStringLiteral("Output Log is empty"));
    QCOMPARE(window->LogList()->rowCount(), 0);
    QCOMPARE(LogState().OutputLogCount, 0);
    QVERIFY(!Shared().OutputChanged);
    QVERIFY(Shared().DataEntered);
}

void MainWindowTest::run_on_decision_tools_shows_the_output_viewer()
{
    CountingHooks();
    window->TabView()->setCurrentIndex(1);
    Shared().CurrentDecisionTool = ToolDecisionTable;
    window->DecisionToolLabel(7)->setVisible(true);
    bool busyDuringRun = false;
    // Records whether CalculationBusy is set while the tool runs; after the run the flag must be
    // clear again.
    WindowHooks().RunDecisionTool = [&](int tool) {
        busyDuringRun = Shared().CalculationBusy;
        calls << QStringLiteral("RunDecisionTool %1").arg(tool);
    };
    calls.clear();

    QVERIFY(window->RunMenuProc_Action());
    QVERIFY(busyDuringRun);
    QVERIFY(!Shared().CalculationBusy);
    // With Decision Table current, the run hook receives 0.
    QCOMPARE(calls.first(), QStringLiteral("RunDecisionTool 0"));
    QVERIFY(window->DecisionToolLabel(7)->isHidden());
    // After the run, label 7 is hidden and the window has switched to the output viewer.
    QCOMPARE(window->TabView()->currentIndex(), 2);

    // Example Data puts its hint on the status line on every page.
    window->TabView()->setCurrentIndex(1);
    Shared().CurrentDecisionTool = ToolConstantDollars;
    calls.clear();
    QVERIFY(window->HelpExample_Action());
    // The example hook receives 2 when ToolConstantDollars is current, and the status line gets
    // the hint.
    QCOMPARE(calls, QStringList({"LoadDecisionToolExample 2"}));
    QCOMPARE(window->StatusLine()->text(), QStringLiteral("Click Calculate to analyze the example data."));
}

void MainWindowTest::a_disabled_command_does_not_run_from_its_shortcut()
{
    CountingHooks();
    window->show();
    window->activateWindow();
    // The window must be shown and active so that the key presses reach the window's shortcuts.
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->SumStatList()->setFocus();

    // Z-Score: a form procedure; a stale enabled Copy must not empty the clipboard.
    window->SumStatList()->selectRow(ListRowOfProcedure(ProcZScore));
    Shared().DataEntered = true;
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    // Copy is enabled by hand to stand for a stale state; the rule must disable it before the
    // shortcut acts, so the clipboard keeps "kept".
    window->MenuItem("EditCopy")->setEnabled(true);
    calls.clear();
    QTest::keyClick(window->SumStatList(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!window->MenuItem("EditCopy")->isEnabled());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));

    // Frequencies with data: the same key copies the grid.
    window->SumStatList()->selectRow(ListRowOfProcedure(ProcFrequencies));
    SumGridCells().SetText(1, 1, QStringLiteral("7"));
    Shared().DataEntered = true;
    QTest::keyClick(window->SumStatList(), Qt::Key_C, Qt::ControlModifier);
    // Cell (1, 1) holds 7, and the copied text is the header "Var X" and 7, each followed by a
    // newline.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Var X\n7\n"));
}

void MainWindowTest::a_shortcut_enabled_by_the_rule_runs()
{
    CountingHooks();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->SumStatList()->setFocus();

    Shared().CurrentProcedure = ProcFrequencies;
    Shared().RawDataLayout = true;
    QGuiApplication::clipboard()->setText(QStringLiteral("1\n2\n"));
    // Disabled by hand; Ctrl+V must still paste, which shows the rule enables Paste again before
    // the shortcut is handled.
    window->MenuItem("EditPaste")->setEnabled(false);  // stale from an earlier pass
    calls.clear();
    QTest::keyClick(window->SumStatList(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(calls, QStringList({"PasteGridData"}));
}

void MainWindowTest::the_menu_rule_reads_the_window()
{
    LogState().OutputLogCount = 0;
    window->TabView()->setCurrentIndex(2);
    window->Output()->setPlainText(QStringLiteral("Output Log Is Empty"));
    // The whole text is selected, which the rule reads from the Output widget itself.
    window->Output()->selectAll();
    // The rule runs as a menu is about to open.
    Q_EMIT MainMenuBarInstance()->Menu("EditMenu")->aboutToShow();
    QVERIFY(window->MenuItem("EditCut")->isEnabled());
    QVERIFY(window->MenuItem("EditCopy")->isEnabled());
    QVERIFY(!window->MenuItem("EditSelectAll")->isEnabled());
    QVERIFY(window->MenuItem("FileOpenOut")->isEnabled());

    LogState().OutputLogCount = 4;
    QTextCursor cursor = window->Output()->textCursor();
    cursor.clearSelection();
    window->Output()->setTextCursor(cursor);
    // Called directly this time, after the selection was cleared and the log count set to 4.
    EnableMenuItems();
    QVERIFY(!window->MenuItem("EditCut")->isEnabled());
    QVERIFY(window->MenuItem("FilePrint")->isEnabled());
    QVERIFY(window->MenuItem("HelpUpdate")->isVisible());
    QVERIFY(window->MenuItem("HelpUpdate")->isEnabled());
}

void MainWindowTest::instance_is_found_while_open_and_made_anew_after_close()
{
    QCOMPARE(MainWindowInstance(), window.data());
    QVERIFY(MainWindowIsOpen());
    window->show();
    // close hides the window and schedules its deletion; the QPointer stays non-null until the
    // deferred delete is sent below.
    QVERIFY(window->close());
    // Closed means gone, even before the deferred delete has run.
    QVERIFY(!MainWindowIsOpen());
    // Once the old window is closed, the accessor must build a new one, which it then keeps
    // returning and which takes the shared menu bar.
    MainWindow *next = MainWindowInstance();
    QVERIFY(next != window.data());
    QCOMPARE(MainWindowInstance(), next);
    QCOMPARE(next->menuWidget(), static_cast<QWidget *>(MainMenuBarInstance()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
    // The new window is handed to the QPointer so cleanup deletes it.
    window = next;
}

void MainWindowTest::accessor_called_while_building_finds_the_window_being_built()
{
    // The accessor builds the probe, and the probe's own lookup inside its constructor must
    // already find it.
    auto *probe = SingleWindowInstance<ProbeWindow>(QStringLiteral("ProbeWindow.ProbeWindow"));
    QCOMPARE(probe->foundWhileBuilding, probe);
    QCOMPARE(SingleWindowInstance<ProbeWindow>(QStringLiteral("ProbeWindow.ProbeWindow")), probe);
    delete probe;
    // Deleting the probe removes it from the registry, so the name is no longer found.
    QVERIFY(!FindOpenWindow(QStringLiteral("ProbeWindow.ProbeWindow")));
}

// Supplies main for this test class; the moc include after it is needed because ProbeWindow and
// MainWindowTest are Q_OBJECT classes declared in this .cpp file.
VELTRONA_GUI_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"

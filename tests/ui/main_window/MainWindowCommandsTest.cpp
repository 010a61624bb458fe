// Drives the opened main window as a user would: toolbar clicks, menu
// commands, closing with and without unsaved output, and a calculation from
// typed data to the Output Viewer.

#include "base/Prompts.h"
#include "base/SharedState.h"
#include "app/Startup.h"
#include "ui/main_window/MainToolbar.h"
#include "output/ChoiceDialog.h"
#include "output/OutputState.h"
#include "output/OutputLog.h"
#include "output/SavedOutputLog.h"
#include "base/SharedState.h"
#include "procedures/catalogue/CatalogueState.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "stats/CriticalValues.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/MainWindowHooks.h"
#include "base/MakerWebPages.h"
#include "ui/main_window/grid/SumGrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include "GuiTestMain.h"

#include <QtTest>

using namespace veltrona;

namespace {

// Answers the close question from a queue and notes every prompt, with the
// page shown when it was asked; notes the browser's addresses too.
class FakeUser : public Prompts, public WebPageOpener
{
public:
    // The constructor keeps a reference to the test's call list, so that list must outlive this
    // object; the test class declares `calls` before `user`, so the list is built first.
    explicit FakeUser(QStringList &calls) : calls_(calls) {}

    Answer AskYesNoCancel(const QString &text, QWidget *) override
    {
        // Records the tab showing when the question comes, or -1 when no main window is open; the
        // tests expect page 2, the Output Viewer, for every save question.
        const int page = MainWindowIsOpen() ? MainWindowInstance()->TabView()->currentIndex() : -1;
        calls_ << QStringLiteral("ask %1 on page %2").arg(text).arg(page);
        // Queued answers are used in order. Once the queue is empty, every further question gets
        // Cancel, so an unplanned extra prompt keeps the window open instead of letting it close.
        return answers.isEmpty() ? Cancel : answers.takeFirst();
    }
    // The "message " prefix lets tests find refusals and browser failures in the same list as the
    // questions.
    void Message(const QString &text, QWidget *) override { calls_ << "message " + text; }
    // Beeps are neither made nor recorded, so they never show up in an expected call list.
    void Beep() override {}
    // The file chosen in the open dialog, or cancelled when none is queued.
    QString OpenFileName(const QString &, const QString &, const QString &, QWidget *) override
    {
        // Recording the call lets a test see that a command went straight to the file dialog, as
        // the "2 Open" row expects.
        calls_ << QStringLiteral("OpenFileName");
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    // The file chosen in the save dialog, or cancelled when none is queued.
    QString SaveFileName(const QString &, const QString &, const QString &, QWidget *) override
    {
        calls_ << QStringLiteral("SaveFileName");
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
    bool Open(const QUrl &address) override
    {
        // Records only what follows MakerSiteAddress, so the site itself shows as "Open " with an
        // empty path. This relies on every opened address starting with that prefix.
        calls_ << "Open " + address.toString().mid(MakerSiteAddress.size());
        // The caller learns from this result whether a browser took the address; false makes it
        // fall back to a message that shows the address.
        return browserOpens;
    }

    // Answers to successive save questions; each call to AskYesNoCancel takes the first one.
    QList<Answer> answers;
    QStringList openAnswers;
    bool browserOpens = true;  // false: no browser takes an address
    // An empty string from the save dialog stands for the user cancelling it, as in the "save
    // cancelled" rows.
    QStringList saveAnswers;

private:
    QStringList &calls_;
};

// The toolbar button of an item, as the user clicks it.
QToolButton *ButtonOf(MainWindow *window, QAction *item)
{
    // Clicking the widget the toolbar made for the action sends the press through the same path a
    // user's click takes; qobject_cast yields null if that widget is not a tool button.
    return qobject_cast<QToolButton *>(window->Toolbar()->widgetForAction(item));
}

QAction *ItemNamed(MainWindow *window, const QString &name)
{
    // Searches the toolbar's ItemCount items by objectName and returns null when no name matches,
    // which the caller checks before clicking.
    for (int i = 0; i < MainToolbar::ItemCount; ++i) {
        if (window->Toolbar()->Item(i)->objectName() == name)
            return window->Toolbar()->Item(i);
    }
    return nullptr;
}

// The status line shows this after Example on pages 0 and 1; the toolbar test appends "hint" to
// the call list when it finds this text.
const QString ExampleHint = QStringLiteral("Click Calculate to analyze the example data.");

}  // namespace

// QtTest runs init before and cleanup after each test function, and once per data row for the
// data-driven ones. All rows share one instance, so member state persists unless init resets it.
class MainWindowCommandsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void opening_leaves_the_starting_state();
    void toolbar_is_hidden_on_a_short_screen_data();
    void toolbar_is_hidden_on_a_short_screen();
    void closing_asks_to_save_only_unsaved_output_data();
    void closing_asks_to_save_only_unsaved_output();
    void a_calculation_makes_the_next_close_ask_again();
    void quit_closes_the_window_with_its_question();
    void yes_to_the_quit_question_quits_once_saved_data();
    void yes_to_the_quit_question_quits_once_saved();
    void opening_an_output_file_replaces_the_log_only_by_a_saved_log_data();
    void opening_an_output_file_replaces_the_log_only_by_a_saved_log();
    void a_web_command_no_browser_opens_shows_the_address_data();
    void a_web_command_no_browser_opens_shows_the_address();
    void every_menu_opens_from_its_mnemonic();
    void new_on_each_page_starts_that_page_afresh();
    void toolbar_buttons_reach_their_commands_data();
    void toolbar_buttons_reach_their_commands();
    void copy_puts_the_data_columns_on_the_clipboard();
    void the_toolbar_follows_the_rule_by_position();
    void release_on_the_background_restores_the_arrow();
    void edit_keys_in_the_viewer_run_the_edit_commands();
    void descriptives_from_typed_values_to_the_output_viewer();
    void emptying_the_viewer_asks_before_unsaved_output_goes_data();
    void emptying_the_viewer_asks_before_unsaved_output_goes();
    void new_on_the_viewer_leaves_calculate_on_for_the_grid_data();

private:
    // Fetches the application's main window, shows it and waits until it is active, so keyboard
    // and focus checks in the tests reach it.
    void Open();
    // Types the values down the first data column of Descriptives, as the
    // user does, cell by cell.
    void TypeDescriptivesData(const QStringList &values);
    // Clicks the toolbar's Calculate button as a user would, instead of triggering the menu item.
    void ClickCalculate();
    // The menu command as the user chooses it, its item enabled.
    void Choose(const QString &itemName);
    // A guarded pointer reads null once the window is destroyed, so deleting it again in cleanup
    // or in a test does nothing.
    QPointer<MainWindow> window;
    // One ordered log of every question, message, dialog, browser address and hook call, compared
    // whole by most tests.
    QStringList calls;
    FakeUser user{calls};
};

void MainWindowCommandsTest::init()
{
    // The shell is prepared before any window hook or prompt is installed, and before Open builds
    // the window.
    PrepareShell();
    // Clears hooks left by an earlier test before the recording hooks below replace them.
    ResetWindowHooks();
    // The same FakeUser answers questions and stands in for the browser, so prompts and opened
    // addresses land in one list in the order they happened.
    SetUserPrompts(&user);
    SetWebPageOpener(&user);
    // An empty reader stops a height set by the short-screen test from carrying into this one.
    SetAvailableScreenHeightReader({});
    // The single test object keeps its FakeUser across tests, so queued answers and the browser
    // flag from the last test are reset here.
    user.answers.clear();
    user.saveAnswers.clear();
    user.openAnswers.clear();
    user.browserOpens = true;
    calls.clear();
    // Several toolbar checks depend on whether the clipboard holds text, so each test starts with
    // it empty.
    QGuiApplication::clipboard()->clear();
    MainWindowHooks &h = WindowHooks();
    // `note` makes a hook that appends the fixed name it was given. Each name passed in is a
    // string literal, so the captured pointer stays valid.
    auto note = [this](const char *name) { return [this, name] { calls << QString::fromLatin1(name); }; };
    // Hooks that take an argument record it as well, so rows such as "LoadExample 20" check which
    // value each command passes.
    h.LoadExample = [this](int p) { calls << QStringLiteral("LoadExample %1").arg(p); };
    h.LayoutDecisionTool = note("LayoutDecisionTool");
    h.RunDecisionTool = [this](int t) { calls << QStringLiteral("RunDecisionTool %1").arg(t); };
    h.LoadDecisionToolExample = [this](int t) { calls << QStringLiteral("LoadDecisionToolExample %1").arg(t); };
    h.PasteGridData = note("PasteGridData");
    // The flag shows whether Help asks for the first topic row to be selected; the toolbar's Help
    // button is expected to ask for it.
    h.ShowHelpTopics = [this](bool selectFirstRow) {
        calls << (selectFirstRow ? QStringLiteral("ShowHelpTopics, row 0") : QStringLiteral("ShowHelpTopics"));
    };
    h.ShowGlossary = note("ShowGlossary");
    h.ShowStatGuide = note("ShowStatGuide");
    // Opening comes last, so the window is built with these hooks, prompts and the default screen
    // height already in place.
    Open();
}

void MainWindowCommandsTest::Open()
{
    window = MainWindowInstance();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void MainWindowCommandsTest::Choose(const QString &itemName)
{
    // QVERIFY fails and returns here when no menu item has that name, before the null pointer is
    // used.
    QAction *item = window->MenuItem(itemName);
    QVERIFY(item);
    // The menu rule may have disabled the item; enabling it first tests what the command does, not
    // whether it is offered.
    item->setEnabled(true);
    // trigger runs the command at once without opening the menu.
    item->trigger();
}

void MainWindowCommandsTest::cleanup()
{
    // A choice dialog left open by a test is closed before the window goes, so it cannot carry
    // into the next test.
    CloseChoiceDialog();
    delete window;
    ResetWindowHooks();
    // Removes the fake user and browser, so nothing outside this test object keeps a pointer to
    // its FakeUser.
    SetUserPrompts(nullptr);
    SetWebPageOpener(nullptr);
    SetAvailableScreenHeightReader({});
}

void MainWindowCommandsTest::opening_leaves_the_starting_state()
{
    QCOMPARE(Shared().CurrentProcedure, int(ProcFrequencies));
    // Exactly one item is selected, and it is in row 0, the Frequencies row.
    const QList<QTableWidgetItem *> selected = window->SumStatList()->selectedItems();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first()->row(), 0);
    // Focus arrives through the event loop after activation, so the check is retried until it
    // holds or times out.
    QTRY_VERIFY(window->SumStatList()->hasFocus());
    QCOMPARE(window->Output()->toPlainText(), QStringLiteral("Output Log Is Empty"));
    QVERIFY(!Shared().DataEntered);
    QVERIFY(!Shared().OutputChanged);
    QVERIFY(Shared().RestoreSavedGrid);
    QVERIFY(Shared().RawDataLayout);
    // The grid shows RowLimit - 1 rows, so with this limit the Frequencies grid has 2001 rows.
    QCOMPARE(Shared().RowLimit, 2002);
    QCOMPARE(Shared().GridRowHeight, 20);
    QCOMPARE(Shared().ListsProcedure, 0);
    QVERIFY(window->StatBoxVisible);
    // The critical t table: df 1 at alpha .01.
    QVERIFY(qAbs(TCritTableCell(1, 20) - 63.657) < 0.01);

    // Frequencies laid out with its instruction text.
    QCOMPARE(SumGridCells().RowCount(), Shared().RowLimit - 1);
    // The heading and status line come from the catalogue entry for Frequencies; the list's row 1
    // holds Descriptives.
    QCOMPARE(window->SumTitle()->text(), FindProcedure(ProcFrequencies)->title.toString());
    QCOMPARE(window->StatusLine()->text(), InstructionText(ProcFrequencies));
    QCOMPARE(window->SumStatList()->item(1, 0)->text(), FindProcedure(ProcDescriptives)->listText.toString());
    QVERIFY(window->ResultBox()->text().isEmpty());

    // Row heights, the fixed-pitch font and the window's height before the
    // application sizes it.
    QCOMPARE(window->SumStatList()->verticalHeader()->defaultSectionSize(), 26);
    QCOMPARE(window->SumGrid()->verticalHeader()->defaultSectionSize(), 20);
    QCOMPARE(window->LogList()->verticalHeader()->defaultSectionSize(), 24);
    // The toolbar test checks this same 440 on short screens, so the height does not depend on
    // whether the toolbar is shown.
    QCOMPARE(window->ContentSize().height(), 440);
    for (QWidget *w : {static_cast<QWidget *>(window->Output()), static_cast<QWidget *>(window->ResultBox()),
                       static_cast<QWidget *>(window->SumGrid())}) {
        // All three text areas use a 14-pixel font.
        QCOMPARE(w->font().pixelSize(), 14);
        // QFontInfo describes the font actually matched on this system, so this checks that a
        // fixed-pitch face was found, not only requested.
        QVERIFY(QFontInfo(w->font()).fixedPitch());
    }

    // Toolbar after opening: nothing to calculate or save yet.
    MainToolbar *bar = window->Toolbar();
    // No data and no output yet, so Calculate, Save and Print are off while Open and Example are
    // on.
    QVERIFY(!bar->RunButton->isEnabled());
    QVERIFY(!bar->SaveButton->isEnabled());
    QVERIFY(bar->OpenButton->isEnabled());
    QVERIFY(bar->ExampleButton->isEnabled());
    QVERIFY(!bar->PrintButton->isEnabled());
}

void MainWindowCommandsTest::toolbar_is_hidden_on_a_short_screen_data()
{
    QTest::addColumn<int>("available");
    QTest::addColumn<bool>("hidden");
    // The two rows sit on either side of the threshold: 529 available pixels hide the toolbar, and
    // 530 or more show it.
    QTest::newRow("529") << 529 << true;
    QTest::newRow("530") << 530 << false;
}

void MainWindowCommandsTest::toolbar_is_hidden_on_a_short_screen()
{
    QFETCH(int, available);
    QFETCH(bool, hidden);
    // The window from init was built with the default reader, so it is deleted and rebuilt after
    // the fixed height is installed.
    delete window;
    SetAvailableScreenHeightReader([available] { return available; });
    window = MainWindowInstance();
    QCOMPARE(window->Toolbar()->isHidden(), hidden);
    QCOMPARE(window->ContentSize().height(), 440);
}

void MainWindowCommandsTest::closing_asks_to_save_only_unsaved_output_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("asksAgain");
    // Saved output closes without a question. For unsaved output, Cancel and Yes keep the window
    // open (Yes waits for the save), and No closes it.
    QTest::newRow("saved output") << false << int(Prompts::Cancel) << true << false;
    QTest::newRow("Cancel") << true << int(Prompts::Cancel) << false << true;
    QTest::newRow("Yes") << true << int(Prompts::Yes) << false << true;
    QTest::newRow("No") << true << int(Prompts::No) << true << false;
}

void MainWindowCommandsTest::closing_asks_to_save_only_unsaved_output()
{
    QFETCH(bool, unsaved);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, asksAgain);
    Shared().OutputChanged = unsaved;
    // The second answer, No, serves the follow-up close below.
    user.answers = {Prompts::Answer(answer), Prompts::No};
    const QString question = QStringLiteral("ask Do you want to save the output? on page 2");

    // close() reports whether the window accepted the close, so it returns false when the question
    // keeps the window open.
    QCOMPARE(window->close(), closes);
    // Saved output must close without any question at all.
    QCOMPARE(calls, unsaved ? QStringList{question} : QStringList{});
    QCOMPARE(MainWindowIsOpen(), !closes);
    if (closes)
        return;
    // After a refused close the window shows the Output Viewer, the page the question was asked
    // on.
    QCOMPARE(window->TabView()->currentIndex(), 2);
    // Neither Cancel nor Yes counts as an answered question, so the next close must ask again.
    QVERIFY(!window->SaveQuestionAnswered);
    // Yes opens the Save Options dialog with two choices and, in the log state, printing off and
    // mode 0.
    if (answer == Prompts::Yes) {
        QVERIFY(IsChoiceDialogOpen());
        ChoiceDialog *dialog = ChoiceDialogInstance();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Save Options"));
        QVERIFY(dialog->ThirdChoice()->isHidden());
        QVERIFY(!LogState().OptionsPrint);
        QCOMPARE(LogState().OptionsMode, 0);
    }

    // Not saved since: the next close asks again, and No then closes.
    calls.clear();
    // Only the Cancel and Yes rows reach this point; output is still unsaved, so the question
    // comes again and the queued No closes the window.
    QCOMPARE(window->close(), true);
    QCOMPARE(calls, asksAgain ? QStringList{question} : QStringList{});
    // The choice dialog goes with the main window.
    QVERIFY(!IsChoiceDialogOpen());
}

void MainWindowCommandsTest::a_calculation_makes_the_next_close_ask_again()
{
    // A successful save after Yes: the close no longer asks.
    Shared().OutputChanged = true;
    // Yes starts a save, so this first close is refused.
    user.answers = {Prompts::Yes};
    QVERIFY(!window->close());
    Shared().OutputChanged = false;  // what a successful save leaves
    calls.clear();
    QVERIFY(window->close());
    QVERIFY(calls.isEmpty());
    // Each case below starts with a window fetched afresh, while the shared flags it sets stay as
    // written.
    delete window;
    Open();

    // An answered question stands until the next calculation.
    window->SaveQuestionAnswered = true;
    Shared().OutputChanged = true;
    // With SaveQuestionAnswered set, unsaved output closes with no question.
    QVERIFY(window->close());
    QVERIFY(calls.isEmpty());
    delete window;
    Open();

    // After a calculation it asks again.
    window->SaveQuestionAnswered = true;
    Shared().OutputChanged = true;
    // Running a procedure from the Run menu clears SaveQuestionAnswered, as the next line checks.
    Choose(QStringLiteral("RunMenuProc"));
    QVERIFY(!window->SaveQuestionAnswered);
    user.answers = {Prompts::No};
    QVERIFY(window->close());
    QCOMPARE(calls, QStringList{QStringLiteral("ask Do you want to save the output? on page 2")});
}

void MainWindowCommandsTest::quit_closes_the_window_with_its_question()
{
    Shared().OutputChanged = true;
    // Cancel to the question keeps the window; Quit goes through the same question as closing.
    user.answers = {Prompts::Cancel};
    Choose(QStringLiteral("FileQuit"));
    QCOMPARE(calls, QStringList{QStringLiteral("ask Do you want to save the output? on page 2")});
    QVERIFY(MainWindowIsOpen());

    // With nothing unsaved, Quit closes at once.
    Shared().OutputChanged = false;
    Choose(QStringLiteral("FileQuit"));
    QVERIFY(!MainWindowIsOpen());
}

void MainWindowCommandsTest::yes_to_the_quit_question_quits_once_saved_data()
{
    QTest::addColumn<bool>("saveFile");  // a file is chosen in the save dialog
    QTest::newRow("saved") << true;
    QTest::newRow("save cancelled") << false;
}

void MainWindowCommandsTest::yes_to_the_quit_question_quits_once_saved()
{
    QFETCH(bool, saveFile);
    // The temporary directory and the files saved in it are removed when the test returns.
    QTemporaryDir dir;
    const QString savedFile = dir.filePath(QStringLiteral("Out1.txt"));
    // Two typed values and a calculation leave one unsaved Descriptives entry, so Quit must ask.
    TypeDescriptivesData({"2", "4"});
    ClickCalculate();
    user.answers = {Prompts::Yes};
    // No queued file makes the save dialog return empty, which is how a cancelled save looks.
    user.saveAnswers = saveFile ? QStringList{savedFile} : QStringList{};

    Choose(QStringLiteral("FileQuit"));
    // The window waits for the save.
    QVERIFY(MainWindowIsOpen());
    QVERIFY(IsChoiceDialogOpen());
    // Continue on Save Options goes on to the save dialog, answered from saveAnswers.
    QTest::mouseClick(ChoiceDialogInstance()->ContinueButton(), Qt::LeftButton);

    QCOMPARE(QFile::exists(savedFile), saveFile);
    QCOMPARE(MainWindowIsOpen(), !saveFile);
    // The question comes once only; a completed save closes the window without asking again.
    QCOMPARE(calls.count(QStringLiteral("ask Do you want to save the output? on page 2")), 1);
    if (!saveFile) {
        // Nothing saved: the next quit asks again.
        calls.clear();
        // The earlier Yes did not count as saved, so the question comes back and Cancel keeps the
        // window open.
        user.answers = {Prompts::Cancel};
        Choose(QStringLiteral("FileQuit"));
        QCOMPARE(calls, QStringList{QStringLiteral("ask Do you want to save the output? on page 2")});
        QVERIFY(MainWindowIsOpen());
    }
}

void MainWindowCommandsTest::opening_an_output_file_replaces_the_log_only_by_a_saved_log_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("unsaved");   // the log holds output not saved since
    QTest::addColumn<int>("answer");     // to the save question
    QTest::addColumn<bool>("saveFile");  // a file is chosen in the save dialog after Yes
    QTest::addColumn<bool>("refused");   // "... is not a saved output log"
    QTest::addColumn<bool>("replaced");
    // Builds the bytes of a saved log with two entries, each a title and its report; the replaced
    // rows expect exactly these in the log list and viewer.
    const QByteArray log = WriteSavedOutputLog({{QStringLiteral("Mean CI"), QStringLiteral("report A")},
                                                {QStringLiteral("T-Test"), QStringLiteral("report B")}});
    const QByteArray csv("x,y\n1,2\n3,4\n");
    const char pictureStart[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe";
    // Subtracting 1 leaves out the literal's closing null, while the zero bytes inside the literal
    // stay in the array.
    const QByteArray binary(pictureStart, sizeof pictureStart - 1);
    const QByteArray latin1("Output Log: Caf\xe9\n\n\n<Page Break>\n");
    // The answer column is int, so the enum values are converted once here.
    const int yes = Prompts::Yes, no = Prompts::No, cancel = Prompts::Cancel;
    const QString menu = QStringLiteral("File > Open Output File"), button = QStringLiteral("Open button");
    // Files that are not a saved log are refused whatever the log holds, so these rows never reach
    // the save question.
    QTest::newRow("a CSV file") << menu << csv << true << cancel << false << true << false;
    QTest::newRow("binary bytes") << button << binary << true << cancel << false << true << false;
    QTest::newRow("text that is not UTF-8") << menu << latin1 << true << cancel << false << true << false;
    QTest::newRow("an empty file") << menu << QByteArray() << false << cancel << false << true << false;
    // The saved-log rows cover every answer: already saved or No replaces the log, while Cancel
    // and a cancelled save keep it.
    QTest::newRow("a saved log, output saved") << menu << log << false << cancel << false << false << true;
    QTest::newRow("a saved log, unsaved, Cancel") << menu << log << true << cancel << false << false << false;
    QTest::newRow("a saved log, unsaved, No") << button << log << true << no << false << false << true;
    QTest::newRow("a saved log, unsaved, Yes and saved") << menu << log << true << yes << true << false << true;
    QTest::newRow("a saved log, unsaved, Yes and save cancelled")
        << button << log << true << yes << false << false << false;
}

void MainWindowCommandsTest::opening_an_output_file_replaces_the_log_only_by_a_saved_log()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, file);
    QFETCH(bool, unsaved);
    QFETCH(int, answer);
    QFETCH(bool, saveFile);
    QFETCH(bool, refused);
    QFETCH(bool, replaced);
    QTemporaryDir dir;
    // The file is always named chosen.csv, whatever its content, because the refusal message
    // quotes that name.
    const QString opened = dir.filePath(QStringLiteral("chosen.csv"));
    {
        QFile out(opened);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    const QString savedFile = dir.filePath(QStringLiteral("Out1.txt"));

    // Every row starts with one calculated Descriptives entry in the log.
    TypeDescriptivesData({"2", "4", "9"});
    ClickCalculate();
    // Clearing the flag gives a log treated as saved without going through the save dialog.
    if (!unsaved)
        Shared().OutputChanged = false;
    // Kept to show the viewer is untouched when the file is refused or the replacement is
    // abandoned.
    const QString report = window->Output()->toPlainText();
    // On the Statistical Tools page the Open button opens Load Data instead (row "0 Open"), so the
    // button route switches to the Output Viewer first.
    if (command == QStringLiteral("Open button"))
        Choose(QStringLiteral("ViewOutputViewer"));
    user.answers = {Prompts::Answer(answer)};
    user.openAnswers = {opened};
    user.saveAnswers = saveFile ? QStringList{savedFile} : QStringList{};
    calls.clear();

    if (command == QStringLiteral("Open button"))
        QTest::mouseClick(ButtonOf(window, window->Toolbar()->OpenButton), Qt::LeftButton);
    else
        Choose(QStringLiteral("FileOpenOut"));

    const QString question = QStringLiteral("ask Do you want to save the output? on page 2");
    // The refusal text puts two PlatformLineEnd() strings between the title and the sentence
    // naming the file.
    const QString refusal = QStringLiteral("message Import Error") + PlatformLineEnd() + PlatformLineEnd()
                            + QStringLiteral("\"chosen.csv\" is not a saved output log.");
    QCOMPARE(calls.contains(refusal), refused);
    // The file is checked before anything is asked.
    QCOMPARE(calls.contains(question), !refused && unsaved);
    // After Yes the Save Options dialog waits, and the log still holds its one entry until
    // Continue finishes the save.
    if (answer == Prompts::Yes && !refused) {
        QVERIFY(IsChoiceDialogOpen());
        QCOMPARE(LogState().OutputLogCount, 1);
        QTest::mouseClick(ChoiceDialogInstance()->ContinueButton(), Qt::LeftButton);
        QCOMPARE(QFile::exists(savedFile), saveFile);
    }

    // Replacement loads both entries from the file, shows the first report, and counts as saved.
    if (replaced) {
        QCOMPARE(LogState().OutputLogCount, 2);
        QCOMPARE(window->LogList()->item(0, 0)->text(), QStringLiteral("Mean CI"));
        QCOMPARE(window->LogList()->item(1, 0)->text(), QStringLiteral("T-Test"));
        QVERIFY(window->Output()->toPlainText().startsWith(QStringLiteral("report A")));
        QVERIFY(!Shared().OutputChanged);
    } else {
        // Without replacement the single Descriptives entry and its report remain, and so does the
        // saved state.
        QCOMPARE(LogState().OutputLogCount, 1);
        QCOMPARE(window->LogList()->rowCount(), 1);
        QCOMPARE(window->LogList()->item(0, 0)->text(), QStringLiteral("Descriptives"));
        QCOMPARE(window->Output()->toPlainText(), report);
        // Still unsaved: quitting would ask.
        QCOMPARE(Shared().OutputChanged, unsaved);
    }
}

void MainWindowCommandsTest::a_web_command_no_browser_opens_shows_the_address_data()
{
    QTest::addColumn<QString>("command");  // a menu item, or the toolbar's web button
    QTest::addColumn<QString>("path");
    // Paths are what follows MakerSiteAddress; an empty path opens the site itself, from the Help
    // menu or from the web button.
    QTest::newRow("Help > site") << "HelpPelloraWeb" << "";
    QTest::newRow("Help > Support Webpage") << "HelpSupport" << "/support.htm";
    QTest::newRow("Data > Veltrona Data Files") << "DataWeb" << "/data.htm";
    QTest::newRow("Documentation > User Manual") << "DocumentationUserManual" << "/UserManualVeltrona.pdf";
    QTest::newRow("toolbar web button") << "WebButton" << "";
}

void MainWindowCommandsTest::a_web_command_no_browser_opens_shows_the_address()
{
    QFETCH(QString, command);
    QFETCH(QString, path);
    // The message gives the full address, the site address followed by the path.
    const QString message = QStringLiteral("message No web browser could be started for this address:\n\n")
                            + MakerSiteAddress + path;
    // Each command runs twice: first the browser takes the address, then it refuses and the
    // address must appear in a message.
    for (const bool opens : {true, false}) {
        user.browserOpens = opens;
        calls.clear();
        if (command == QStringLiteral("WebButton"))
            QTest::mouseClick(ButtonOf(window, window->Toolbar()->WebButton), Qt::LeftButton);
        else
            Choose(command);
        // The attempt to open comes first in the list; the message, when there is one, follows it.
        QCOMPARE(calls.first(), QStringLiteral("Open ") + path);
        QCOMPARE(calls.contains(message), !opens);
    }
}

void MainWindowCommandsTest::every_menu_opens_from_its_mnemonic()
{
    QMenuBar *bar = window->menuBar();
    QSet<QChar> letters;
    // Checks each top-level menu in the menu bar, keeping the letters seen so far.
    for (QAction *menuItem : bar->actions()) {
        const QString caption = menuItem->text();
        // The mnemonic is the character after the first '&'; the check fails when there is no '&'
        // or nothing follows it.
        const qsizetype amp = caption.indexOf(QLatin1Char('&'));
        QVERIFY2(amp >= 0 && amp + 1 < caption.size(), qPrintable(caption));
        const QChar letter = caption.at(amp + 1).toLower();
        // Letters compare in lower case, so two menus cannot share a mnemonic even when they
        // differ in case.
        QVERIFY2(!letters.contains(letter), qPrintable(caption));
        letters.insert(letter);

        // Alt and the letter, as the user presses them, open that menu.
        QTest::keyClick(window, Qt::Key(Qt::Key_A + (letter.unicode() - u'a')), Qt::AltModifier);
        // The menu opens through the event loop, so the check is retried.
        QTRY_VERIFY2(menuItem->menu()->isVisible(), qPrintable(caption));
        menuItem->menu()->close();
        // Waiting for the menu to close lets the next Alt press reach the menu bar instead of the
        // open menu.
        QTRY_VERIFY(!menuItem->menu()->isVisible());
    }
}

void MainWindowCommandsTest::new_on_each_page_starts_that_page_afresh()
{
    MainToolbar *bar = window->Toolbar();

    // Statistical Tools, File > New: the grid comes up empty.
    SumGridCells().SetText(1, 1, QStringLiteral("4"));
    // The data flag and Calculate are set as if the user had typed, so the reset can be seen.
    Shared().DataEntered = true;
    bar->RunButton->setEnabled(true);
    Choose(QStringLiteral("FileNew"));
    QVERIFY(SumGridCells().Text(1, 1).isEmpty());
    // New restores the instruction text of the current procedure, which is still Frequencies.
    QCOMPARE(window->StatusLine()->text(), InstructionText(ProcFrequencies));
    QVERIFY(!Shared().DataEntered);
    QVERIFY(!bar->RunButton->isEnabled());
    QVERIFY(Shared().RestoreSavedGrid);

    // Decision Tools, the toolbar's New: the tool chosen in the chooser.
    window->TabView()->setCurrentIndex(PageDecisionTools);
    // With chooser index 2, New records decision tool 2 and lays it out through the hook.
    window->ToolProc()->setCurrentIndex(2);
    Shared().DataEntered = true;
    calls.clear();
    QTest::mouseClick(ButtonOf(window, bar->NewButton), Qt::LeftButton);
    QCOMPARE(Shared().CurrentDecisionTool, 2);
    QCOMPARE(calls, QStringList{QStringLiteral("LayoutDecisionTool")});
    QVERIFY(!Shared().DataEntered);
    QVERIFY(!bar->RunButton->isEnabled());

    // Output Viewer, the toolbar's New on a saved log: the log goes without a
    // question; the grids' data flag stays.
    window->TabView()->setCurrentIndex(PageOutputViewer);
    // The entry is added with CalculationBusy set, as during a calculation, and the flag is
    // cleared after.
    Shared().OutputText = QStringLiteral("report");
    Shared().CalculationBusy = true;
    AddLogEntry(QStringLiteral("Descriptives"));
    Shared().CalculationBusy = false;
    // A saved log empties without a question.
    Shared().OutputChanged = false;
    Shared().DataEntered = true;
    calls.clear();
    QTest::mouseClick(ButtonOf(window, bar->NewButton), Qt::LeftButton);
    QVERIFY(calls.isEmpty());
    // Emptying the viewer leaves the grids' data flag alone.
    QVERIFY(Shared().DataEntered);
    QCOMPARE(LogState().OutputLogCount, 0);
    QCOMPARE(window->LogList()->rowCount(), 0);
    QCOMPARE(window->Output()->toPlainText(), QStringLiteral("Output Log Is Empty"));
    QCOMPARE(window->StatusLine()->text(),
             QStringLiteral("Ready- Output Log is empty.  Note that you can also delete output by selecting an "
                            "Output Log item and pressing the delete button on your keyboard."));
    QVERIFY(!Shared().OutputChanged);
    QVERIFY(!bar->SaveButton->isEnabled());
    QVERIFY(!bar->StatGuideButton->isEnabled());

    // Edit > Clear elsewhere changes nothing but the toolbar.
    window->TabView()->setCurrentIndex(PageStatisticalTools);
    Shared().OutputChanged = true;
    SumGridCells().SetText(2, 1, QStringLiteral("8"));
    // Clear on Statistical Tools keeps the grid cell and the unsaved-output flag.
    Choose(QStringLiteral("EditClear"));
    QCOMPARE(SumGridCells().Text(2, 1), QStringLiteral("8"));
    QVERIFY(Shared().OutputChanged);
}

void MainWindowCommandsTest::toolbar_buttons_reach_their_commands_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("expected");
    // The expected strings follow the "Options1" line the test builds: dialog title, height,
    // number of choices shown, then the log state's mode and print flag.
    QTest::newRow("0 Open") << 0 << "OpenButton"
                            << QStringList{"Options1 Load Data, 98 high, 3 choices, mode 2, print 0"};
    QTest::newRow("0 Save") << 0 << "SaveButton"
                            << QStringList{"Options1 Save Options, 70 high, 2 choices, mode 1, print 0"};
    QTest::newRow("2 Save") << 2 << "SaveButton"
                            << QStringList{"Options1 Save Options, 70 high, 2 choices, mode 0, print 0"};
    QTest::newRow("2 Print") << 2 << "PrintButton"
                             << QStringList{"Options1 Print Options, 70 high, 2 choices, mode 0, print 1, all"};
    // On the Output Viewer, Open goes straight to the file dialog with no options dialog.
    QTest::newRow("2 Open") << 2 << "OpenButton" << QStringList{"OpenFileName"};
    QTest::newRow("0 Paste") << 0 << "PasteButton" << QStringList{"PasteGridData"};
    // Paste on Decision Tools calls no hook and changes nothing.
    QTest::newRow("1 Paste") << 1 << "PasteButton" << QStringList{};
    // Glossary, Stat Guide, Help and Web do the same on each of the three pages.
    for (int page : {0, 1, 2}) {
        const QByteArray p = QByteArray::number(page);
        QTest::newRow(p + " Glossary") << page << "GlossaryButton" << QStringList{"ShowGlossary"};
        QTest::newRow(p + " Stat Guide") << page << "ToolItem4" << QStringList{"ShowStatGuide"};
        QTest::newRow(p + " Help") << page << "HelpButton" << QStringList{"ShowHelpTopics, row 0"};
        // "Open " with nothing after it is the site address with an empty path.
        QTest::newRow(p + " Web") << page << "WebButton" << QStringList{"Open "};
    }
    // Example calls the page's example hook with the value shown and puts ExampleHint on the
    // status line; on the Output Viewer it does neither.
    QTest::newRow("0 Example") << 0 << "ExampleButton" << QStringList{"LoadExample 20", "hint"};
    QTest::newRow("1 Example") << 1 << "ExampleButton" << QStringList{"LoadDecisionToolExample 0", "hint"};
    QTest::newRow("2 Example") << 2 << "ExampleButton" << QStringList{};
    QTest::newRow("1 Calculate") << 1 << "RunButton" << QStringList{"RunDecisionTool 0"};
    QTest::newRow("2 Calculate") << 2 << "RunButton" << QStringList{};
}

void MainWindowCommandsTest::toolbar_buttons_reach_their_commands()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(QStringList, expected);
    window->TabView()->setCurrentIndex(page);
    QAction *item = ItemNamed(window, button);
    QVERIFY(item);
    // A disabled button cannot be clicked; the routing is what is tested.
    item->setEnabled(true);
    // 9 matches no expected mode, so any mode in the result was set by the clicked command.
    LogState().OptionsMode = 9;
    // The print and all-output flags are cleared too, so ", all" and "print 1" can only come from
    // the command.
    LogState().OptionsPrint = false;
    LogState().OptionsAllOutput = false;
    calls.clear();
    QTest::mouseClick(ButtonOf(window, item), Qt::LeftButton);

    // An opened dialog is condensed into one "Options1" line after any hook calls. For example,
    // page 2 Print gives "Print Options, 70 high, 2 choices, mode 0, print 1, all".
    if (IsChoiceDialogOpen()) {
        ChoiceDialog *dialog = ChoiceDialogInstance();
        QString seen = QStringLiteral("Options1 %1, %2 high, %3 choices, mode %4, print %5")
                           .arg(dialog->windowTitle())
                           .arg(dialog->height())
                           .arg(dialog->ThirdChoice()->isHidden() ? 2 : 3)
                           .arg(LogState().OptionsMode)
                           .arg(int(LogState().OptionsPrint));
        if (LogState().OptionsAllOutput)
            seen += QStringLiteral(", all");
        calls << seen;
    }
    if (window->StatusLine()->text() == ExampleHint)
        calls << QStringLiteral("hint");
    QCOMPARE(calls, expected);
    // No button may switch the page.
    QCOMPARE(window->TabView()->currentIndex(), page);
}

void MainWindowCommandsTest::copy_puts_the_data_columns_on_the_clipboard()
{
    // Selecting the list row switches the current procedure, as the next line checks.
    window->SumStatList()->selectRow(ListRowOfProcedure(ProcDescriptives));
    QCOMPARE(Shared().CurrentProcedure, int(ProcDescriptives));
    // Row 0 holds the column name, and row 2 is left empty between 3 and 5.
    SumGridCells().SetText(0, 1, QStringLiteral("name"));
    SumGridCells().SetText(1, 1, QStringLiteral("3"));
    SumGridCells().SetText(3, 1, QStringLiteral("5"));
    MainToolbar *bar = window->Toolbar();
    bar->CopyButton->setEnabled(true);
    // Paste starts off, so seeing it on proves that Copy turned it on.
    bar->PasteButton->setEnabled(false);
    QTest::mouseClick(ButtonOf(window, bar->CopyButton), Qt::LeftButton);
    // The name and the two values copy as "name\n3\n5\n"; the empty row 2 is left out.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("name\n3\n5\n"));
    QVERIFY(bar->PasteButton->isEnabled());

    // A form procedure copies the empty text.
    window->SumStatList()->selectRow(ListRowOfProcedure(ProcZScore));
    Choose(QStringLiteral("EditCopy"));
    // With clipboard text from the last copy, empty text after Copy shows the form procedure wrote
    // nothing.
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());

    // On Decision Tools Copy copies nothing but still enables Paste.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    window->TabView()->setCurrentIndex(PageDecisionTools);
    bar->CopyButton->setEnabled(true);
    bar->PasteButton->setEnabled(false);
    QTest::mouseClick(ButtonOf(window, bar->CopyButton), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QVERIFY(bar->PasteButton->isEnabled());
}

void MainWindowCommandsTest::the_toolbar_follows_the_rule_by_position()
{
    MainToolbar *bar = window->Toolbar();
    // Z-Score with data: Calculate only.
    window->SumStatList()->selectRow(ListRowOfProcedure(ProcZScore));
    Shared().DataEntered = true;
    QGuiApplication::clipboard()->setText(QStringLiteral("1"));
    // UpdateToolbarState recomputes the buttons from the current procedure, page, data flag and
    // clipboard.
    UpdateToolbarState();
    QVERIFY(bar->RunButton->isEnabled());
    QVERIFY(!bar->SaveButton->isEnabled());
    QVERIFY(!bar->CopyButton->isEnabled());
    QVERIFY(!bar->OpenButton->isEnabled());
    QVERIFY(!bar->PasteButton->isEnabled());

    // Goodness of Fit with data: Save and Copy too; Paste with clipboard text.
    window->SumStatList()->selectRow(ListRowOfProcedure(ProcGoodnessOfFit));
    Shared().DataEntered = true;
    UpdateToolbarState();
    QVERIFY(bar->SaveButton->isEnabled());
    QVERIFY(bar->CopyButton->isEnabled());
    QVERIFY(bar->PasteButton->isEnabled());

    // The Output Viewer with an empty log.
    window->TabView()->setCurrentIndex(PageOutputViewer);
    QVERIFY(!bar->SaveButton->isEnabled());
    QVERIFY(!bar->StatGuideButton->isEnabled());
    QVERIFY(bar->OpenButton->isEnabled());
    QVERIFY(bar->PrintButton->isEnabled());
    QVERIFY(!bar->RunButton->isEnabled());
    QVERIFY(!bar->ExampleButton->isEnabled());
    QVERIFY(bar->PasteButton->isEnabled());
    // With the clipboard empty, the next update turns Paste off.
    QGuiApplication::clipboard()->clear();
    UpdateToolbarState();
    QVERIFY(!bar->PasteButton->isEnabled());
}

void MainWindowCommandsTest::release_on_the_background_restores_the_arrow()
{
    window->setCursor(Qt::WaitCursor);
    QWidget *background = window->centralWidget();
    QTest::mousePress(background, Qt::LeftButton, {}, QPoint(5, 5));
    // A press on the background records its x position in window coordinates in StartX2.
    QCOMPARE(window->StartX2, background->mapTo(window, QPoint(5, 5)).x());
    QTest::mouseRelease(background, Qt::LeftButton, {}, QPoint(9, 5));
    // The release restores the arrow cursor over the wait cursor and moves StartX2 to the release
    // point.
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(window->StartX2, background->mapTo(window, QPoint(9, 5)).x());
}

void MainWindowCommandsTest::edit_keys_in_the_viewer_run_the_edit_commands()
{
    // With text selected in the viewer, the copy and cut keys are the Edit
    // commands: they also make the toolbar's Paste available.
    MainToolbar *bar = window->Toolbar();
    window->TabView()->setCurrentIndex(PageOutputViewer);
    QPlainTextEdit *output = window->Output();
    output->setFocus();
    QTRY_VERIFY(output->hasFocus());
    // Each case gives the key pressed with Ctrl, the clipboard text it should leave, and the
    // viewer text left after it.
    struct Case
    {
        Qt::Key key;
        const char *clipboard;
        const char *left;
    } cases[] = {{Qt::Key_C, "Output", "Output Log Is Empty"}, {Qt::Key_X, "Output", " Log Is Empty"}};
    for (const Case &c : cases) {
        output->setPlainText(QStringLiteral("Output Log Is Empty"));
        QTextCursor cursor = output->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(6, QTextCursor::KeepAnchor);
        output->setTextCursor(cursor);
        // The clipboard is emptied and the toolbar updated, so Paste starts off before each key.
        QGuiApplication::clipboard()->clear();
        UpdateToolbarState();
        QVERIFY(!bar->PasteButton->isEnabled());
        QTest::keyClick(output, c.key, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromLatin1(c.clipboard));
        QCOMPARE(output->toPlainText(), QString::fromLatin1(c.left));
        QVERIFY(bar->PasteButton->isEnabled());
    }

    // Where the menu rule disables the command, the text area still edits:
    // Select All with an empty log.
    LogState().OutputLogCount = 0;
    QTest::keyClick(output, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(output->textCursor().selectedText(), output->toPlainText());
}

void MainWindowCommandsTest::TypeDescriptivesData(const QStringList &values)
{
    // Selecting Descriptives lays out its grid before the cells are clicked.
    window->SumStatList()->selectRow(ListRowOfProcedure(ProcDescriptives));
    QTableView *grid = window->SumGrid();
    for (int i = 0; i < values.size(); ++i) {
        // Values go in from row 1 of column 1, because row 0 holds the column's name.
        const QRect cell = grid->visualRect(grid->model()->index(i + 1, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        // The click opens a line editor in the cell, which then has focus.
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY2(editor, "a click on an entry cell opens its editor");
        QTest::keyClicks(editor, values[i]);
        // Return commits the cell, so each value is in the grid before the next cell is clicked.
        QTest::keyClick(editor, Qt::Key_Return);
    }
}

void MainWindowCommandsTest::ClickCalculate()
{
    QTest::mouseClick(ButtonOf(window, window->Toolbar()->RunButton), Qt::LeftButton);
}

void MainWindowCommandsTest::descriptives_from_typed_values_to_the_output_viewer()
{
    // For 2, 4 and 9 the count is 3 and the mean is 15 / 3 = 5, the numbers checked in the grid
    // below.
    TypeDescriptivesData({"2", "4", "9"});
    QVERIFY(Shared().DataEntered);
    QVERIFY(window->Toolbar()->RunButton->isEnabled());
    // Set beforehand to show that a calculation clears it.
    window->SaveQuestionAnswered = true;

    ClickCalculate();

    // The calculation stays on Statistical Tools and points the user to the Output Viewer.
    QCOMPARE(window->TabView()->currentIndex(), int(PageStatisticalTools));
    QCOMPARE(window->StatusLine()->text(), QStringLiteral("Ready- Results are available in the Output Viewer."));
    QCOMPARE(LogState().OutputLogCount, 1);
    QCOMPARE(window->LogList()->item(0, 0)->text(), QStringLiteral("Descriptives"));
    // The new entry is selected, so its report is the one shown in the viewer.
    QVERIFY(window->LogList()->item(0, 0)->isSelected());
    QVERIFY(window->Output()->toPlainText().startsWith(QStringLiteral("Descriptive Statistics\n")));
    QVERIFY(window->Output()->toPlainText().contains(QStringLiteral("Mean")));
    // The results sit in column 4 of the grid: the count in row 4 and the mean, to four decimals,
    // in row 6.
    QCOMPARE(SumGridCells().Text(4, 4).trimmed(), QStringLiteral("3"));   // count
    QCOMPARE(SumGridCells().Text(6, 4).trimmed(), QStringLiteral("5.0000"));  // mean
    QVERIFY(Shared().OutputChanged);
    QVERIFY(!window->SaveQuestionAnswered);
    QVERIFY(window->Toolbar()->SaveButton->isEnabled());

    // The entry as the user finds it in the Output Viewer.
    Choose(QStringLiteral("ViewOutputViewer"));
    QCOMPARE(window->TabView()->currentIndex(), int(PageOutputViewer));
    QVERIFY(window->Toolbar()->SaveButton->isEnabled());
    QVERIFY(window->Toolbar()->StatGuideButton->isEnabled());

}

void MainWindowCommandsTest::emptying_the_viewer_asks_before_unsaved_output_goes_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("log");     // what the log holds when the command comes
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveFile");   // a file is chosen in the save dialog after Yes
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("emptied");
    const int yes = Prompts::Yes, no = Prompts::No, cancel = Prompts::Cancel;
    const QString unsaved = QStringLiteral("unsaved"), saved = QStringLiteral("saved"),
                  empty = QStringLiteral("empty");
    // The same rows run for each way of emptying the viewer, from menu, toolbar, Edit menu and
    // keyboard.
    for (const char *command : {"File > New", "New button", "Edit > Clear", "Ctrl+D"}) {
        const QByteArray name(command);
        const QString c = QString::fromLatin1(command);
        // Cancel and a cancelled save keep the log, while No and a completed save empty it; a
        // saved log empties without a question.
        QTest::newRow(name + ", unsaved, Cancel") << c << unsaved << cancel << false << true << false;
        QTest::newRow(name + ", unsaved, No") << c << unsaved << no << false << true << true;
        QTest::newRow(name + ", unsaved, Yes and saved") << c << unsaved << yes << true << true << true;
        QTest::newRow(name + ", unsaved, Yes and save cancelled") << c << unsaved << yes << false << true << false;
        QTest::newRow(name + ", saved") << c << saved << cancel << false << false << true;
        // Clear is not offered while the log is empty.
        if (c.contains(QStringLiteral("New")))
            QTest::newRow(name + ", empty, typed into") << c << empty << cancel << false << false << true;
    }
}

void MainWindowCommandsTest::emptying_the_viewer_asks_before_unsaved_output_goes()
{
    QFETCH(QString, command);
    QFETCH(QString, log);
    QFETCH(int, answer);
    QFETCH(bool, saveFile);
    QFETCH(bool, asked);
    QFETCH(bool, emptied);
    QTemporaryDir dir;
    const QString savedFile = dir.filePath(QStringLiteral("Out1.txt"));

    // Every case except the empty log starts with one calculated Descriptives entry.
    if (log != QStringLiteral("empty")) {
        TypeDescriptivesData({"2", "4", "9"});
        ClickCalculate();
        QCOMPARE(LogState().OutputLogCount, 1);
    }
    Choose(QStringLiteral("ViewOutputViewer"));
    if (log == QStringLiteral("saved")) {
        // An earlier save through the toolbar's Save and Continue gives a log that counts as
        // saved.
        user.saveAnswers = {dir.filePath(QStringLiteral("earlier.txt"))};
        QTest::mouseClick(ButtonOf(window, window->Toolbar()->SaveButton), Qt::LeftButton);
        QTest::mouseClick(ChoiceDialogInstance()->ContinueButton(), Qt::LeftButton);
        QVERIFY(!Shared().OutputChanged);
    } else if (log == QStringLiteral("empty")) {
        // Typing into the empty viewer marks a change, but there is nothing to save.
        window->Output()->setFocus();
        // One typed character sets the unsaved flag even though the log holds no entry.
        QTest::keyClicks(window->Output(), QStringLiteral("x"));
        QVERIFY(Shared().OutputChanged);
    }
    // Kept to show the viewer is untouched when emptying is abandoned.
    const QString report = window->Output()->toPlainText();
    user.answers = {Prompts::Answer(answer)};
    user.saveAnswers = saveFile ? QStringList{savedFile} : QStringList{};
    calls.clear();

    if (command == QStringLiteral("File > New")) {
        Choose(QStringLiteral("FileNew"));
    } else if (command == QStringLiteral("New button")) {
        QTest::mouseClick(ButtonOf(window, window->Toolbar()->NewButton), Qt::LeftButton);
    } else if (command == QStringLiteral("Edit > Clear")) {
        Choose(QStringLiteral("EditClear"));
    } else {
        // Ctrl+D is given to the output text area, so it needs focus first.
        window->Output()->setFocus();
        QTest::keyClick(window->Output(), Qt::Key_D, Qt::ControlModifier);
    }
    const QString question = QStringLiteral("ask Do you want to save the output? on page 2");
    QCOMPARE(calls.contains(question), asked);
    if (answer == Prompts::Yes && asked) {
        // The save choice dialog of the close question; the log waits for it.
        QVERIFY(IsChoiceDialogOpen());
        ChoiceDialog *dialog = ChoiceDialogInstance();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Save Options"));
        // The log still holds its entry while the dialog waits for Continue.
        QCOMPARE(LogState().OutputLogCount, 1);
        QTest::mouseClick(dialog->ContinueButton(), Qt::LeftButton);
        QVERIFY(!IsChoiceDialogOpen());
        QCOMPARE(QFile::exists(savedFile), saveFile);
    }

    // Clear and Ctrl+D leave "Output Log is empty", while both New routes leave "Output Log Is
    // Empty"; the two differ only in case.
    const bool clear = command.contains(QStringLiteral("Clear")) || command == QStringLiteral("Ctrl+D");
    // The log is empty after emptying, and in the empty case it held no entry to begin with;
    // otherwise the one entry remains.
    QCOMPARE(LogState().OutputLogCount, emptied ? 0 : (log == QStringLiteral("empty") ? 0 : 1));
    // The log list always shows one row for each counted entry.
    QCOMPARE(window->LogList()->rowCount(), LogState().OutputLogCount);
    if (emptied) {
        QCOMPARE(window->Output()->toPlainText(),
                 clear ? QStringLiteral("Output Log is empty") : QStringLiteral("Output Log Is Empty"));
        QVERIFY(!Shared().OutputChanged);
        QVERIFY(!window->Toolbar()->SaveButton->isEnabled());
    } else {
        QCOMPARE(window->Output()->toPlainText(), report);
        QVERIFY(Shared().OutputChanged);
        QVERIFY(window->Toolbar()->SaveButton->isEnabled());
    }
    // No route leaves the Output Viewer.
    QCOMPARE(window->TabView()->currentIndex(), int(PageOutputViewer));
}

void MainWindowCommandsTest::new_on_the_viewer_leaves_calculate_on_for_the_grid_data()
{
    // The second value, 5, lands in row 2 of column 1, where it is checked after the log is
    // emptied.
    TypeDescriptivesData({"3", "5"});
    ClickCalculate();
    Choose(QStringLiteral("ViewOutputViewer"));
    // No to the question lets New empty the log without a save.
    user.answers = {Prompts::No};
    Choose(QStringLiteral("FileNew"));
    QCOMPARE(LogState().OutputLogCount, 0);

    // Emptying the log on the viewer keeps the grid's data, so Calculate stays on in both the
    // toolbar and the Run menu.
    Choose(QStringLiteral("ViewStatisticalTools"));
    QCOMPARE(SumGridCells().Text(2, 1), QStringLiteral("5"));
    QVERIFY(Shared().DataEntered);
    QVERIFY(window->Toolbar()->RunButton->isEnabled());
    QVERIFY(window->MenuItem(QStringLiteral("RunMenuProc"))->isEnabled());
}

VELTRONA_GUI_TEST_MAIN(MainWindowCommandsTest)
#include "MainWindowCommandsTest.moc"

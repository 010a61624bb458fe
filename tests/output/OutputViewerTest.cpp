/*
 * Drives a ViewerWindow's Output Log list and Output editor with clicks, keys and drops, and calls
 * the viewer's save, open, print and copy operations directly, checking the log state, the
 * widgets, the status text and the page shown. Each test gets a fresh window from init, with fake
 * prompts and a fake printer dialog installed as the user-prompt and printer hooks, and cleanup
 * destroys the window before removing the hooks. File answers are queued on the fake prompts and
 * taken in order, and a dialog asked with no answer left counts as cancelled. Files are written
 * into one temporary directory kept for the whole test object.
 */
#include "base/ToolbarPositions.h"
#include "ViewerTestSupport.h"

#include "output/SavedOutputLog.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace veltrona;
using namespace veltrona::test;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// written content instead of failing here.
QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns only from this helper, so a failed open records a test failure while the calling
// test carries on.
void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Counts page objects by "/Type /Page" followed by a line feed, space, '>' or '/', so the page
// tree's "/Type /Pages" is never counted; a two-page PDF gives 2.
int PdfPageCount(const QByteArray &pdf)
{
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page>") +
               pdf.count("/Type /Page/"));
}

// A drag of the file entering Output and dropped there.
void DropFile(QPlainTextEdit *output, const QString &path)
{
    // The enter event goes first and both go to the viewport, where a plain text edit receives its
    // drag and drop events; the point (5, 5) lies inside it.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(output->viewport(), &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(output->viewport(), &drop);
}

// visualItemRect is in viewport coordinates, so the point is only valid for clicks sent to the
// list's viewport.
QPoint CellCentre(QTableWidget *list, int row)
{
    return list->visualItemRect(list->item(row, 0)).center();
}

}  // namespace

class OutputViewerTest : public QObject
{
    Q_OBJECT

private:
    // Made anew in init for each test and destroyed in cleanup, so no widget state crosses tests.
    std::unique_ptr<ViewerWindow> w;
    // Assigning fresh fakes in init clears the queued answers, captions, beeps and messages the
    // last test left.
    FakePrompts prompts;
    FakePrinterDialog printer;
    // One directory serves every test of the object and goes only with the object, so each test
    // writes under its own file names.
    QTemporaryDir dir;

    // Adds entries titled A, B and C; afterwards row 2 (C) is the only selected row and the
    // current entry, as the first test checks.
    void AddThree()
    {
        RunProcedureReport(w->output, "A", "text A\n");
        RunProcedureReport(w->output, "B", "text B\n");
        RunProcedureReport(w->output, "C", "text C\n");
    }
    QString Path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

private slots:
    void init()
    {
        ResetOutputModules();
        prompts = FakePrompts();
        printer = FakePrinterDialog();
        SetUserPrompts(&prompts);
        SetPrinterDialog(&printer);
        w = std::make_unique<ViewerWindow>();
    }
    // The window goes before the hooks are cleared, the reverse of the order in init.
    void cleanup()
    {
        w.reset();
        SetUserPrompts(nullptr);
        SetPrinterDialog(nullptr);
    }

    void the_list_has_one_column_headed_Output_Log_and_new_entries_are_selected_alone()
    {
        AddThree();
        QCOMPARE(w->logList->columnCount(), 1);
        QCOMPARE(w->logList->horizontalHeaderItem(0)->text(), QString("Output Log"));
        QCOMPARE(w->logList->rowCount(), 3);
        QCOMPARE(w->logList->item(2, 0)->text(), QString("C"));
        QCOMPARE(w->logList->selectedItems().size(), 1);
        QVERIFY(w->logList->item(2, 0)->isSelected());
        QCOMPARE(LogState().CurrentLogIndex, 2);
        // LogTexts is expected to hold two empty strings after the three entries' texts.
        QCOMPARE(LogState().LogTexts, (QStringList{"text A\n", "text B\n", "text C\n", "", ""}));
    }

    void typing_in_Output_changes_the_entry_shown_unless_a_guard_is_set()
    {
        AddThree();
        // Row 1 is clicked first so typing edits entry B; the later checks show that neither guard
        // writes to any entry.
        QTest::mouseClick(w->logList->viewport(), Qt::LeftButton, {}, CellCentre(w->logList, 1));
        w->output->moveCursor(QTextCursor::End);
        QTest::keyClicks(w->output, "x");
        QCOMPARE(LogState().LogTexts[1], QString("text B\nx"));

        // With CalculationBusy set, the keystroke still marks OutputChanged but the entry's stored
        // text stays as it was.
        Shared().CalculationBusy = true;
        Shared().OutputChanged = false;
        QTest::keyClicks(w->output, "y");
        Shared().CalculationBusy = false;
        QCOMPARE(LogState().LogTexts[1], QString("text B\nx"));
        QVERIFY(Shared().OutputChanged);

        // With dropDelay set, replacing the whole text stores nothing in the current entry nor in
        // any other.
        w->dropDelay = true;
        w->output->setPlainText("dropped");
        w->dropDelay = false;
        QCOMPARE(LogState().LogTexts[1], QString("text B\nx"));
        QCOMPARE(LogState().LogTexts[0], QString("text A\n"));
        QCOMPARE(LogState().LogTexts[2], QString("text C\n"));
    }

    void typing_while_the_log_is_empty_stores_nothing_but_marks_a_change()
    {
        // Showing EmptyLogText is not itself a change; the later keystroke marks one, yet both log
        // texts stay empty.
        w->output->setPlainText(EmptyLogText);
        QVERIFY(!Shared().OutputChanged);
        QTest::keyClicks(w->output, "z");
        QVERIFY(Shared().OutputChanged);
        QCOMPARE(LogState().LogTexts, (QStringList{"", ""}));
    }

    void showing_an_entry_keeps_its_text_exactly()
    {
        // A lone carriage return, a CRLF pair and a no-break space are text the editor's
        // plain-text form would not give back unchanged, so the entry must not be rewritten from
        // the editor when nothing was edited.
        RunProcedureReport(w->output, "A", "a\r\nb\u00a0c\r");
        RunProcedureReport(w->output, "B", "b");
        QTest::mouseClick(w->logList->viewport(), Qt::LeftButton, {}, CellCentre(w->logList, 0));
        QTest::keyClick(w->output, Qt::Key_Right);  // a key release without an edit
        QCOMPARE(LogState().LogTexts[0], QString("a\r\nb\u00a0c\r"));
    }

    void a_click_shows_the_entry_on_the_Output_Viewer_with_its_title()
    {
        AddThree();
        // Starting on another page shows that a click switches to the Output Viewer; the status
        // expected for title "A" is the title followed by three spaces.
        w->page = PageStatisticalTools;
        QTest::mouseClick(w->logList->viewport(), Qt::LeftButton, {}, CellCentre(w->logList, 0));
        QCOMPARE(w->output->toPlainText(), QString("text A\n"));
        QCOMPARE(LogState().CurrentLogIndex, 0);
        QCOMPARE(w->status, QString("A   "));
        QCOMPARE(w->page, int(PageOutputViewer));
    }

    void arrow_keys_show_each_entry_without_changing_the_page()
    {
        AddThree();
        // The title with trailing blanks is set in both the log state and the row, and the status
        // expected after the arrow key is the trimmed "B", unlike the padded status a click gives.
        LogState().LogTitles[1] = "B  ";
        w->logList->item(1, 0)->setText("B  ");
        w->page = PageDecisionTools;
        w->logList->setFocus();
        // Up moves from the current row 2 to row 1.
        QTest::keyClick(w->logList, Qt::Key_Up);
        QCOMPARE(LogState().CurrentLogIndex, 1);
        QCOMPARE(w->output->toPlainText(), QString("text B\n"));
        QCOMPARE(w->status, QString("B"));
        QCOMPARE(w->page, int(PageDecisionTools));

        // With no selection, a key that moves no row leaves the status and the current entry
        // untouched.
        w->logList->clearSelection();
        w->status = "kept";
        QTest::keyClick(w->logList, Qt::Key_Shift);
        QCOMPARE(w->status, QString("kept"));
        QCOMPARE(LogState().CurrentLogIndex, 1);
    }

    void the_delete_key_removes_the_selected_entries()
    {
        AddThree();
        // setSelected adds to the selection, so row 2 from AddThree stays selected with row 0 and
        // Delete removes A and C, leaving B shown.
        w->logList->item(0, 0)->setSelected(true);  // rows 0 and 2 selected
        w->logList->setFocus();
        QTest::keyClick(w->logList, Qt::Key_Delete);
        QCOMPARE(w->logList->rowCount(), 1);
        QCOMPARE(w->logList->item(0, 0)->text(), QString("B"));
        QCOMPARE(w->output->toPlainText(), QString("text B\n"));
        QCOMPARE(w->status, QString("B"));

        // Deleting every row empties the editor, resets the status to Ready and clears
        // OutputChanged.
        w->logList->selectAll();
        QTest::keyClick(w->logList, Qt::Key_Delete);
        QCOMPARE(w->logList->rowCount(), 0);
        QCOMPARE(w->output->toPlainText(), QString());
        QCOMPARE(w->status, QString("Ready"));
        QVERIFY(!Shared().OutputChanged);
    }

    void pressing_the_heading_shows_the_first_entry()
    {
        QHeaderView *header = w->logList->horizontalHeader();
        // The click lands 20 pixels into the single column's heading; with an empty log no page
        // may be shown.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(20, header->height() / 2));
        QVERIFY(w->pagesShown.isEmpty());

        AddThree();
        // With entries, the heading click selects row 0 alone and does not reorder the rows, since
        // C is still last.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(20, header->height() / 2));
        QCOMPARE(w->logList->selectedItems().size(), 1);
        QVERIFY(w->logList->item(0, 0)->isSelected());
        QCOMPARE(w->logList->item(2, 0)->text(), QString("C"));
        QCOMPARE(LogState().CurrentLogIndex, 0);
        QCOMPARE(w->output->toPlainText(), QString("text A\n"));
        QCOMPARE(w->status, QString("A   "));
        QCOMPARE(w->page, int(PageOutputViewer));
    }

    void a_double_click_renames_the_entry_in_place()
    {
        // A double click on the empty list comes first, and the steps that follow must still work
        // after it.
        QTest::mouseDClick(w->logList->viewport(), Qt::LeftButton, {}, QPoint(10, 10));  // empty log
        AddThree();
        const QPoint cell = CellCentre(w->logList, 1);
        // The single click selects row 1 before the double click opens an in-place QLineEdit on
        // it.
        QTest::mouseClick(w->logList->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(w->logList->viewport(), Qt::LeftButton, {}, cell);
        QCOMPARE(w->status, QString("B"));
        auto *editor = w->logList->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        // Ctrl+A selects the old title so the typed text replaces it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, "Renamed");
        QTest::keyClick(editor, Qt::Key_Return);
        // QTRY_COMPARE polls because the edited text reaches the row only once the editor commits;
        // the title must then reach both the log titles and the entries LogEntries returns.
        QTRY_COMPARE(w->logList->item(1, 0)->text(), QString("Renamed"));
        QCOMPARE(LogState().LogTitles[1], QString("Renamed"));
        QCOMPARE(LogEntries(false)[1].title, QString("Renamed"));
    }

    void selecting_text_in_Output_switches_the_Copy_button()
    {
        w->output->setPlainText("some text");
        w->output->selectAll();
        // The Copy toolbar state is expected to be 1 with a selection in Output and 0 once moving
        // the cursor clears it.
        QCOMPARE(w->Toolbar(ToolbarPositions::Copy), 1);
        w->output->moveCursor(QTextCursor::End);
        QCOMPARE(w->Toolbar(ToolbarPositions::Copy), 0);
    }

    void saving_writes_the_chosen_entries_and_clears_OutputChanged()
    {
        AddThree();
        // The two answers are taken in order: all.txt for the whole log, selected.txt for the
        // selection.
        prompts.fileAnswers = {Path("all.txt"), Path("selected.txt")};
        w->viewer->SaveOutputLog(false);
        QCOMPARE(prompts.fileCaptions.value(0), QString("Save Output"));
        QCOMPARE(ReadBytes(Path("all.txt")), WriteSavedOutputLog({{"A", "text A\n"}, {"B", "text B\n"}, {"C", "text C\n"}}));
        QVERIFY(!Shared().OutputChanged);

        // OutputChanged is set again so the second save's clearing of it can be observed.
        Shared().OutputChanged = true;
        // Row 0 joins row 2, which AddThree left selected, so the selection save writes A and C in
        // list order.
        w->logList->item(0, 0)->setSelected(true);
        w->viewer->SaveOutputLog(true);
        QCOMPARE(ReadBytes(Path("selected.txt")), WriteSavedOutputLog({{"A", "text A\n"}, {"C", "text C\n"}}));
        QVERIFY(!Shared().OutputChanged);
        QCOMPARE(prompts.beeps, 0);
    }

    void saving_the_selection_with_nothing_selected_writes_nothing()
    {
        AddThree();
        // With no selected rows the save beeps, creates no file and leaves OutputChanged set.
        w->logList->clearSelection();
        prompts.fileAnswers = {Path("none.txt")};
        w->viewer->SaveOutputLog(true);
        QCOMPARE(prompts.beeps, 1);
        QVERIFY(!QFile::exists(Path("none.txt")));
        QVERIFY(Shared().OutputChanged);
    }

    void a_cancelled_save_or_an_empty_log_writes_nothing()
    {
        // An empty log still asks for a file name, so one caption is recorded, yet no file is
        // written.
        prompts.fileAnswers = {Path("empty.txt")};
        w->viewer->SaveOutputLog(false);
        QCOMPARE(prompts.fileCaptions.size(), 1);
        QVERIFY(!QFile::exists(Path("empty.txt")));

        AddThree();
        // No answer remains in the queue, so this dialog is cancelled and OutputChanged stays set.
        w->viewer->SaveOutputLog(false);  // cancelled
        QVERIFY(Shared().OutputChanged);
    }

    void a_failed_save_beeps_reports_and_keeps_the_old_file()
    {
        AddThree();
        // A folder stands where the file should go.
        QVERIFY(QDir(dir.path()).mkdir("taken.txt"));
        // The second answer names a file in a folder that does not exist; each of the two failures
        // beeps and gives a message.
        prompts.fileAnswers = {Path("taken.txt"), Path("missing/out.txt")};
        w->viewer->SaveOutputLog(false);
        w->viewer->SaveOutputLog(false);
        QCOMPARE(prompts.beeps, 2);
        // The message is its title, two platform line ends, then the reason.
        QCOMPARE(prompts.messages.value(0), "Export Error" + PlatformLineEnd() + PlatformLineEnd() + "Could not create the file.");
        QCOMPARE(prompts.messages.size(), 2);
        // The folder in the way survives the failed save.
        QVERIFY(QFileInfo(Path("taken.txt")).isDir());
        QVERIFY(Shared().OutputChanged);
    }

    void opening_a_saved_log_replaces_the_log_and_shows_entry_0()
    {
        AddThree();
        // Selecting row 1 beforehand shows that opening resets the selection to row 0 alone.
        w->logList->item(1, 0)->setSelected(true);
        const QByteArray saved = ReadBytes(QStringLiteral(OUTPUT_FIXTURES "/SavedLog.txt"));
        WriteBytes(Path("log.txt"), saved);
        prompts.fileAnswers = {Path("log.txt")};
        w->viewer->OpenOutputLog();

        QCOMPARE(prompts.fileCaptions.value(0), QString("Select Veltrona output file"));
        // The fixture holds three entries, and LogTexts is expected to hold one item more than
        // that.
        QCOMPARE(LogState().OutputLogCount, 3);
        QCOMPARE(w->logList->rowCount(), 3);
        QCOMPARE(w->logList->item(1, 0)->text(), QString("Logistic - Error"));
        QCOMPARE(w->logList->selectedItems().size(), 1);
        QVERIFY(w->logList->item(0, 0)->isSelected());
        QCOMPARE(LogState().CurrentLogIndex, 0);
        QCOMPARE(w->output->toPlainText(), LogState().LogTexts[0]);
        QVERIFY(!Shared().OutputChanged);
        // Opening updates the toolbar once.
        QCOMPARE(w->toolbarUpdates, 1);
        QCOMPARE(LogState().LogTexts.size(), 4);

        // Saving the log as read gives the same bytes.
        prompts.fileAnswers = {Path("again.txt")};
        w->viewer->SaveOutputLog(false);
        if (PlatformLineEnd() == "\n")
            QCOMPARE(ReadBytes(Path("again.txt")), saved);
    }

    void a_cancelled_or_failed_open_keeps_the_log_and_OutputChanged()
    {
        AddThree();
        // With no answer queued the dialog is cancelled; OutputChanged stays set and the toolbar
        // is still updated once.
        w->viewer->OpenOutputLog();  // cancelled
        QVERIFY(Shared().OutputChanged);
        QCOMPARE(w->toolbarUpdates, 1);
        QCOMPARE(prompts.beeps, 0);

        prompts.fileAnswers = {Path("gone.txt")};
        // A file that does not exist beeps, shows the Import Error message, keeps all three
        // entries and updates the toolbar a second time.
        w->viewer->OpenOutputLog();
        QCOMPARE(prompts.beeps, 1);
        QCOMPARE(prompts.messages.value(0),
                 "Import Error" + PlatformLineEnd() + PlatformLineEnd() + "There was an error when opening the file.");
        QCOMPARE(LogState().OutputLogCount, 3);
        QCOMPARE(w->logList->rowCount(), 3);
        QCOMPARE(LogState().LogTexts[2], QString("text C\n"));
        QVERIFY(Shared().OutputChanged);
        QCOMPARE(w->toolbarUpdates, 2);
    }

    void a_file_that_is_not_a_saved_log_leaves_the_log_as_it_was()
    {
        AddThree();
        // Text with no page breaks is refused both ways with the same message, which quotes the
        // file name.
        WriteBytes(Path("plain.txt"), "just some notes\nno page breaks\n");
        const QString refusal = "Import Error" + PlatformLineEnd() + PlatformLineEnd()
                                + "\"plain.txt\" is not a saved output log.";
        // Opened, then dropped on the viewer.
        prompts.fileAnswers = {Path("plain.txt")};
        w->viewer->OpenOutputLog();
        DropFile(w->output, Path("plain.txt"));
        QCOMPARE(prompts.messages, (QStringList{refusal, refusal}));
        QCOMPARE(prompts.beeps, 2);
        QCOMPARE(LogState().OutputLogCount, 3);
        QCOMPARE(w->logList->rowCount(), 3);
        QCOMPARE(w->output->toPlainText(), QString("text C\n"));
        // Still unsaved, so closing would still ask.
        QVERIFY(Shared().OutputChanged);
        // The refused drop must also leave dropDelay cleared, with entry C still shown.
        QVERIFY(!w->dropDelay);
    }

    void dropping_a_saved_log_on_Output_replaces_the_log()
    {
        AddThree();
        // Two entries are written, the second text without a final line feed, and then dropped on
        // Output.
        WriteBytes(Path("drop.txt"), WriteSavedOutputLog({{"X", "x text\n"}, {"Y", "y text"}}));
        DropFile(w->output, Path("drop.txt"));

        QCOMPARE(LogState().LogTitles, (QStringList{"X", "Y"}));
        // LogTexts is expected to hold one empty item after the two texts.
        QCOMPARE(LogState().LogTexts, (QStringList{"x text\n", "y text", ""}));
        QCOMPARE(w->output->toPlainText(), QString("x text\n"));
        QVERIFY(!Shared().OutputChanged);
        // The toolbar is updated exactly once, while dropDelay is still set, and dropDelay is
        // cleared afterwards.
        QCOMPARE(w->dropDelayAtToolbarUpdate, QList<bool>{true});
        QVERIFY(!w->dropDelay);
    }

    void a_dropped_file_of_another_type_is_refused()
    {
        AddThree();
        // The content is a valid saved log, so only the .csv name can cause the refusal; nothing
        // changes and the toolbar is never updated.
        WriteBytes(Path("data.csv"), WriteSavedOutputLog({{"X", "x"}}));
        DropFile(w->output, Path("data.csv"));
        QCOMPARE(LogState().OutputLogCount, 3);
        QCOMPARE(w->output->toPlainText(), QString("text C\n"));
        QCOMPARE(w->toolbarUpdates, 0);
    }

    void printing_a_two_entry_log_makes_a_two_page_pdf()
    {
        // Each entry becomes its own page, so two short entries give a two-page PDF written to the
        // fake printer's path.
        RunProcedureReport(w->output, "A", "first entry\nline 2\n");
        RunProcedureReport(w->output, "B", "second entry\n");
        printer.pdfPath = Path("log.pdf");
        // The print choice dialog is opened first, and a completed print closes it.
        ShowChoiceDialog(OptionsSetUp::PrintOutput);
        w->viewer->PrintOutputLog();
        QCOMPARE(printer.asked, 1);
        QVERIFY(!IsChoiceDialogOpen());
        const QByteArray pdf = ReadBytes(printer.pdfPath);
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(PdfPageCount(pdf), 2);
    }

    void printing_stops_when_the_dialog_is_cancelled_the_log_is_empty_or_nothing_is_chosen()
    {
        printer.pdfPath = Path("none.pdf");
        ShowChoiceDialog(OptionsSetUp::PrintOutput);
        // Even with an empty log the printer dialog is asked, but the choice dialog stays open.
        w->viewer->PrintOutputLog();  // empty log: the dialog is still asked
        QCOMPARE(printer.asked, 1);
        QVERIFY(IsChoiceDialogOpen());

        AddThree();
        // A declined printer dialog counts as asked and keeps the choice dialog open.
        printer.confirm = false;
        w->viewer->PrintOutputLog();
        QCOMPARE(printer.asked, 2);
        QVERIFY(IsChoiceDialogOpen());

        printer.confirm = true;
        // Printing only the selected entries with none selected beeps before the printer dialog,
        // so asked stays at 2 and no PDF is written.
        LogState().OptionsAllOutput = false;
        w->logList->clearSelection();
        w->viewer->PrintOutputLog();
        QCOMPARE(prompts.beeps, 1);
        QCOMPARE(printer.asked, 2);
        QVERIFY(IsChoiceDialogOpen());
        QVERIFY(!QFile::exists(printer.pdfPath));
    }

    void copying_the_log_keeps_OutputChanged()
    {
        AddThree();
        w->page = PageOutputViewer;
        // On the Output Viewer page the clipboard gets every entry's block joined with the
        // platform line end, and OutputChanged is left as it was.
        w->viewer->CopyLog();
        const QString le = PlatformLineEnd();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 OutputLogBlocks({{"A", "text A\n"}, {"B", "text B\n"}, {"C", "text C\n"}}, le));
        QVERIFY(Shared().OutputChanged);
        w->page = PageStatisticalTools;
        // The clipboard is expected to be empty although the last call filled it, so on another
        // page CopyLog replaces the clipboard text with nothing.
        w->viewer->CopyLog();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }
};

// Runs every private slot as a test, with init and cleanup around each, and returns QTest::qExec's
// result, which is nonzero when any test fails.
int RunOutputViewerTests(int argc, char **argv)
{
    OutputViewerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "OutputViewerTest.moc"

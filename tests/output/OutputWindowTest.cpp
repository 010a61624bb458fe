// The Output Viewer in the opened main window, driven as a user drives it:
// a report from typed data, clicks from another page, renaming, deleting,
// saving and reopening through the toolbar, the choice dialog and the File
// menu, and printing to a PDF file.
#include "base/Prompts.h"
#include "base/SharedState.h"
#include "app/Startup.h"
#include "ui/main_window/MainToolbar.h"
#include "output/ChoiceDialog.h"
#include "output/OutputLog.h"
#include "output/OutputPrinting.h"
#include "base/SharedState.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/MainWindowHooks.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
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

// Answers the file dialogs from a queue.
class FakeUser : public Prompts
{
public:
    QStringList files;  // an empty answer cancels the dialog
    // Records each beep and message in order; the first test ends by expecting none.
    QStringList notes;
    void Beep() override { notes << QStringLiteral("beep"); }
    void Message(const QString &text, QWidget *) override { notes << "message " + text; }
    // Every yes/no/cancel question is answered No.
    Answer AskYesNoCancel(const QString &, QWidget *) override { return No; }
    QString OpenFileName(const QString &, const QString &, const QString &, QWidget *) override { return Next(); }
    QString SaveFileName(const QString &, const QString &, const QString &, QWidget *) override { return Next(); }

private:
    // Takes the queued answers front first; once the queue is empty every file dialog returns an
    // empty string and so is cancelled.
    QString Next() { return files.isEmpty() ? QString() : files.takeFirst(); }
};

// Confirms the printer dialog with a PDF file.
class PdfPrinter : public PrinterDialog
{
public:
    QString path;
    // Points the printer at a PDF file at path and always reports confirmation, so printing writes
    // that file without showing a window.
    bool Ask(QPrinter &printer, QWidget *) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    }
};

QToolButton *ButtonOf(MainWindow *window, QAction *item)
{
    // widgetForAction gives the widget the toolbar made for the action; the cast yields null if
    // that widget is not a QToolButton.
    return qobject_cast<QToolButton *>(window->Toolbar()->widgetForAction(item));
}

QPoint RowCentre(QTableWidget *list, int row)
{
    // Centre of the row's column-0 cell in viewport coordinates, for clicks sent to the list's
    // viewport.
    return list->visualItemRect(list->item(row, 0)).center();
}

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList RowTitles(QTableWidget *list)
{
    // Reads the column-0 text of every row, top to bottom.
    QStringList titles;
    for (int row = 0; row < list->rowCount(); ++row)
        titles << list->item(row, 0)->text();
    return titles;
}

}  // namespace

class OutputWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void entries_are_shown_renamed_deleted_saved_and_reopened();
    void printing_through_the_choice_dialog_makes_a_page_per_entry();

private:
    // Frequencies (the procedure at start) on values typed into its column,
    // then Calculate, then a second entry as a procedure adds it.
    void RunTwoReports();
    // QPointer turns null if the window is destroyed elsewhere, and deleting a null pointer in
    // cleanup does nothing.
    QPointer<MainWindow> window;
    FakeUser user;
    PdfPrinter printer;
    QTemporaryDir dir;
};

void OutputWindowTest::init()
{
    PrepareShell();
    ResetWindowHooks();
    user = FakeUser();
    SetUserPrompts(&user);
    SetPrinterDialog(&printer);
    // The window is shown and activated, and the test waits until it is active so that synthesized
    // mouse and key events reach it.
    window = MainWindowInstance();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void OutputWindowTest::cleanup()
{
    // The choice dialog is closed before the window it was opened from is deleted.
    CloseChoiceDialog();
    delete window;
    ResetWindowHooks();
    SetUserPrompts(nullptr);
    SetPrinterDialog(nullptr);
}

void OutputWindowTest::RunTwoReports()
{
    QTableView *grid = window->SumGrid();
    const QStringList values{"3", "5", "3", "7"};
    for (int i = 0; i < values.size(); ++i) {
        // Rows 1 to 4 of column 1 receive 3, 5, 3 and 7; row 0 is not edited.
        const QRect cell = grid->visualRect(grid->model()->index(i + 1, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        // The click is expected to open a line editor with focus, found through the focus widget.
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClicks(editor, values[i]);
        // Return commits each value before the next cell is clicked.
        QTest::keyClick(editor, Qt::Key_Return);
    }
    QTest::mouseClick(ButtonOf(window, window->Toolbar()->RunButton), Qt::LeftButton);
    Shared().CalculationBusy = true;
    Shared().OutputText = QStringLiteral("Second report\n");
    AddLogEntry(QStringLiteral("Second"));
    Shared().CalculationBusy = false;
    // The Run button gives the Frequencies entry and AddLogEntry the Second one, in that order.
    QCOMPARE(RowTitles(window->LogList()), (QStringList{"Frequencies", "Second"}));
}

void OutputWindowTest::entries_are_shown_renamed_deleted_saved_and_reopened()
{
    RunTwoReports();
    QTableWidget *list = window->LogList();
    // Entry 0's text is kept to compare with what the viewer shows and what the saved file holds.
    const QString frequencies = LogState().LogTexts[0];
    QVERIFY(frequencies.startsWith(QStringLiteral("Frequencies\n")));

    // A click from the Statistical Tools page shows the entry on the Output
    // Viewer with its title on the status line.
    QCOMPARE(window->TabView()->currentIndex(), int(PageStatisticalTools));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, 0));
    QCOMPARE(window->TabView()->currentIndex(), int(PageOutputViewer));
    QCOMPARE(window->Output()->toPlainText(), frequencies);
    QCOMPARE(window->StatusLine()->text(), QStringLiteral("Frequencies   "));

    // Rename the second entry in place.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, 1));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, 1));
    auto *editor = list->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    // selectAll makes the typed name replace the old title.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Renamed"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(list->item(1, 0)->text(), QStringLiteral("Renamed"));

    // Save all entries: toolbar Save, then Continue.
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    user.files << path;
    QTest::mouseClick(ButtonOf(window, window->Toolbar()->SaveButton), Qt::LeftButton);
    QVERIFY(IsChoiceDialogOpen());
    QCOMPARE(ChoiceDialogInstance()->FirstChoice()->text(), QStringLiteral("All"));
    QTest::mouseClick(ChoiceDialogInstance()->ContinueButton(), Qt::LeftButton);
    QVERIFY(!IsChoiceDialogOpen());
    QVERIFY(!Shared().OutputChanged);
    const QByteArray saved = ReadBytes(path);
    // Each entry is written as "Output Log: ", its title and a line feed, its text, two line
    // feeds, then "<Page Break>" and a line feed, and one more line feed ends the file; "Second
    // report\n" thus gives three line feeds before its break.
    QCOMPARE(saved, ("Output Log: Frequencies\n" + frequencies + "\n\n<Page Break>\n"
                     "Output Log: Renamed\nSecond report\n\n\n<Page Break>\n\n")
                        .toUtf8());

    // The Delete key removes the selected entries.
    list->setFocus();
    // The plain click makes row 0 the only selection, so Delete removes only Frequencies and
    // Renamed is shown.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, 0));
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(RowTitles(list), QStringList{"Renamed"});
    QCOMPARE(window->Output()->toPlainText(), QStringLiteral("Second report\n"));
    QCOMPARE(window->StatusLine()->text(), QStringLiteral("Renamed"));

    // File > Open Output File brings both back, and saving them again gives
    // the same bytes.
    Shared().OutputChanged = true;
    user.files << path;
    QAction *open = window->MenuItem(QStringLiteral("FileOpenOut"));
    // A disabled QAction ignores trigger(), so the menu item is enabled first.
    open->setEnabled(true);
    open->trigger();
    QCOMPARE(RowTitles(list), (QStringList{"Frequencies", "Renamed"}));
    QCOMPARE(window->Output()->toPlainText(), frequencies);
    QVERIFY(!Shared().OutputChanged);
    const QString again = dir.filePath(QStringLiteral("again.txt"));
    user.files << again;
    QTest::mouseClick(ButtonOf(window, window->Toolbar()->SaveButton), Qt::LeftButton);
    QTest::mouseClick(ChoiceDialogInstance()->ContinueButton(), Qt::LeftButton);
    // Reopening and saving again must give byte-identical output.
    QCOMPARE(ReadBytes(again), saved);
    // No beep or message occurred anywhere in the sequence.
    QVERIFY(user.notes.isEmpty());
}

void OutputWindowTest::printing_through_the_choice_dialog_makes_a_page_per_entry()
{
    RunTwoReports();
    // The Output Viewer page is chosen before Print is pressed.
    window->TabView()->setCurrentIndex(PageOutputViewer);
    printer.path = dir.filePath(QStringLiteral("log.pdf"));
    QTest::mouseClick(ButtonOf(window, window->Toolbar()->PrintButton), Qt::LeftButton);
    QVERIFY(IsChoiceDialogOpen());
    QCOMPARE(ChoiceDialogInstance()->windowTitle(), QStringLiteral("Print Options"));
    QTest::mouseClick(ChoiceDialogInstance()->ContinueButton(), Qt::LeftButton);
    QVERIFY(!IsChoiceDialogOpen());
    const QByteArray pdf = ReadBytes(printer.path);
    QVERIFY(pdf.startsWith("%PDF"));
    // Page objects followed by a line feed or a space are counted, which leaves out the page
    // tree's "/Type /Pages"; two entries give two pages.
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), qsizetype(2));
}

VELTRONA_GUI_TEST_MAIN(OutputWindowTest)
#include "OutputWindowTest.moc"

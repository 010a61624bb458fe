// The help window on its own resource texts: opened by the main window's Help
// and Glossary commands as the user gives them, its layout and splitter, its
// list, search, icon buttons, copy, print, links and Close.
#include "app/Startup.h"
#include "base/MakerWebPages.h"
#include "base/ResourcePictures.h"
#include "base/ResourcesFolder.h"
#include "base/SharedState.h"
#include "help/help_window/HelpLists.h"
#include "help/help_window/HelpState.h"
#include "help/help_window/HelpWindow.h"
#include "output/OutputPrinting.h"
#include "output/ReportFormat.h"
#include "ui/main_window/MainToolbar.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/MainWindowHooks.h"

#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QPrinter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include "GuiTestMain.h"

#include <QtTest>

#include <functional>
#include <utility>

using namespace veltrona;

namespace {

// Holds one web address of 36 characters and one mail address of 7 characters followed by a
// closing parenthesis; the link tests find both by index.
const QString GettingStartedBody =
    QStringLiteral("Read http://www.veltrona.example/help.htm (or write to x@y.com) today.");

// A hundred and fifty lines, long enough to make a printed topic run over more than one page.
QString LongBody()
{
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("Line %1 of a topic that runs over more than one printed page.").arg(i);
    return lines.join(QLatin1Char('\n'));
}

// Sort keys before "1" and in title order; the file gives the records out of
// that order.
QString HelpTopicsText()
{
    // The keys 03, 01, 02 put the titles in the order Getting Started, Long Topic, Mean once
    // sorted.
    return QStringLiteral("03<>Mean<>Statistics<>The mean<>The mean is the sum divided by the count.@#$%"
                          "01<>Getting Started<>General<>Getting started<>") +
           GettingStartedBody +
           QStringLiteral("@#$%02<>Long Topic<>General<>A long topic<>") + LongBody() + QStringLiteral("@#$%");
}

// Keys 02, 01, 03 sort the glossary to Mean, Range, Variance, the same order sorting by title
// gives; its three records give the count label's 3 Definitions.
QString GlossaryText()
{
    return QStringLiteral("02<>Variance<>Dispersion<>Variance<>The mean squared deviation.@#$%"
                          "01<>Mean<>Central tendency<>Mean<>The average.@#$%"
                          "03<>Range<>Dispersion<>Range<>Largest minus smallest.@#$%");
}

// Records each address it is asked to open instead of opening it, and always reports success.
class RecordingOpener : public WebPageOpener
{
public:
    QStringList opened;
    std::function<void()> whileOpening;  // once: a press that arrives meanwhile
    bool Open(const QUrl &address) override
    {
        opened << address.toString();
        // std::exchange empties whileOpening before it runs, so a nested Open during that call
        // finds nothing to run and the press happens only once.
        if (const std::function<void()> press = std::exchange(whileOpening, nullptr))
            press();
        return true;
    }
};

// Confirms the printer dialog with a PDF file, or cancels it.
class PdfPrinter : public PrinterDialog
{
public:
    QString path;
    bool confirm = true;
    // The output is set to the PDF file even when the dialog is cancelled, so a missing file
    // afterwards shows that nothing was printed.
    bool Ask(QPrinter &printer, QWidget *) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return confirm;
    }
};

int PdfPageCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray pdf = file.readAll();
    // Page objects are counted by the page type marker followed by a line feed, blank, angle
    // bracket or slash, which leaves out the page tree's Pages type. A file that cannot be opened
    // counts as 0 pages.
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page>") +
               pdf.count("/Type /Page/"));
}

// Finds a toolbar action by object name among all of the toolbar's items, or gives nullptr.
QAction *ToolbarItem(MainWindow *window, const QString &name)
{
    for (int i = 0; i < MainToolbar::ItemCount; ++i) {
        if (window->Toolbar()->Item(i)->objectName() == name)
            return window->Toolbar()->Item(i);
    }
    return nullptr;
}

// Gives the titles in the list's current row order, which the search and sort checks compare.
QStringList Titles(const HelpWindow *window)
{
    QStringList titles;
    for (int row = 0; row < window->RowCount(); ++row)
        titles << window->Cell(row, HelpListTitle);
    return titles;
}

// Counts visible top-level help windows, so a second window made by Help would show as 2.
int HelpWindowCount()
{
    int count = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        count += qobject_cast<HelpWindow *>(w) && w->isVisible() ? 1 : 0;
    return count;
}

// A selection or caret in the body text.
void SetBodySelection(HelpWindow *window, int start, int length = 0)
{
    QTextCursor cursor = window->BodyText()->textCursor();
    cursor.setPosition(start);
    // With KeepAnchor the first position becomes the anchor; a length of 0 leaves a caret with no
    // selection.
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    window->BodyText()->setTextCursor(cursor);
}

bool IsLinkAt(const HelpWindow *window, int position)
{
    const QTextBlock block = window->BodyText()->document()->findBlock(position);
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().contains(position)) {
            const QTextCharFormat format = it.fragment().charFormat();
            // A character counts as a link when its fragment is underlined and drawn in the RGB
            // colour 0, 0, 255. A position that no fragment holds is not a link.
            return format.fontUnderline() && format.foreground().color() == QColor(0, 0, 255);
        }
    }
    return false;
}

}  // namespace

// A QtTest suite. init and cleanup run around every test slot, so each test starts with freshly
// written resource texts, hooks, opener and printer dialog, and with no help or main window left
// over.
class HelpWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void a_new_window_has_the_stored_layout();
    void the_splitter_cursor_shows_right_of_the_list();
    void a_drag_on_the_window_moves_the_splitter();
    void a_resize_keeps_the_separator_under_the_list_edge();
    void help_twice_uses_one_window_and_keeps_the_splitter();
    void help_glossary_help_dresses_the_window_for_each_list();
    void the_selected_row_is_gold_and_a_heading_click_changes_nothing();
    void a_click_or_key_release_shows_the_row();
    void return_and_keypad_enter_search_and_restore();
    void the_first_return_searches_after_help_is_opened_again();
    void the_search_button_cycles_its_pictures();
    void a_search_with_no_rows_shows_nothing();
    void copy_puts_subject_and_body_on_the_clipboard();
    void print_runs_over_pages_and_a_cancel_prints_nothing();
    void close_ends_the_window_and_help_makes_a_new_one();
    void toolbar_help_styles_the_links_and_a_press_opens_one();
    void the_finger_gives_way_beyond_20_of_the_last_press();
    void a_new_body_does_not_take_the_style_of_the_caret();

private:
    HelpWindow *OpenHelp(bool selectFirstRow = false);
    void WriteTexts(const QString &help, const QString &glossary);

    // Holds the two resource texts and the printed PDF for the life of the suite.
    QTemporaryDir folder;
    RecordingOpener opener;
    PdfPrinter printer;
};

void HelpWindowTest::init()
{
    PrepareShell();
    ResetWindowHooks();
    InstallWindowHooks();
    Shared().GridRowHeight = 20;  // as the main window's open event leaves it
    WriteTexts(HelpTopicsText(), GlossaryText());
    // The resource folder override is set only after both texts are written.
    SetResourcesFolderOverride(folder.path());
    opener.opened.clear();
    SetWebPageOpener(&opener);
    // A new PdfPrinter brings confirm back to true after a test that cancelled.
    printer = PdfPrinter();
    printer.path = folder.filePath(QStringLiteral("topic.pdf"));
    // An old PDF is removed, so a later existence or page-count check sees only this test's
    // printing.
    QFile::remove(printer.path);
    SetPrinterDialog(&printer);
}

void HelpWindowTest::cleanup()
{
    // Deleting the help and main windows makes the next OpenHelp build a new window. The opener,
    // printer dialog and folder override are then cleared so nothing keeps pointing into this
    // suite.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<HelpWindow *>(w) || qobject_cast<MainWindow *>(w))
            delete w;
    }
    SetWebPageOpener(nullptr);
    SetPrinterDialog(nullptr);
    SetResourcesFolderOverride(QString());
}

void HelpWindowTest::WriteTexts(const QString &help, const QString &glossary)
{
    // Both files are truncated and written as UTF-8 under the names the resource loaders read. A
    // failed open returns from this helper only, through QVERIFY.
    for (const auto &[name, text] : {std::pair{"Help101kw.txt", help}, std::pair{"Statnotes.txt", glossary}}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }
}

HelpWindow *HelpWindowTest::OpenHelp(bool selectFirstRow)
{
    // Opens help the way the main window's command does, through the window hooks, and returns the
    // one help window.
    WindowHooks().ShowHelpTopics(selectFirstRow);
    HelpWindow *window = HelpWindowInstance();
    return window;
}

void HelpWindowTest::a_new_window_has_the_stored_layout()
{
    // Before a loader dresses it, the window's texts are in a Courier face.
    const QString courier =
        FontAvailable(QStringLiteral("Courier")) ? QStringLiteral("Courier") : QStringLiteral("Courier New");
    QCOMPARE(HelpWindowInstance()->BodyText()->font().family(), courier);
    QCOMPARE(HelpWindowInstance()->SubjectLine()->font().family(), courier);
    QCOMPARE(HelpWindowInstance()->SubjectLine()->font().pixelSize(), 18);

    // The stored layout is a 739 by 453 window with a list 193 wide and rows 21 high. RightAlign
    // lies 2 past the list edge, at 195. The separator is 546 wide, the window width less the list
    // width, and starts at the list edge.
    HelpWindow *window = OpenHelp();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->size(), QSize(739, 453));
    QCOMPARE(window->TopicList()->width(), 193);
    QCOMPARE(window->TopicList()->verticalHeader()->defaultSectionSize(), 21);
    QCOMPARE(window->RightAlign, 195);
    QCOMPARE(window->Separator()->geometry(), QRect(193, 410, 546, 4));
    // The copy and print buttons sit 25 apart on one line.
    QCOMPARE(window->IconButton(HelpCopyIcon)->geometry().topLeft(), QPoint(680, 62));
    QCOMPARE(window->IconButton(HelpPrintIcon)->geometry().topLeft(), QPoint(705, 62));
    QCOMPARE(window->IconButton(HelpSearchIcon)->Backdrop(), SearchPicture());
    QCOMPARE(window->IconButton(HelpCopyIcon)->Backdrop(), Copy16Picture());
    QCOMPARE(window->IconButton(HelpPrintIcon)->Backdrop(), Printer16Picture());
    // Only the list title is shown.
    for (int column = 0; column < HelpFieldCount; ++column)
        QCOMPARE(window->TopicList()->isColumnHidden(column), column != HelpListTitle);
}

void HelpWindowTest::the_splitter_cursor_shows_right_of_the_list()
{
    HelpWindow *window = OpenHelp();
    // Only x from 194, one past the list edge at 193, to 200, five past RightAlign at 195, shows
    // the splitter cursor.
    for (int x = 192; x <= 202; ++x) {
        QTest::mouseMove(window, QPoint(x, 300));
        const bool splitter = x >= 194 && x <= 200;
        QCOMPARE(window->cursor().shape(), splitter ? Qt::SplitHCursor : Qt::ArrowCursor);
    }
}

void HelpWindowTest::a_drag_on_the_window_moves_the_splitter()
{
    QPointer<HelpWindow> window = OpenHelp();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The press records StartX; a move of 1 is ignored, and a move of 2 sets the list width to the
    // pointer's x.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(197, 300));
    QCOMPARE(window->StartX, 197);
    QTest::mouseMove(window, QPoint(198, 300));
    QCOMPARE(window->TopicList()->width(), 193);
    QTest::mouseMove(window, QPoint(199, 300));
    QCOMPARE(window->TopicList()->width(), 199);
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(199, 300));
    // The window is closed and waited on until it is deleted, so the second part starts from the
    // stored layout.
    window->close();
    QTRY_VERIFY(!window);

    window = OpenHelp();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(197, 300));
    QTest::mouseMove(window, QPoint(226, 300));  // out of reach of the text at 216
    QCOMPARE(window->TopicList()->width(), 193);
    QTest::mouseMove(window, QPoint(225, 300));
    QCOMPARE(window->TopicList()->width(), 225);
    // Each step is within reach of the text edge the step before left: 240 is under 235 + 10, and
    // 250 is under 250 + 10.
    QTest::mouseMove(window, QPoint(240, 300));
    QTest::mouseMove(window, QPoint(250, 300));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(250, 300));

    // After the release at 250, the texts start 10 past the list at 260 and fill the rest, 739 -
    // 260 = 479. The separator, sheet and XWidth span 739 - 250 = 489, and RightAlign is 252.
    QCOMPARE(window->TopicList()->width(), 250);
    for (QWidget *text : {static_cast<QWidget *>(window->BodyText()), static_cast<QWidget *>(window->SubjectLine())}) {
        QCOMPARE(text->x(), 260);
        QCOMPARE(text->width(), 479);
    }
    QCOMPARE(window->CountLabel()->x(), 260);
    QCOMPARE(window->Separator()->x(), 250);
    QCOMPARE(window->Separator()->width(), 489);
    QCOMPARE(window->Sheet()->x(), 250);
    QCOMPARE(window->Sheet()->width(), 489);
    QCOMPARE(window->RightAlign, 252);
    QCOMPARE(window->XWidth, 489);
    QCOMPARE(window->StartX, 250);
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    // The copy and print buttons stay at the window's top right.
    QCOMPARE(window->IconButton(HelpCopyIcon)->geometry().topLeft(), QPoint(680, 62));

    // A press on a label is not the window's.
    QTest::mousePress(window, Qt::LeftButton, {}, window->CountLabel()->geometry().center());
    // The later move therefore drags nothing, and the list stays 250 wide.
    QTest::mouseMove(window, QPoint(240, 300));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(240, 300));
    QCOMPARE(window->TopicList()->width(), 250);
}

void HelpWindowTest::a_resize_keeps_the_separator_under_the_list_edge()
{
    HelpWindow *window = OpenHelp();
    // Calling the handlers directly drags the list edge to 210. Widening the window to 800 then
    // stretches the separator to 800 - 210 = 590, while its left edge stays at the list edge.
    window->Event_MouseDown(197, 0);
    window->Event_MouseDrag(210, 0);
    window->setFixedSize(800, 453);
    QCOMPARE(window->Separator()->x(), 210);
    QCOMPARE(window->Separator()->width(), 590);
    QCOMPARE(window->RightAlign, 212);
}

void HelpWindowTest::help_twice_uses_one_window_and_keeps_the_splitter()
{
    QPointer<HelpWindow> first = OpenHelp();
    first->Event_MouseDown(197, 300);
    first->Event_MouseDrag(220, 300);
    QCOMPARE(first->TopicList()->width(), 220);
    // A second Help, even one asking to select the first row, returns the same window and keeps
    // the dragged width of 220.
    QPointer<HelpWindow> second = OpenHelp(true);
    QCOMPARE(second, first);
    QCOMPARE(HelpWindowCount(), 1);
    QCOMPARE(second->TopicList()->width(), 220);
}

void HelpWindowTest::help_glossary_help_dresses_the_window_for_each_list()
{
    const QString system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    // Without a selected row, the first topic in list order still fills the subject and the body.
    HelpWindow *window = OpenHelp();
    QCOMPARE(Titles(window), (QStringList{"Getting Started", "Long Topic", "Mean"}));
    QCOMPARE(window->SelectedRow(), -1);
    QCOMPARE(window->SubjectLine()->text(), QStringLiteral("Getting started"));
    QCOMPARE(window->BodyText()->toPlainText(), GettingStartedBody);

    // Switching to the glossary changes the title, heading, header text and count label, and gives
    // the body a fixed-pitch font 14 pixels high.
    WindowHooks().ShowGlossary();
    QCOMPARE(window->windowTitle(), QStringLiteral("Statistics Glossary"));
    QCOMPARE(window->Heading()->text(), QStringLiteral("Statistics Glossary"));
    QCOMPARE(window->TopicList()->horizontalHeaderItem(HelpListTitle)->text(), QStringLiteral("Index"));
    QCOMPARE(window->CountLabel()->text(), QStringLiteral("3 Definitions"));
    QCOMPARE(Titles(window), (QStringList{"Mean", "Range", "Variance"}));
    QVERIFY(window->BodyText()->font().fixedPitch());
    QCOMPARE(window->BodyText()->font().pixelSize(), 14);

    // Switching back restores the system font and the help labels and empties the count label, all
    // in the same window.
    WindowHooks().ShowHelpTopics(false);
    QCOMPARE(window->windowTitle(), QStringLiteral("Veltrona Help"));
    QCOMPARE(window->Heading()->text(), QStringLiteral("Veltrona Help"));
    QCOMPARE(window->TopicList()->horizontalHeaderItem(HelpListTitle)->text(), QStringLiteral("Topic"));
    QCOMPARE(window->BodyText()->font().family(), system);
    QCOMPARE(window->SubjectLine()->font().family(), system);
    QCOMPARE(window->SubjectLine()->font().pixelSize(), 18);
    QCOMPARE(window->CountLabel()->text(), QString());
    QCOMPARE(HelpWindowCount(), 1);
}

void HelpWindowTest::the_selected_row_is_gold_and_a_heading_click_changes_nothing()
{
    HelpWindow *window = OpenHelp(true);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTableWidget *list = window->TopicList();
    QCOMPARE(window->SelectedRow(), 0);
    // The grab is in device pixels, so viewport coordinates are scaled by the ratio of image size
    // to viewport size before a pixel near the right edge of each row is read.
    const QImage image = list->viewport()->grab().toImage();
    const int x = list->viewport()->width() - 10;
    const QRect first = list->visualItemRect(list->item(0, HelpListTitle));
    const QRect second = list->visualItemRect(list->item(1, HelpListTitle));
    QCOMPARE(image.pixelColor(x * image.width() / list->viewport()->width(),
                              first.center().y() * image.height() / list->viewport()->height()),
             QColor(0xFF, 0xD7, 0x00));
    QCOMPARE(image.pixelColor(x * image.width() / list->viewport()->width(),
                              second.center().y() * image.height() / list->viewport()->height()),
             QColor(Qt::white));

    // A click on the title heading leaves the order, the selection and the shown topic as they
    // were.
    const QPoint heading(list->horizontalHeader()->sectionViewportPosition(HelpListTitle) + 20,
                         list->horizontalHeader()->height() / 2);
    QTest::mouseClick(list->horizontalHeader()->viewport(), Qt::LeftButton, {}, heading);
    QCOMPARE(Titles(window), (QStringList{"Getting Started", "Long Topic", "Mean"}));
    QCOMPARE(window->SelectedRow(), 0);
    QCOMPARE(window->SubjectLine()->text(), QStringLiteral("Getting started"));
}

void HelpWindowTest::a_click_or_key_release_shows_the_row()
{
    HelpWindow *window = OpenHelp();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTableWidget *list = window->TopicList();
    // A click on the third row selects it and shows its subject at once.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2, 1)).center());
    QCOMPARE(window->SelectedRow(), 2);
    QCOMPARE(window->SubjectLine()->text(), QStringLiteral("The mean"));

    // A key released with no row selected leaves the texts.
    list->clearSelection();
    window->SubjectLine()->setText(QStringLiteral("kept"));
    QTest::keyRelease(list, Qt::Key_A);
    QCOMPARE(window->SubjectLine()->text(), QStringLiteral("kept"));

    // The subject is overwritten after selectRow, so only the key release can bring back the row's
    // subject.
    list->selectRow(1);
    window->SubjectLine()->setText(QStringLiteral("stale"));
    QTest::keyRelease(list, Qt::Key_Down);
    QCOMPARE(window->SubjectLine()->text(), QStringLiteral("A long topic"));
}

void HelpWindowTest::return_and_keypad_enter_search_and_restore()
{
    HelpWindow *window = OpenHelp();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QLineEdit *field = window->SearchField();
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("MEAN"));
    QCOMPARE(field->text(), QStringLiteral("MEAN"));
    // Return runs the search with the typed text kept in the field and its case ignored. The hit
    // moves to the top, is bold and selected, and each other row's key becomes 1.
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(HelpParts().SearchActive);
    QCOMPARE(field->text(), QStringLiteral("MEAN"));
    // Hits first by their keys, the rest ("1") after them in list order.
    QCOMPARE(Titles(window), (QStringList{"Mean", "Getting Started", "Long Topic"}));
    QVERIFY(window->TopicList()->item(0, HelpListTitle)->font().bold());
    QVERIFY(!window->TopicList()->item(1, HelpListTitle)->font().bold());
    QCOMPARE(window->Cell(1, HelpSortKey), QStringLiteral("1"));
    QCOMPARE(window->SelectedRow(), 0);
    QCOMPARE(window->SubjectLine()->text(), QStringLiteral("The mean"));
    // The search started with Return leaves the button's picture.
    QCOMPARE(window->IconButton(HelpSearchIcon)->Backdrop(), SearchPicture());

    // Keypad Enter restores the full list and empties the field.
    QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!HelpParts().SearchActive);
    QCOMPARE(field->text(), QString());
    QCOMPARE(Titles(window), (QStringList{"Getting Started", "Long Topic", "Mean"}));
    QVERIFY(!window->TopicList()->item(2, HelpListTitle)->font().bold());
    QCOMPARE(window->SelectedRow(), 0);

    // A key pressed while Return is held searches and is not typed.
    QTest::keyPress(field, Qt::Key_Return);
    QVERIFY(HelpParts().SearchActive);
    // This X runs the command a second time, which ends the search and empties the field. After
    // Return is released, an X is typed as usual, as a small letter.
    QTest::keyClick(field, Qt::Key_X);
    QVERIFY(!HelpParts().SearchActive);
    QTest::keyRelease(field, Qt::Key_Return);
    QCOMPARE(field->text(), QString());
    QTest::keyClick(field, Qt::Key_X);
    QCOMPARE(field->text(), QStringLiteral("x"));
}

void HelpWindowTest::the_first_return_searches_after_help_is_opened_again()
{
    // Left showing results: closed, or still open, when Help comes again.
    for (const bool closed : {true, false}) {
        HelpWindow *window = OpenHelp();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->SearchField()->setFocus();
        QTest::keyClicks(window->SearchField(), QStringLiteral("mean"));
        QTest::keyClick(window->SearchField(), Qt::Key_Return);
        QCOMPARE(Titles(window).first(), QStringLiteral("Mean"));
        if (closed) {
            QPointer<HelpWindow> gone(window);
            window->close();
            QTRY_VERIFY(!gone);
        }

        window = OpenHelp();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // On opening again, the search button shows its plain picture, and the first Return starts
        // a new search instead of ending the old one.
        QCOMPARE(window->IconButton(HelpSearchIcon)->Backdrop(), SearchPicture());
        QLineEdit *field = window->SearchField();
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, QStringLiteral("mean"));
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(HelpParts().SearchActive);
        QCOMPARE(field->text(), QStringLiteral("mean"));
        QCOMPARE(Titles(window), (QStringList{"Mean", "Getting Started", "Long Topic"}));
        window->close();
    }
}

void HelpWindowTest::the_search_button_cycles_its_pictures()
{
    HelpWindow *window = OpenHelp();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    HelpIconButton *search = window->IconButton(HelpSearchIcon);
    // A press on the search button starts the search and a second press ends it. The pictures
    // follow each press and release: SearchdPicture, RefreshcPicture, RefreshdPicture,
    // SearchcPicture, then SearchPicture once the pointer leaves.
    QTest::mousePress(search, Qt::LeftButton);
    QCOMPARE(search->Backdrop(), SearchdPicture());
    QVERIFY(HelpParts().SearchActive);
    QTest::mouseRelease(search, Qt::LeftButton);
    QCOMPARE(search->Backdrop(), RefreshcPicture());
    QTest::mousePress(search, Qt::LeftButton);
    QCOMPARE(search->Backdrop(), RefreshdPicture());
    QVERIFY(!HelpParts().SearchActive);
    QTest::mouseRelease(search, Qt::LeftButton);
    QCOMPARE(search->Backdrop(), SearchcPicture());
    window->IconButton_MouseExit(search);
    QCOMPARE(search->Backdrop(), SearchPicture());

    HelpIconButton *copy = window->IconButton(HelpCopyIcon);
    // The copy button follows the same enter, press, release and leave sequence, without any
    // search state.
    window->IconButton_MouseEnter(copy);
    QCOMPARE(copy->Backdrop(), Copy16cPicture());
    QTest::mousePress(copy, Qt::LeftButton);
    QCOMPARE(copy->Backdrop(), Copy16dPicture());
    QTest::mouseRelease(copy, Qt::LeftButton);
    QCOMPARE(copy->Backdrop(), Copy16cPicture());
    window->IconButton_MouseExit(copy);
    QCOMPARE(copy->Backdrop(), Copy16Picture());
}

void HelpWindowTest::a_search_with_no_rows_shows_nothing()
{
    // Empty texts give lists with no rows.
    WriteTexts(QString(), QString());
    PrepareShell();  // the texts are read afresh
    // The hooks and the folder override are set again after PrepareShell, as init sets them.
    InstallWindowHooks();
    SetResourcesFolderOverride(folder.path());
    HelpWindow *window = OpenHelp(true);
    QCOMPARE(window->RowCount(), 0);
    QCOMPARE(window->BodyText()->toPlainText(), QString());
    QCOMPARE(window->SubjectLine()->text(), QString());
    window->BodyText()->setPlainText(QStringLiteral("typed"));
    window->SearchField()->setText(QStringLiteral("mean"));
    // With no rows, the first call starts a search, clears the typed body and selects nothing; the
    // second call ends the search.
    SearchHelpList();
    QVERIFY(HelpParts().SearchActive);
    QCOMPARE(window->BodyText()->toPlainText(), QString());
    QCOMPARE(window->SelectedRow(), -1);
    SearchHelpList();
    QVERIFY(!HelpParts().SearchActive);
    QCOMPARE(window->RowCount(), 0);

    WindowHooks().ShowGlossary();
    // The glossary's count label still shows a count for an empty list, as 0.
    QCOMPARE(window->CountLabel()->text(), QStringLiteral("0 Definitions"));
}

void HelpWindowTest::copy_puts_subject_and_body_on_the_clipboard()
{
    HelpWindow *window = OpenHelp(true);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The clipboard is filled first, so an unchanged clipboard cannot pass. A press alone copies
    // the subject, a blank line and the body.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mousePress(window->IconButton(HelpCopyIcon), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Getting started") + QStringLiteral("\n\n") + GettingStartedBody);
}

void HelpWindowTest::print_runs_over_pages_and_a_cancel_prints_nothing()
{
    HelpWindow *window = OpenHelp();
    // Selecting a row shows its topic without a click.
    window->TopicList()->selectRow(1);  // the long topic
    QCOMPARE(window->SubjectLine()->text(), QStringLiteral("A long topic"));

    // A cancelled dialog writes no file. A confirmed one prints the 150-line topic on two pages or
    // more, and printing the short Mean topic to the same path leaves one page.
    printer.confirm = false;
    window->PrintTopic();
    QVERIFY(!QFile::exists(printer.path));

    printer.confirm = true;
    window->PrintTopic();
    QVERIFY(PdfPageCount(printer.path) >= 2);

    window->TopicList()->selectRow(2);
    window->PrintTopic();
    QCOMPARE(PdfPageCount(printer.path), 1);
}

void HelpWindowTest::close_ends_the_window_and_help_makes_a_new_one()
{
    QPointer<HelpWindow> first = OpenHelp();
    first->Event_MouseDown(197, 300);
    first->Event_MouseDrag(220, 300);
    // The Close button deletes the window later, so the pointer is waited on. The next Help builds
    // a new window with the stored list width and RightAlign, not the dragged 220.
    QTest::mouseClick(first->CloseButton(), Qt::LeftButton);
    QTRY_VERIFY(!first);
    QPointer<HelpWindow> second = OpenHelp();
    QVERIFY(second);
    QCOMPARE(second->TopicList()->width(), 193);
    QCOMPARE(second->RightAlign, 195);
    QCOMPARE(HelpWindowCount(), 1);
}

void HelpWindowTest::toolbar_help_styles_the_links_and_a_press_opens_one()
{
    MainWindow *main = MainWindowInstance();
    // The toolbar's Help action selects the first row and leaves a caret at position 1 with no
    // selection.
    main->Toolbar_Action(ToolbarItem(main, QStringLiteral("HelpButton")));
    HelpWindow *window = HelpWindowInstance();
    QVERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->SelectedRow(), 0);
    const QTextCursor caret = window->BodyText()->textCursor();
    QVERIFY(!caret.hasSelection());
    QCOMPARE(caret.position(), 1);

    const int web = int(GettingStartedBody.indexOf(QStringLiteral("http")));
    const int mail = int(GettingStartedBody.indexOf(QStringLiteral("x@y.com")));
    // All 36 characters of the web address carry the link style and the blank before it does not.
    // The mail address covers 7 characters and ends before the parenthesis.
    for (int i = web; i < web + 36; ++i)
        QVERIFY2(IsLinkAt(window, i), qPrintable(QString::number(i)));
    QVERIFY(!IsLinkAt(window, web - 1));
    QVERIFY(IsLinkAt(window, mail) && IsLinkAt(window, mail + 6));
    QVERIFY(!IsLinkAt(window, mail + 7));  // the parenthesis

    // The caret in the mail address: the next press opens it.
    SetBodySelection(window, mail + 3);
    QVERIFY(window->SelectionHasLinkStyle());
    QWidget *viewport = window->BodyText()->viewport();
    // The press opens the link at the caret as it stood, not at the click point (5, 5), and the
    // mail address gets the mail scheme. The guard is back at 0 afterwards.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(opener.opened, QStringList{QStringLiteral("mailto:x@y.com")});
    QCOMPARE(HelpParts().LinkClickGuard, 0);

    // A press that arrives while a link is being opened opens nothing more.
    int nestedResult = -1;
    opener.whileOpening = [&] {
        SetBodySelection(window, mail + 3);
        nestedResult = window->BodyText_MouseDown(5, 5);
        QCOMPARE(HelpParts().LinkClickGuard, 2);
    };
    SetBodySelection(window, mail + 3);
    // During the open, a nested press finds the guard at 2, returns 0 and opens nothing, so the
    // list holds only the earlier address and this one.
    window->BodyText_MouseDown(5, 5);
    QCOMPARE(opener.opened.size(), 2);
    QCOMPARE(nestedResult, 0);
    QCOMPARE(HelpParts().LinkClickGuard, 0);

    // A caret right after the link's last character counts as in it.
    SetBodySelection(window, web + 36);
    QVERIFY(window->SelectionHasLinkStyle());
    // A caret right after the web address opens it as written, with no mail scheme because it has
    // no at sign.
    window->BodyText_MouseDown(5, 5);
    QCOMPARE(opener.opened.last(), QStringLiteral("http://www.veltrona.example/help.htm"));

    // A selection starting right after a stop character opens nothing.
    opener.opened.clear();
    SetBodySelection(window, web, 4);
    QVERIFY(window->SelectionHasLinkStyle());
    // The selection starts right after the blank before the address, so the stretch before it is
    // empty. Nothing opens, and the caret ends at position 0.
    window->BodyText_MouseDown(5, 5);
    QVERIFY(opener.opened.isEmpty());
    QCOMPARE(window->BodyText()->textCursor().position(), 0);

    // No link at the caret: nothing opens.
    SetBodySelection(window, 2);
    QVERIFY(!window->SelectionHasLinkStyle());
    window->BodyText_MouseDown(5, 5);
    QVERIFY(opener.opened.isEmpty());
}

void HelpWindowTest::the_finger_gives_way_beyond_20_of_the_last_press()
{
    HelpWindow *window = OpenHelp(true);
    const int mail = int(GettingStartedBody.indexOf(QStringLiteral("x@y.com")));
    window->BodyText_MouseDown(5, 100);  // caret at 1: no link, nothing opens
    QVERIFY(opener.opened.isEmpty());
    QCOMPARE(HelpParts().LastMouseY, 100);
    QWidget *viewport = window->BodyText()->viewport();
    // Moves within 20 of the last press's y of 100 keep the pointing hand and leave the caret
    // alone.
    for (int y : {80, 120}) {
        SetBodySelection(window, mail + 2);
        window->BodyText_MouseMove(5, y);
        QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(window->BodyText()->textCursor().position(), mail + 2);
    }
    // One pixel further, at 79 or 121, the hand goes and the caret moves to 0. Each round first
    // shows the hand again with a move to 100.
    for (int y : {79, 121}) {
        SetBodySelection(window, mail + 2);
        window->BodyText_MouseMove(5, 100);
        QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
        window->BodyText_MouseMove(5, y);
        QVERIFY(viewport->cursor().shape() != Qt::PointingHandCursor);
        QCOMPARE(window->BodyText()->textCursor().position(), 0);
    }
    SetBodySelection(window, mail + 2);
    window->BodyText_MouseMove(5, 100);
    // Leaving the body drops the hand but keeps the caret where it was.
    window->BodyText_MouseExit();
    QVERIFY(viewport->cursor().shape() != Qt::PointingHandCursor);
    QCOMPARE(window->BodyText()->textCursor().position(), mail + 2);
}

void HelpWindowTest::a_new_body_does_not_take_the_style_of_the_caret()
{
    HelpWindow *window = OpenHelp(true);
    const int mail = int(GettingStartedBody.indexOf(QStringLiteral("x@y.com")));
    SetBodySelection(window, mail + 2);
    QVERIFY(window->SelectionHasLinkStyle());
    // The caret sits in the link when another row is chosen, and every character of the new body
    // is checked to carry no link style.
    window->TopicList()->selectRow(2);
    QCOMPARE(window->SubjectLine()->text(), QStringLiteral("The mean"));
    for (int i = 0; i < window->BodyText()->toPlainText().size(); ++i)
        QVERIFY2(!IsLinkAt(window, i), qPrintable(QString::number(i)));
}

VELTRONA_GUI_TEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"

// The Stat Guide as the user meets it: opened by the main window's Stat Guide
// command on each tab, stepping through pages, the popup, scrolling, Close,
// Print, and pages whose picture file is missing. The pages are test
// pictures, one colour per page with a marker line, so what the canvas shows
// tells which page is drawn and how far it is scrolled.
#include "app/Startup.h"
#include "base/ResourcePictures.h"
#include "base/ResourcesFolder.h"
#include "base/SharedState.h"
#include "base/ShellWindows.h"
#include "base/WindowRegistry.h"
#include "help/stat_guide/StatGuideWindow.h"
#include "output/OutputLog.h"
#include "output/OutputPrinting.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "ui/main_window/MainToolbar.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/MainWindowHooks.h"

#include <QComboBox>
#include <QDir>
#include <QSet>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWheelEvent>
#include "GuiTestMain.h"

#include <QtTest>

using namespace veltrona;

namespace {

// Test pages are the size the build's own pages are checked for below, 668 by 935.
constexpr int PageWidth = 668;
constexpr int PageHeight = 935;
constexpr int MarkerRow = 20;  // a black line across each test page
const QColor Marker(0, 0, 0);
// Rows 900 to 934 are blue so a print that reaches past row 899 shows up in the sheet's colours.
const QColor BelowPrintArea(0, 0, 255);  // rows 900 on

QColor PageColour(int page)
{
    // Only the red part varies, by 9 a page: page 13 is (127, 200, 60). The highest page tested,
    // 26, gives 244, still within 255.
    return QColor(10 + 9 * page, 200, 60);
}

// Page pictures under their file names: the page's colour, a marker line at
// row 20 and blue below the printed rows.
void WritePages(const QString &folder, int leaveOut = -1)
{
    for (int page = 0; page < StatGuidePageCount; ++page) {
        // leaveOut drops one page's file so a test can see a missing picture; the default -1
        // writes every page.
        if (page == leaveOut)
            continue;
        QImage image(PageWidth, PageHeight, QImage::Format_RGB32);
        image.fill(PageColour(page));
        QPainter painter(&image);
        painter.fillRect(0, MarkerRow, PageWidth, 1, Marker);
        painter.fillRect(0, 900, PageWidth, PageHeight - 900, BelowPrintArea);
        painter.end();
        // The file is named by StatGuidePictureFile, so each picture lands where the window looks
        // for it.
        QVERIFY(image.save(QDir(folder).filePath(StatGuidePictureFile(page))));
    }
}

// The resource pictures are kept once loaded; the tests load theirs afresh.
void ForgetLoadedPictures()
{
    // Without this a lookup would return pictures read from an earlier test's folder.
    ShellWindows().pictures.clear();
}

// Confirms the printer dialog with a PDF file, or cancels it.
class PdfPrinter : public PrinterDialog
{
public:
    QString path;
    bool confirm = true;
    // asked counts the dialogs shown, so a test can tell a cancelled print from one never offered.
    int asked = 0;
    bool Ask(QPrinter &printer, QWidget *) override
    {
        ++asked;
        // Writing to a PDF file lets the test read back what was printed without a real printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return confirm;
    }
};

// Entries in the output log, as calculations leave them.
void AddLogEntries(const QStringList &titles)
{
    Shared().OutputText = QStringLiteral("report");
    Shared().CalculationBusy = true;
    for (const QString &title : titles)
        AddLogEntry(title);
    Shared().CalculationBusy = false;
}

QAction *ToolbarItem(MainWindow *window, const QString &name)
{
    // Items are matched by object name among the toolbar's ItemCount items; nullptr if none
    // matches.
    for (int i = 0; i < MainToolbar::ItemCount; ++i) {
        if (window->Toolbar()->Item(i)->objectName() == name)
            return window->Toolbar()->Item(i);
    }
    return nullptr;
}

StatGuideWindow *OpenGuide()
{
    // The guide is found by its registered name; nullptr once it is closed, or if the window found
    // is not a StatGuideWindow.
    return qobject_cast<StatGuideWindow *>(FindOpenWindow(QStringLiteral("Window1.Window1")));
}

// Where the marker line shows on the canvas, or -1 when it does not.
int MarkerRowShown(StatGuideWindow *guide)
{
    // Scans column 100 from the top for the first black pixel. The test pages have one black row
    // at 20, so the row found gives the scroll offset: at YScroll -4 it is 16.
    const QImage shown = guide->PageCanvas()->grab().toImage();
    for (int y = 0; y < shown.height(); ++y) {
        if (shown.pixelColor(100, y) == Marker)
            return y;
    }
    return -1;
}

// The page whose colour the canvas shows, or -1.
int PageShown(StatGuideWindow *guide)
{
    // Pixel (100, 200) lies below the marker and above the blue band even at the deepest scroll,
    // 560 pixels, where it shows page row 760.
    const QColor shown = guide->PageCanvas()->grab().toImage().pixelColor(100, 200);
    for (int page = 0; page < StatGuidePageCount; ++page) {
        if (shown == PageColour(page))
            return page;
    }
    return -1;
}

}  // namespace

class StatGuideWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void a_new_window_has_the_stored_layout();
    void every_page_reads_its_own_picture_file();
    void stat_guide_opens_on_what_the_main_window_shows_data();
    void stat_guide_opens_on_what_the_main_window_shows();
    void the_page_buttons_step_through_the_continuation_pages();
    void the_buttons_stop_at_the_first_and_last_page();
    void a_popup_pick_shows_its_page_at_the_top();
    void the_bar_the_wheel_and_the_arrow_keys_scroll_the_page();
    void stat_guide_again_shows_the_open_window_unchanged();
    void close_ends_the_window_and_stat_guide_starts_afresh();
    void print_draws_the_top_of_the_page_at_half_size();
    void a_cancelled_print_prints_nothing();
    void a_missing_page_file_shows_nothing_and_prints_nothing();
    void the_build_draws_every_page_at_the_canvas_size();

private:
    MainWindow *Main() { return MainWindowInstance(); }
    StatGuideWindow *StatGuideCommand();
    StatGuideWindow *OpenOnProcedure(int procedure);

    // One temporary folder serves all tests; init rewrites its pages before each test.
    QTemporaryDir folder;
    // Reassigned in init, so confirm and asked start afresh in every test.
    PdfPrinter printer;
};

void StatGuideWindowTest::init()
{
    PrepareShell();
    ResetWindowHooks();
    InstallWindowHooks();
    // Pages are written before the folder is set and the cache dropped, so the first lookup reads
    // this test's files.
    WritePages(folder.path());
    SetResourcesFolderOverride(folder.path());
    ForgetLoadedPictures();
    printer = PdfPrinter();
    printer.path = folder.filePath(QStringLiteral("page.pdf"));
    // An old PDF is removed so the file checks see only this test's print.
    QFile::remove(printer.path);
    SetPrinterDialog(&printer);
}

void StatGuideWindowTest::cleanup()
{
    // Deleting the guide and main window makes the next test's command build both anew, with no
    // page or scroll kept over.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<StatGuideWindow *>(w) || qobject_cast<MainWindow *>(w))
            delete w;
    }
    SetPrinterDialog(nullptr);
    SetResourcesFolderOverride(QString());
    ForgetLoadedPictures();
}

StatGuideWindow *StatGuideWindowTest::StatGuideCommand()
{
    // "ToolItem4" is the toolbar item the tests use as the Stat Guide command. Triggering it
    // returns the window then open, or nullptr if the item is missing.
    QAction *item = ToolbarItem(Main(), QStringLiteral("ToolItem4"));
    if (!item)
        return nullptr;
    item->trigger();
    return OpenGuide();
}

StatGuideWindow *StatGuideWindowTest::OpenOnProcedure(int procedure)
{
    Main()->TabView()->setCurrentIndex(PageStatisticalTools);
    // Selecting the procedure's row in the list is what makes the command open on that procedure's
    // page.
    Main()->SumStatList()->selectRow(ListRowOfProcedure(procedure));
    return StatGuideCommand();
}

void StatGuideWindowTest::a_new_window_has_the_stored_layout()
{
    StatGuideWindow *guide = OpenOnProcedure(ProcFrequencies);
    QVERIFY(guide);
    QVERIFY(guide->isVisible());
    QCOMPARE(guide->objectName(), QStringLiteral("Window1"));
    QCOMPARE(guide->windowTitle(), QStringLiteral("Stat Guide"));
    // This size and the geometries below are pixel-exact; a layout change must update them
    // together.
    QCOMPARE(guide->size(), QSize(686, 419));
    // Close and minimise only.
    QVERIFY(guide->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(guide->windowFlags() & Qt::WindowMaximizeButtonHint));

    struct Control
    {
        QWidget *widget;
        const char *name;
        QRect place;
        const char *caption;
        const char *helpTag;
    };
    const Control controls[] = {
        {guide->PrintButton(), "PushButton1", {494, 387, 80, 20}, "Print", "Print contents"},
        {guide->PageCanvas(), "Canvas1", {0, 0, 668, 375}, "", ""},
        {guide->ScrollBar(), "ScrollBar1", {668, 0, 15, 375}, "", ""},
        {guide->BackButton(), "PushButton3", {298, 387, 40, 20}, "<", "Go back"},
        {guide->ForwardButton(), "PushButton2", {344, 387, 40, 20}, ">", "Go forward"},
        {guide->CloseButton(), "PushButton4", {586, 387, 80, 20}, "Close", "Close Stat Guide"},
        {guide->PagePopup(), "PopupMenu1", {20, 387, 156, 20}, "Frequencies", "Select another procedure"},
    };
    for (const Control &c : controls) {
        QCOMPARE(c.widget->objectName(), QString::fromLatin1(c.name));
        QCOMPARE(c.widget->geometry(), c.place);
        QCOMPARE(c.widget->toolTip(), QString::fromLatin1(c.helpTag));
        // Only push buttons have captions compared; the canvas, bar and popup rows carry empty
        // ones.
        if (auto *button = qobject_cast<QPushButton *>(c.widget))
            QCOMPARE(button->text(), QString::fromLatin1(c.caption));
    }
    QCOMPARE(guide->PagePopup()->currentText(), QStringLiteral("Frequencies"));
    // Continuation pages such as 16 and 18 have no item of their own, so the list is shorter than
    // the pages. Item 24 is page 26, the last.
    QCOMPARE(guide->PagePopup()->count(), 25);
    QCOMPARE(guide->PagePopup()->itemText(24), QStringLiteral("Price Elasticity"));
    // One bar step moves 8 pixels, so the range 0 to 70 covers 560 pixels: a 375-high canvas plus
    // 560 is the page's 935 rows.
    QCOMPARE(guide->ScrollBar()->maximum(), 70);
    QCOMPARE(guide->ScrollBar()->pageStep(), 20);
    QCOMPARE(guide->PageCanvas()->focusPolicy(), Qt::ClickFocus);

    // Tab goes bar, Print, back, forward, Close, popup; the canvas takes no Tab.
    QList<QWidget *> chain;
    // Walks the focus chain from the bar and keeps only widgets that take Tab, stopping at six, so
    // the canvas's click-only focus keeps it out.
    for (QWidget *w = guide->ScrollBar(); chain.size() < 6; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w;
    }
    QCOMPARE(chain, (QList<QWidget *>{guide->ScrollBar(), guide->PrintButton(), guide->BackButton(),
                                      guide->ForwardButton(), guide->CloseButton(), guide->PagePopup()}));

    // A larger window: the buttons follow the bottom-right corner, the popup
    // stays, the canvas and bar follow the size.
    guide->resize(786, 519);
    QCOMPARE(guide->PrintButton()->geometry(), QRect(594, 487, 80, 20));
    QCOMPARE(guide->BackButton()->geometry(), QRect(398, 487, 40, 20));
    QCOMPARE(guide->CloseButton()->geometry(), QRect(686, 487, 80, 20));
    QCOMPARE(guide->PagePopup()->geometry(), QRect(20, 387, 156, 20));
    QCOMPARE(guide->PageCanvas()->geometry(), QRect(0, 0, 768, 475));
    QCOMPARE(guide->ScrollBar()->geometry(), QRect(768, 0, 15, 475));
}

void StatGuideWindowTest::every_page_reads_its_own_picture_file()
{
    for (int page = 0; page < StatGuidePageCount; ++page) {
        const QPixmap *picture = StatGuidePicture(page);
        QVERIFY2(picture, qPrintable(QString::number(page)));
        QCOMPARE(picture->toImage().pixelColor(100, 200), PageColour(page));
    }
    // Pages 21 and 22 are served by each other's numbered pictures, SB22 and SB21, so the file
    // name, not the picture's number, decides the page.
    QCOMPARE(StatGuidePicture(21), SB22Picture());
    QCOMPARE(StatGuidePicture(22), SB21Picture());
    // A page past the last has no picture.
    QCOMPARE(StatGuidePicture(27), nullptr);
}

void StatGuideWindowTest::stat_guide_opens_on_what_the_main_window_shows_data()
{
    // Tab is given as 0, 1 and 2 and compared in the test with PageStatisticalTools and
    // PageDecisionTools; 2 is the Output Viewer rows.
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("choice");  // procedure or tool
    QTest::addColumn<QStringList>("logTitles");
    QTest::addColumn<QList<int>>("selectedRows");
    QTest::addColumn<int>("page");    // -1: no page
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("listed");  // the popup's item

    const QStringList noLog;
    const QStringList log = {"Descriptives - Error", "chi-square", "Chi-Square Distribution", "Price Elasticity",
                             "My own title"};
    QTest::newRow("Frequencies") << 0 << int(ProcFrequencies) << noLog << QList<int>{} << 0 << false << true
                                 << "Frequencies";
    QTest::newRow("Two-Sample T-Test") << 0 << int(ProcTTest2) << noLog << QList<int>{} << 12 << true << true
                                       << "t-test 2-Sample";
    QTest::newRow("OLS") << 0 << int(ProcOlsRegression) << noLog << QList<int>{} << 15 << true << true << "OLS";
    QTest::newRow("Logistic") << 0 << int(ProcLogisticRegression) << noLog << QList<int>{} << 17 << true << true
                              << "Logistic";
    QTest::newRow("F distribution") << 0 << int(ProcFDistribution) << noLog << QList<int>{} << 21 << true << true
                                    << "F-Distribution";
    QTest::newRow("Chi Square distribution") << 0 << int(ProcChiSquareDistribution) << noLog << QList<int>{} << 22
                                             << true << true << "Chi-Square Distribution";
    QTest::newRow("Queuing") << 1 << int(ToolQueuing) << noLog << QList<int>{} << 24 << true << true << "Queuing";
    QTest::newRow("Price Elasticity tool") << 1 << int(ToolPriceElasticity) << noLog << QList<int>{} << 26 << true
                                           << false << "Price Elasticity";
    QTest::newRow("log chi-square") << 2 << 0 << log << QList<int>{1} << 8 << true << true << "Chi-Square";
    // With rows 3 and 2 selected the guide opens on row 2's page (22, Chi-Square Distribution), so
    // the lower row wins, not the one selected first.
    QTest::newRow("log first of two selected") << 2 << 0 << log << QList<int>{3, 2} << 22 << true << true
                                               << "Chi-Square Distribution";
    QTest::newRow("log Price Elasticity") << 2 << 0 << log << QList<int>{3} << 26 << true << false
                                          << "Price Elasticity";
    // No page shown: the list names none.
    QTest::newRow("log error entry") << 2 << 0 << log << QList<int>{0} << -1 << true << true << "";
    QTest::newRow("log own title") << 2 << 0 << log << QList<int>{4} << -1 << true << true << "";
    QTest::newRow("log nothing selected") << 2 << 0 << log << QList<int>{} << -1 << true << true << "";
}

void StatGuideWindowTest::stat_guide_opens_on_what_the_main_window_shows()
{
    QFETCH(int, tab);
    QFETCH(int, choice);
    QFETCH(QStringList, logTitles);
    QFETCH(QList<int>, selectedRows);
    QFETCH(int, page);
    QFETCH(bool, back);
    QFETCH(bool, forward);
    QFETCH(QString, listed);

    MainWindow *main = Main();
    // The procedure is chosen before the log is filled and the tab changed; the decision tool only
    // after its tab is current.
    if (tab == PageStatisticalTools) {
        main->SumStatList()->selectRow(ListRowOfProcedure(choice));
        QCOMPARE(Shared().CurrentProcedure, choice);
    }
    // The toolbar's Stat Guide needs entries on the Output Viewer.
    AddLogEntries(logTitles);
    main->TabView()->setCurrentIndex(tab);
    if (tab == PageDecisionTools) {
        main->ToolProc()->setCurrentIndex(choice);
        QCOMPARE(Shared().CurrentDecisionTool, choice);
    }
    QTableWidget *logList = main->LogList();
    // Earlier selection is cleared so only the rows given in the row are selected.
    logList->clearSelection();
    for (int row : selectedRows)
        logList->selectionModel()->select(logList->model()->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);

    StatGuideWindow *guide = StatGuideCommand();
    QVERIFY(guide);
    QVERIFY(guide->isVisible());
    // With no page the index still reads 0, so the backdrop, not the index, tells that nothing is
    // shown.
    QCOMPARE(guide->SBIndex, page < 0 ? 0 : page);
    QCOMPARE(guide->PageCanvas()->Backdrop(), page < 0 ? nullptr : StatGuidePicture(page));
    QCOMPARE(PageShown(guide), page);
    QCOMPARE(guide->BackButton()->isEnabled(), back);
    QCOMPARE(guide->ForwardButton()->isEnabled(), forward);
    QCOMPARE(guide->ScrollBar()->value(), 0);
    // A freshly opened page sits 4 pixels up at bar value 0, so the marker shows at row 16.
    QCOMPARE(guide->YScroll, -4);
    QCOMPARE(guide->PagePopup()->currentText(), listed);
    if (page >= 0)
        QCOMPARE(MarkerRowShown(guide), MarkerRow - 4);

    // Without a page, forward shows page 1.
    if (page < 0) {
        // From the index 0 left by no page, Forward gives page 1.
        QTest::mouseClick(guide->ForwardButton(), Qt::LeftButton);
        QCOMPARE(guide->SBIndex, 1);
        QCOMPARE(PageShown(guide), 1);
    }
}

void StatGuideWindowTest::the_page_buttons_step_through_the_continuation_pages()
{
    StatGuideWindow *guide = OpenOnProcedure(ProcOlsRegression);
    QVERIFY(guide);
    QCOMPARE(guide->SBIndex, 15);
    // Set to 5 so the next step can show the scroll being reset.
    guide->ScrollBar()->setValue(5);

    QTest::mouseClick(guide->ForwardButton(), Qt::LeftButton);
    QCOMPARE(guide->SBIndex, 16);
    QCOMPARE(guide->PageCanvas()->Backdrop(), SB16Picture());
    // A continuation page is listed under the page it continues.
    QCOMPARE(guide->PagePopup()->currentText(), QStringLiteral("OLS"));
    QCOMPARE(guide->ScrollBar()->value(), 0);
    // A page step leaves YScroll 0, not the -4 of a freshly opened window, so the marker shows at
    // its own row 20.
    QCOMPARE(guide->YScroll, 0);
    QCOMPARE(MarkerRowShown(guide), MarkerRow);
    QTest::mouseClick(guide->ForwardButton(), Qt::LeftButton);
    QCOMPARE(guide->SBIndex, 17);
    QCOMPARE(PageShown(guide), 17);

    QTest::mouseClick(guide->ForwardButton(), Qt::LeftButton);
    QTest::mouseClick(guide->ForwardButton(), Qt::LeftButton);
    QCOMPARE(guide->SBIndex, 19);
    QTest::mouseClick(guide->BackButton(), Qt::LeftButton);
    QCOMPARE(guide->SBIndex, 18);
    QCOMPARE(guide->PageCanvas()->Backdrop(), SB18Picture());
    QCOMPARE(PageShown(guide), 18);
    QCOMPARE(guide->PagePopup()->currentText(), QStringLiteral("Logistic"));
    QTest::mouseClick(guide->ForwardButton(), Qt::LeftButton);
    // Page 19 is a listed page of its own, so the popup moves on from Logistic.
    QCOMPARE(guide->PagePopup()->currentText(), QStringLiteral("z-Distribution"));
}

void StatGuideWindowTest::the_buttons_stop_at_the_first_and_last_page()
{
    StatGuideWindow *guide = OpenOnProcedure(ProcDescriptives);
    QVERIFY(guide);
    // Back from the Descriptives page reaches page 0 and disables itself; a click on the disabled
    // button leaves the page at 0.
    QTest::mouseClick(guide->BackButton(), Qt::LeftButton);
    QCOMPARE(guide->SBIndex, 0);
    QVERIFY(!guide->BackButton()->isEnabled());
    QTest::mouseClick(guide->BackButton(), Qt::LeftButton);
    QCOMPARE(guide->SBIndex, 0);

    // Setting the popup's index shows its page, as picking it would.
    guide->PagePopup()->setCurrentIndex(23);  // Constant Dollars, page 25
    QTest::mouseClick(guide->ForwardButton(), Qt::LeftButton);
    QCOMPARE(guide->SBIndex, 26);
    QVERIFY(!guide->ForwardButton()->isEnabled());
    QVERIFY(guide->BackButton()->isEnabled());
    QTest::mouseClick(guide->ForwardButton(), Qt::LeftButton);
    QCOMPARE(guide->SBIndex, 26);
    QCOMPARE(PageShown(guide), 26);
}

void StatGuideWindowTest::a_popup_pick_shows_its_page_at_the_top()
{
    StatGuideWindow *guide = OpenOnProcedure(ProcFrequencies);
    QVERIFY(guide);
    // Each pick starts from bar value 12 to show that a pick resets the scroll to value 0 and
    // YScroll 0.
    const struct
    {
        const char *item;
        int page;
        const QPixmap *picture;
    } picks[] = {{"Logistic", 17, SB17Picture()},
                 {"z-Distribution", 19, SB19Picture()},
                 {"F-Distribution", 21, SB22Picture()},
                 {"Chi-Square Distribution", 22, SB21Picture()},
                 {"Price Elasticity", 26, DM4Picture()}};
    for (const auto &pick : picks) {
        guide->ScrollBar()->setValue(12);
        guide->PagePopup()->setCurrentIndex(guide->PagePopup()->findText(QString::fromLatin1(pick.item)));
        QCOMPARE(guide->SBIndex, pick.page);
        QCOMPARE(guide->PageCanvas()->Backdrop(), pick.picture);
        QCOMPARE(PageShown(guide), pick.page);
        QCOMPARE(guide->ScrollBar()->value(), 0);
        QCOMPARE(guide->YScroll, 0);
    }
    // The last pick, page 26, is the last page, so Forward is off.
    QVERIFY(!guide->ForwardButton()->isEnabled());

    // Picking the item already selected changes nothing.
    QTest::mouseClick(guide->BackButton(), Qt::LeftButton);
    QCOMPARE(guide->PagePopup()->currentText(), QStringLiteral("Constant Dollars"));
    guide->ScrollBar()->setValue(3);
    // Index 23 is already current, so QComboBox signals no change: the page stays 25 and the bar
    // keeps value 3.
    guide->PagePopup()->setCurrentIndex(23);
    QCOMPARE(guide->SBIndex, 25);
    QCOMPARE(guide->ScrollBar()->value(), 3);
}

void StatGuideWindowTest::the_bar_the_wheel_and_the_arrow_keys_scroll_the_page()
{
    StatGuideWindow *guide = OpenOnProcedure(ProcFrequencies);
    QVERIFY(guide);
    QScrollBar *bar = guide->ScrollBar();
    StatGuideCanvas *canvas = guide->PageCanvas();

    bar->setValue(1);
    // Each bar step is 8 pixels, but value 0 gives -4 rather than 0: value 1 is -8 and 70 is -560.
    QCOMPARE(guide->YScroll, -8);
    QCOMPARE(MarkerRowShown(guide), MarkerRow - 8);
    bar->setValue(70);
    QCOMPARE(guide->YScroll, -560);
    bar->setValue(0);
    QCOMPARE(guide->YScroll, -4);

    // Arrow keys reach the canvas once it has the focus; up at the top moves
    // nothing.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::keyClick(canvas, Qt::Key_Up);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(guide->YScroll, -4);
    QTest::keyClick(canvas, Qt::Key_Down);
    QCOMPARE(bar->value(), 1);
    QCOMPARE(guide->YScroll, -8);
    QTest::keyClick(canvas, Qt::Key_Up);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(guide->YScroll, -4);
    bar->setValue(70);
    // Down at the bar's maximum leaves it at 70.
    QTest::keyClick(canvas, Qt::Key_Down);
    QCOMPARE(bar->value(), 70);

    // Sends a vertical wheel turn of the given angle at (100, 100) and returns whether the canvas
    // accepted it.
    auto turn = [canvas](int angle) {
        const QPointF at(100, 100);
        QWheelEvent wheel(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &wheel);
        return wheel.isAccepted();
    };
    // One notch towards the user scrolls down 3 pixels; the bar follows
    // without moving the page to its step.
    bar->setValue(0);
    // The first turn is expected to come back not accepted.
    QVERIFY(!turn(-120));
    // From -4 one notch down (-120) gives -7, 3 pixels a notch, and the bar stays at 0.
    QCOMPARE(guide->YScroll, -7);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(MarkerRowShown(guide), MarkerRow - 7);
    turn(360);
    // Three notches up would reach +2; the page stops at -4, its top.
    QCOMPARE(guide->YScroll, -4);
    turn(-120 * 1000);
    // A thousand notches stop at -550, short of the bar's -560. The bar shows 68, since 550 / 8 is
    // 68.75.
    QCOMPARE(guide->YScroll, -550);
    QCOMPARE(bar->value(), 68);
    turn(-120);
    QCOMPARE(guide->YScroll, -550);
}

void StatGuideWindowTest::stat_guide_again_shows_the_open_window_unchanged()
{
    StatGuideWindow *guide = OpenOnProcedure(ProcOlsRegression);
    QVERIFY(guide);
    QTest::mouseClick(guide->ForwardButton(), Qt::LeftButton);
    guide->ScrollBar()->setValue(4);
    // Whatever the main window shows now.
    Main()->TabView()->setCurrentIndex(PageDecisionTools);
    guide->hide();

    // The command returns the same hidden window and shows it again, keeping page 16 and bar value
    // 4, which is YScroll -32 (4 × 8).
    QCOMPARE(StatGuideCommand(), guide);
    QVERIFY(guide->isVisible());
    QCOMPARE(guide->SBIndex, 16);
    QCOMPARE(guide->ScrollBar()->value(), 4);
    QCOMPARE(guide->YScroll, -32);
}

void StatGuideWindowTest::close_ends_the_window_and_stat_guide_starts_afresh()
{
    StatGuideWindow *guide = OpenOnProcedure(ProcOlsRegression);
    QVERIFY(guide);
    QTest::mouseClick(guide->ForwardButton(), Qt::LeftButton);
    QPointer<StatGuideWindow> first = guide;
    QTest::mouseClick(guide->CloseButton(), Qt::LeftButton);
    QVERIFY(!OpenGuide());
    // QTRY_VERIFY lets the event loop run until the closed window is deleted.
    QTRY_VERIFY(first.isNull());

    guide = StatGuideCommand();
    QVERIFY(guide);
    // The new window starts afresh on the main window's current choice, OLS page 15, at the
    // opening offset -4.
    QCOMPARE(guide->SBIndex, 15);
    QCOMPARE(guide->YScroll, -4);
    QCOMPARE(guide->ScrollBar()->value(), 0);

    // Return presses Close wherever the focus is in the window.
    first = guide;
    QApplication::setActiveWindow(guide);
    QVERIFY(QTest::qWaitForWindowActive(guide));
    guide->ScrollBar()->setFocus();
    // Return is sent to the scroll bar, not a button, and still closes the window.
    QTest::keyClick(guide->ScrollBar(), Qt::Key_Return);
    QVERIFY(!OpenGuide());
    QTRY_VERIFY(first.isNull());
}

void StatGuideWindowTest::print_draws_the_top_of_the_page_at_half_size()
{
    // ANOVA's page is 13, the page drawn below. Bar value 30 shows that printing uses the page's
    // top, not the scrolled view.
    StatGuideWindow *guide = OpenOnProcedure(ProcAnova);
    QVERIFY(guide);
    guide->ScrollBar()->setValue(30);
    const QRect canvasBefore = guide->PageCanvas()->geometry();
    QTest::mouseClick(guide->PrintButton(), Qt::LeftButton);
    QCOMPARE(printer.asked, 1);
    QFile pdf(printer.path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // The picture on the page is the canvas-wide top of the page.
    QVERIFY(bytes.contains("/Width 668"));
    QVERIFY(bytes.contains("/Height 900"));
    QCOMPARE(guide->PageCanvas()->geometry(), canvasBefore);
    QCOMPARE(guide->size(), QSize(686, 419));
    QCOMPARE(guide->ScrollBar()->value(), 30);

    // Drawn on a 72-per-inch sheet: the top 900 rows at half size at
    // (50, 50), an odd canvas width cut to whole points.
    for (const auto &[width, drawnWidth] : {std::pair{668, 334}, std::pair{667, 333}}) {
        QImage sheet(600, 600, QImage::Format_RGB32);
        sheet.setDotsPerMeterX(2835);
        sheet.setDotsPerMeterY(2835);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        DrawStatGuidePrint(painter, *StatGuidePicture(13), width);
        painter.end();
        const QRect drawn(50, 50, drawnWidth, 450);
        // Every third pixel is checked: no blue anywhere, and white everywhere outside the drawn
        // rectangle.
        for (int y = 0; y < sheet.height(); y += 3) {
            for (int x = 0; x < sheet.width(); x += 3) {
                const QColor colour = sheet.pixelColor(x, y);
                QVERIFY2(colour != BelowPrintArea, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                if (!drawn.contains(x, y))
                    QVERIFY2(colour == Qt::white, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
        QCOMPARE(sheet.pixelColor(50, 50 + 100), PageColour(13));
        // The bottom-right pixel of the rectangle is page colour, so the drawing fills it to its
        // last row and column.
        QCOMPARE(sheet.pixelColor(50 + drawnWidth - 1, 50 + 449), PageColour(13));
    }
}

void StatGuideWindowTest::a_cancelled_print_prints_nothing()
{
    StatGuideWindow *guide = OpenOnProcedure(ProcAnova);
    QVERIFY(guide);
    printer.confirm = false;
    QTest::mouseClick(guide->PrintButton(), Qt::LeftButton);
    // The dialog was shown once, but cancelling it left no file.
    QCOMPARE(printer.asked, 1);
    QVERIFY(!QFile::exists(printer.path));
}

void StatGuideWindowTest::a_missing_page_file_shows_nothing_and_prints_nothing()
{
    QTemporaryDir partial;
    // Page 8 is left out; the Chi-Square log entry below opens on it.
    WritePages(partial.path(), 8);
    SetResourcesFolderOverride(partial.path());
    ForgetLoadedPictures();

    MainWindow *main = Main();
    AddLogEntries({QStringLiteral("Chi-Square")});
    main->TabView()->setCurrentIndex(PageOutputViewer);
    main->LogList()->selectRow(0);
    StatGuideWindow *guide = StatGuideCommand();
    QVERIFY(guide);
    QCOMPARE(guide->SBIndex, 8);
    // The window still opens on page 8 with both buttons on, but with no backdrop, so neither a
    // page colour nor a marker shows.
    QCOMPARE(guide->PageCanvas()->Backdrop(), nullptr);
    QCOMPARE(PageShown(guide), -1);
    QCOMPARE(MarkerRowShown(guide), -1);
    QVERIFY(guide->BackButton()->isEnabled());
    QVERIFY(guide->ForwardButton()->isEnabled());

    QTest::mouseClick(guide->PrintButton(), Qt::LeftButton);
    // With no picture, Print does not even show the dialog.
    QCOMPARE(printer.asked, 0);
    QVERIFY(!QFile::exists(printer.path));

    // The neighbouring pages are there, and the missing one is looked for
    // again when it is shown next.
    QTest::mouseClick(guide->ForwardButton(), Qt::LeftButton);
    QCOMPARE(PageShown(guide), 9);
    // All pages are written again; going Back shows page 8, so a missing picture is looked up anew
    // each time it is shown.
    WritePages(partial.path());
    QTest::mouseClick(guide->BackButton(), Qt::LeftButton);
    QCOMPARE(PageShown(guide), 8);
}

// The pages the build draws from their written sources, read from the
// program's own Resources folder: each the canvas's width and the bar's
// whole range high, with writing on it, and no two alike.
void StatGuideWindowTest::the_build_draws_every_page_at_the_canvas_size()
{
    // An empty override returns ResourcesFolder to the program's own folder with the built pages.
    SetResourcesFolderOverride(QString());
    const QDir resources(ResourcesFolder());
    QSet<QByteArray> drawn;
    for (int page = 0; page < StatGuidePageCount; ++page) {
        const QString file = resources.filePath(StatGuidePictureFile(page));
        const QImage image(file);
        QVERIFY2(!image.isNull(), qPrintable(file));
        QCOMPARE(image.size(), QSize(668, 935));
        // Dark writing below the title band, and the band itself.
        int darkRows = 0;
        // Counts rows from 70 to 899 with at least one pixel of lightness below 100; more than 100
        // such rows must be found.
        for (int y = 70; y < 900; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y).lightness() < 100) {
                    ++darkRows;
                    break;
                }
            }
        }
        QVERIFY2(darkRows > 100, qPrintable(file));
        // The top-left pixel must be dark, the title band.
        QVERIFY(image.pixelColor(5, 5).lightness() < 128);
        const QByteArray bits(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes()));
        // The raw pixel bytes are collected in a set, so the count below falls short if any two
        // pages are identical.
        drawn.insert(bits);
    }
    QCOMPARE(drawn.size(), StatGuidePageCount);
}

VELTRONA_GUI_TEST_MAIN(StatGuideWindowTest)
#include "StatGuideWindowTest.moc"

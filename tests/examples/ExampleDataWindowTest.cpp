// Example Data in the opened main window, as a user meets it.

#include "app/Startup.h"
#include "base/Prompts.h"
#include "base/SharedState.h"
#include "grid/GridState.h"
#include "output/OutputState.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "ui/main_window/MainToolbar.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/MainWindowHooks.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

#include "GuiTestMain.h"

using namespace veltrona;

// Drives the real main window with mouse, key and menu events. It checks that both ways of loading
// example data replace the grid and enable the run button without writing any output log.
class ExampleDataWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Window hooks are reset before they are installed, so each test starts from the same set. The
    // quiet prompts go in before the window exists. Waiting for activation lets the clicks and
    // keyboard focus reach the window.
    void init()
    {
        PrepareShell();
        ResetWindowHooks();
        InstallWindowHooks();
        SetUserPrompts(&quiet);
        window = MainWindowInstance();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    void cleanup()
    {
        // The save question is marked answered before deletion, and the prompts are unset only
        // after deletion, while the window can still reach them.
        window->SaveQuestionAnswered = true;
        delete window;
        ResetWindowHooks();
        SetUserPrompts(nullptr);
    }

    // Typed data comes first: clicking cell (1,1) opens a line editor, and 7 plus Return commits
    // it. The Example button must then overwrite it with the income set, from 45000 in row 1 to
    // 63000 in row 35.
    void the_toolbar_button_loads_the_income_set_over_typed_data()
    {
        window->SumStatList()->selectRow(ListRowOfProcedure(ProcDescriptives));
        QTableView *grid = window->SumGrid();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("7"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(SumGridCells().Text(1, 1), QStringLiteral("7"));

        auto *button = qobject_cast<QToolButton *>(window->Toolbar()->widgetForAction(window->Toolbar()->ExampleButton));
        QTest::mouseClick(button, Qt::LeftButton);

        QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("Income"));
        QCOMPARE(grid->model()->index(1, 1).data().toString(), QStringLiteral("45000"));
        QCOMPARE(grid->model()->index(35, 1).data().toString(), QStringLiteral("63000"));
        QCOMPARE(window->StatusLine()->text(), QStringLiteral("Click Calculate to analyze the example data."));
        QVERIFY(window->Toolbar()->RunButton->isEnabled());
        QCOMPARE(LogState().OutputLogCount, 0);
    }

    void the_data_menu_loads_the_weighted_mean_set()
    {
        window->SumStatList()->selectRow(ListRowOfProcedure(ProcWeightedMean));
        QAction *item = window->MenuItem(QStringLiteral("HelpExample"));
        QVERIFY(item);
        // Forced on, so the test does not depend on when the menu itself would enable the item.
        item->setEnabled(true);
        item->trigger();

        QTableView *grid = window->SumGrid();
        QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("Mean"));
        QCOMPARE(grid->model()->index(1, 1).data().toString(), QStringLiteral("49000"));
        QCOMPARE(grid->model()->index(8, 2).data().toString(), QStringLiteral("1300"));
        QCOMPARE(window->StatusLine()->text(), QStringLiteral("Click Calculate to analyze the example data."));
        QVERIFY(window->Toolbar()->RunButton->isEnabled());
        QCOMPARE(LogState().OutputLogCount, 0);
    }

private:
    // Answers No to every yes/no/cancel question and drops messages and beeps, so no modal dialog
    // halts the test.
    class Quiet : public Prompts
    {
    public:
        Answer AskYesNoCancel(const QString &, QWidget *) override { return No; }
        void Message(const QString &, QWidget *) override {}
        void Beep() override {}
    } quiet;
    // QPointer turns null if the window is destroyed elsewhere, and deleting a null pointer in
    // cleanup does nothing.
    QPointer<MainWindow> window;
};

VELTRONA_GUI_TEST_MAIN(ExampleDataWindowTest)
#include "ExampleDataWindowTest.moc"

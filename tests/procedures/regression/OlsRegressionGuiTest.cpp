// The regressions as a user runs them: cases typed into the opened main
// window's grid, Calculate on the toolbar, the report in the Output Viewer.

#include "FormWindowDriver.h"
#include "GuiTestMain.h"

#include "app/Startup.h"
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
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

using namespace veltrona;

class OlsRegressionGuiTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void typed_cases_give_the_OLS_entry();
    void typed_cases_give_the_Logistic_entry();

private:
    void Type(int row, int column, const QString &text);
    void CalculateOnTypedCases(int procedure, const QList<QStringList> &cases);
    QPointer<MainWindow> window;
};

void OlsRegressionGuiTest::init()
{
    testing::ShowMainWindow(window);
}

void OlsRegressionGuiTest::cleanup()
{
    testing::CloseMainWindow(window);
}

// Scrolls the cell into view first, because visualRect gives an empty rectangle for a cell off
// screen and the click would miss it. The click must leave a QLineEdit editor in focus; selectAll
// makes the typed text replace what the cell held, and Return commits it.
void OlsRegressionGuiTest::Type(int row, int column, const QString &text)
{
    QTableView *grid = window->SumGrid();
    grid->scrollTo(grid->model()->index(row, column));
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY2(editor, "a click on an entry cell opens its editor");
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

// Chooses the procedure, types the cases (Y, X) and presses Calculate.
void OlsRegressionGuiTest::CalculateOnTypedCases(int procedure, const QList<QStringList> &cases)
{
    // Selecting the procedure's row in the list must also set the shared current procedure, which
    // the comparison checks before any data are typed.
    window->SumStatList()->selectRow(ListRowOfProcedure(procedure));
    QCOMPARE(Shared().CurrentProcedure, procedure);
    for (int i = 0; i < cases.size(); ++i) {
        // Case i goes to grid row i + 1, with Y in column 1 and X in column 2, so the cases fill
        // rows from 1 down.
        Type(i + 1, 1, cases[i][0]);
        Type(i + 1, 2, cases[i][1]);
    }
    QVERIFY(window->Toolbar()->RunButton->isEnabled());
    window->SaveQuestionAnswered = true;

    // The toolbar holds a QAction, so widgetForAction gives the tool button that shows it, and the
    // click goes through that button as a user's would.
    QTest::mouseClick(qobject_cast<QToolButton *>(window->Toolbar()->widgetForAction(window->Toolbar()->RunButton)),
                      Qt::LeftButton);

    // A run that reports adds exactly one log entry, selects it, shows the ready status and
    // enables Save.
    QCOMPARE(LogState().OutputLogCount, 1);
    QVERIFY(window->LogList()->item(0, 0)->isSelected());
    QCOMPARE(window->StatusLine()->text(), QStringLiteral("Ready- Results are available in the Output Viewer."));
    QVERIFY(window->Toolbar()->SaveButton->isEnabled());
    // Nothing is written beside the data.
    QCOMPARE(SumGridCells().Text(1, 3), QString());
}

void OlsRegressionGuiTest::typed_cases_give_the_OLS_entry()
{
    // Worked figures: X 1..4 has mean 2.5 and Y 3,1,2,5 mean 2.75; Sxy = 3.5 and Sxx = 5 give
    // slope 0.7, and 2.75 - 0.7 * 2.5 gives the constant 1.0.
    CalculateOnTypedCases(ProcOlsRegression, {{"3", "1"}, {"1", "2"}, {"2", "3"}, {"5", "4"}});
    QCOMPARE(window->LogList()->item(0, 0)->text(), QStringLiteral("OLS"));
    const QString report = window->Output()->toPlainText();
    QVERIFY(report.startsWith(QStringLiteral("Simple OLS Regression \n")));
    QVERIFY(report.contains(QStringLiteral("\nVar Y =      1.000 +      0.700(X1)\n")));
    // An OLS run leaves LogisticMode off.
    QVERIFY(!Shared().LogisticMode);
}

void OlsRegressionGuiTest::typed_cases_give_the_Logistic_entry()
{
    // Eight cases with both outcomes, not separated by X.
    CalculateOnTypedCases(ProcLogisticRegression, {{"0", "1"}, {"0", "2"}, {"1", "3"}, {"0", "4"},
                                                   {"1", "5"}, {"0", "6"}, {"1", "7"}, {"1", "8"}});
    QCOMPARE(window->LogList()->item(0, 0)->text(), QStringLiteral("Logistic"));
    const QString report = window->Output()->toPlainText();
    QVERIFY(report.startsWith(QStringLiteral("Logistic Regression \n")));
    QVERIFY(report.contains(QStringLiteral("Classification Table (.50 cutpoint)")));
    // A logistic run leaves LogisticMode set, and ProcError stays off for these unseparated
    // outcomes.
    QVERIFY(Shared().LogisticMode);
    QVERIFY(!Shared().ProcError);
}

VELTRONA_GUI_TEST_MAIN(OlsRegressionGuiTest)
#include "OlsRegressionGuiTest.moc"

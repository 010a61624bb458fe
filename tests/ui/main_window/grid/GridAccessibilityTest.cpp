/*
 * Checks what screen readers get from three widgets: the page tab bar after
 * MakePageTabsAccessible, the data-entry QTableView after AttachSumGrid, and a decision
 * QTableWidget after AttachDecisionGrid. init resets the program and installs a fake setup view
 * before each test, and cleanup undoes both. AskAround probes child and cell indexes in and out of
 * range, so a table that has shrunk must answer null for the cells it no longer has.
 */
#include "FakeSetupView.h"
#include "GuiTestMain.h"

#include "app/ProgramState.h"
#include "decision_tools/DecisionGrid.h"
#include "grid/GridAccessibility.h"
#include "procedures/catalogue/CatalogueState.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "procedures/catalogue/ProcedureSetup.h"
#include "ui/main_window/grid/SumGrid.h"
#include "ui/main_window/grid/SumGridModel.h"

#include <QAccessible>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace veltrona;
using veltrona::testing::FakeSetupView;

class GridAccessibilityTest : public QObject
{
    Q_OBJECT

private:
    // Takes the procedure set-up output that SumStatListChange produces. It is installed in init
    // and removed in cleanup.
    FakeSetupView setupView;

    // Asks the table for the children a screen reader might: the first, the
    // last, and indexes that are stale or never were.
    static void AskAround(QAccessibleInterface *table)
    {
        // The count is read once, so each probe below is judged against the table as it stands
        // now.
        const int count = table->childCount();
        QAccessibleTableInterface *cells = table->tableInterface();
        QVERIFY(cells);
        // -1 and count lie just outside the range, count + 13 and 1000000 far outside. If the
        // table is empty, count - 1 is -1 and must also give null.
        for (const int index : {-1, 0, 1, count - 1, count, count + 13, 1000000})
            QCOMPARE(table->child(index) != nullptr, index >= 0 && index < count);
        // One past the last row, one past the last column, and row -1 must all give no cell.
        QVERIFY(!cells->cellAt(cells->rowCount(), 0));
        QVERIFY(!cells->cellAt(0, cells->columnCount()));
        QVERIFY(!cells->cellAt(-1, 0));
    }

private slots:
    void init()
    {
        // Any warning of the accessibility classes fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // The reset comes before the fake view is installed, so the view is installed into a fresh
        // program.
        Program().Reset();
        SetProcedureSetupView(&setupView);
        // Each test starts from DefaultRowLimit, whatever an earlier test set.
        Shared().RowLimit = DefaultRowLimit;
    }

    void cleanup()
    {
        SetProcedureSetupView(nullptr);
        Program().Reset();
    }

    void the_page_tabs_say_which_page_is_selected()
    {
        QTabWidget tabs;
        for (const char *caption : {"Statistical Tools", "Decision Tools", "Output Viewer"})
            tabs.addTab(new QLabel, QString::fromLatin1(caption));
        MakePageTabsAccessible(tabs.tabBar());
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));

        // The interface is asked of the tab bar itself, the widget MakePageTabsAccessible was
        // given, not of the tab widget.
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(tabs.tabBar());
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::PageTabList);
        QCOMPARE(list->childCount(), 3);
        QVERIFY(!list->child(3));
        QVERIFY(!list->child(-1));
        // Returns the indexes of the selected tabs, or {-1} as soon as any tab is not selectable
        // or lacks the PageTab role. One comparison therefore checks both selection and roles.
        const auto selectedTabs = [list] {
            QList<int> selected;
            for (int i = 0; i < list->childCount(); ++i) {
                QAccessibleInterface *tab = list->child(i);
                if (tab->state().selected)
                    selected << i;
                if (!tab->state().selectable || tab->role() != QAccessible::PageTab)
                    return QList<int>{-1};
            }
            return selected;
        };
        QCOMPARE(list->child(2)->text(QAccessible::Name), QStringLiteral("Output Viewer"));
        QCOMPARE(list->indexOfChild(list->child(1)), 1);
        QCOMPARE(selectedTabs(), QList<int>{0});

        // A real mouse click at the centre of the third tab's rectangle changes the page the
        // ordinary way, before the screen reader's route is tried.
        QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(2).center());
        QCOMPARE(tabs.currentIndex(), 2);
        QCOMPARE(selectedTabs(), QList<int>{2});

        // A screen reader's press selects the page.
        list->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(tabs.currentIndex(), 1);
        QCOMPARE(selectedTabs(), QList<int>{1});
    }

    void the_data_entry_grid_answers_only_for_the_cells_it_has()
    {
        QTableView view;
        SumGridController *controller = AttachSumGrid(&view, SumGridCells());
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(SumStatListChange(ListRowOfProcedure(ProcDescriptives)));
        const QString range = QStringLiteral("543209876654320.2000");
        SumGridCells().SetText(10, 4, range);

        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&view);
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        // The grid has 12 columns, so each row adds 12 children. Z-Score's 17 rows give 204
        // further down.
        QCOMPARE(table->childCount(), controller->Model()->rowCount() * 12);
        AskAround(table);
        // A cell reads out its whole text, however narrow its column.
        view.setColumnWidth(4, 40);
        QAccessibleInterface *cell = table->tableInterface()->cellAt(10, 4);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), range);
        QCOMPARE(cell->tableCellInterface()->rowIndex(), 10);
        // A child's index is row times 12 plus column: 10 * 12 + 4 = 124.
        QCOMPARE(table->indexOfChild(cell), 10 * 12 + 4);
        QCOMPARE(table->child(10 * 12 + 4), cell);

        // The form of Z-Score has 17 rows: what lay below is gone.
        const int before = table->childCount();
        QVERIFY(SumStatListChange(ListRowOfProcedure(ProcZScore)));
        QCOMPARE(table->childCount(), 17 * 12);
        QVERIFY(!table->child(before - 1));
        AskAround(table);
    }

    void the_decision_table_grid_answers_only_for_the_cells_it_has()
    {
        // 6 rows by 5 columns give 30 children.
        QTableWidget grid(6, 5);
        AttachDecisionGrid(&grid);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.setItem(0, 0, new QTableWidgetItem(QStringLiteral("States of Nature")));
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&grid);
        QVERIFY(table);
        QCOMPARE(table->childCount(), 30);
        QCOMPARE(table->child(0)->text(QAccessible::Name), QStringLiteral("States of Nature"));
        AskAround(table);

        // Create Table with fewer states and alternatives.
        grid.setCurrentCell(5, 4);
        grid.setRowCount(0);
        grid.setColumnCount(3);
        grid.setRowCount(2);
        // The editor opens on (1, 2), the last cell that remains, while the interface is still in
        // use.
        OpenDecisionCellEditor(&grid, 1, 2);
        QCOMPARE(table->childCount(), 6);
        // Index 29 was the last child of the old 30.
        QVERIFY(!table->child(29));
        AskAround(table);
    }
};

VELTRONA_GUI_TEST_MAIN(GridAccessibilityTest)
#include "GridAccessibilityTest.moc"

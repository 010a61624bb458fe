// Drives the opened main window's data-entry grid from the keyboard as a
// user does: choose a procedure in the list, click a cell, then Escape, Tab,
// Shift+Tab and the arrow keys, with a cell open or not. Wherever the keys
// lead, the current cell is one the user can type into and the grid shows it.
// Return, Enter, Tab and Shift+Tab keep what was typed, also where they have
// no cell to go to; so does a command that reads the grid while a cell is
// still open, and text dropped on the grid ends that edit before it replaces
// the cells.

#include "FormWindowDriver.h"
#include "GuiTestMain.h"

#include "app/Startup.h"
#include "base/SharedState.h"
#include "base/ToolbarPositions.h"
#include "examples/ExampleLoader.h"
#include "grid/GridState.h"
#include "grid/SavedGrids.h"
#include "procedures/catalogue/EntryRules.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "ui/main_window/MainToolbar.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/MainWindowHooks.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>

using namespace veltrona;

namespace {

using Cell = QPair<int, int>;

// A key press, what it types when it is text, and the current cell expected after it.
struct Step
{
    int key;
    Cell to;
    QString text = {};
};

constexpr int Esc = Qt::Key_Escape;
constexpr int Return = Qt::Key_Return;
constexpr int Enter = Qt::Key_Enter;
constexpr int Tab = Qt::Key_Tab;
constexpr int Back = Qt::Key_Backtab;
constexpr int Left = Qt::Key_Left;
constexpr int Right = Qt::Key_Right;
constexpr int Down = Qt::Key_Down;
constexpr int Up = Qt::Key_Up;
constexpr int Type = 0;  // types the step's text into the open cell

// Where a command leaves what it made of the grid.
enum class Product { Report, Clipboard, Grid };

// In place of a toolbar item: the row's text dropped on the grid.
constexpr int DropOnGrid = -1;

}  // namespace

class GridKeyboardTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void keys_keep_the_current_cell_on_a_shown_entry_cell_data();
    void keys_keep_the_current_cell_on_a_shown_entry_cell();
    void tab_brings_back_a_cell_scrolled_out_of_sight();
    void ctrl_tab_leaves_the_grid_alone();
    void the_keys_commit_where_there_is_no_cell_to_go_to_data();
    void the_keys_commit_where_there_is_no_cell_to_go_to();
    void a_command_commits_the_cell_still_being_typed_into_data();
    void a_command_commits_the_cell_still_being_typed_into();

private:
    QTableView *Grid() const { return window->SumGrid(); }
    void Choose(int procedure);
    void ClickCell(Cell cell);
    void Press(int key, const QString &text);
    // The cell whose editor has the keyboard, or (-1, -1).
    Cell Editing() const;
    // Whether the grid shows a cell editor anywhere.
    bool ShowsEditor() const;
    Cell Current() const;
    bool Shown(Cell cell) const;
    bool IsEntryCell(Cell cell) const;

    QPointer<MainWindow> window;
};

void GridKeyboardTest::init()
{
    testing::ShowMainWindow(window);
}

void GridKeyboardTest::cleanup()
{
    testing::CloseMainWindow(window);
}

void GridKeyboardTest::Choose(int procedure)
{
    // The user scrolls the list to the procedure's row first.
    window->SumStatList()->scrollToItem(window->SumStatList()->item(ListRowOfProcedure(procedure), 0));
    testing::ChooseProcedure(*window, procedure);
    QCOMPARE(Shared().CurrentProcedure, procedure);
}

void GridKeyboardTest::ClickCell(Cell cell)
{
    // The user scrolls the cell into sight first.
    const QModelIndex index = Grid()->model()->index(cell.first, cell.second);
    Grid()->scrollTo(index);
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, Grid()->visualRect(index).center());
    QCOMPARE(Current(), cell);
}

void GridKeyboardTest::Press(int key, const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus == Grid() || Grid()->isAncestorOf(focus));
    if (key == Type)
        QTest::keyClicks(focus, text);
    else
        QTest::keyClick(focus, Qt::Key(key), key == Back ? Qt::ShiftModifier : Qt::NoModifier);
}

Cell GridKeyboardTest::Editing() const
{
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (!editor || editor->parentWidget() != Grid()->viewport() || !editor->isVisible())
        return {-1, -1};
    const QModelIndex at = Grid()->indexAt(editor->geometry().center());
    return {at.row(), at.column()};
}

bool GridKeyboardTest::ShowsEditor() const
{
    const QList<QLineEdit *> editors = Grid()->viewport()->findChildren<QLineEdit *>();
    return std::any_of(editors.begin(), editors.end(), [](const QLineEdit *editor) { return editor->isVisible(); });
}

Cell GridKeyboardTest::Current() const
{
    const QModelIndex current = Grid()->currentIndex();
    return {current.row(), current.column()};
}

bool GridKeyboardTest::Shown(Cell cell) const
{
    // Its whole height and its left edge, where its text starts: the widest
    // form layouts run a little past the grid's right edge at the window's
    // first size.
    const QRect rect = Grid()->visualRect(Grid()->model()->index(cell.first, cell.second));
    const QRect grid = Grid()->viewport()->rect();
    return !rect.isEmpty() && grid.contains(rect.topLeft()) && grid.contains(rect.bottomLeft());
}

bool GridKeyboardTest::IsEntryCell(Cell cell) const
{
    return !IsLockedCell(SumGridCells(), Shared().CurrentProcedure, cell.second, cell.first);
}

void GridKeyboardTest::keys_keep_the_current_cell_on_a_shown_entry_cell_data()
{
    QTest::addColumn<int>("procedure");
    QTest::addColumn<Cell>("click");
    QTest::addColumn<QList<Step>>("steps");

    // Two Sample T-Test: entry cells rows 2 to 5, columns 1 and 2, labels
    // in column 0.
    QTest::newRow("form: Escape, then Tab and Shift+Tab to either end")
        << int(ProcTTest2) << Cell{2, 1}
        << QList<Step>{{Esc, {2, 1}}, {Tab, {2, 2}}, {Tab, {3, 1}}, {Esc, {3, 1}}, {Back, {2, 2}},
                       {Back, {2, 1}}, {Esc, {2, 1}}, {Back, {2, 1}}, {Type, {2, 1}, "10"},
                       {Tab, {2, 2}}, {Type, {2, 2}, "20"}};
    QTest::newRow("form: Tab past the last entry cell, open and not")
        << int(ProcTTest2) << Cell{5, 1}
        << QList<Step>{{Tab, {5, 2}}, {Tab, {5, 2}}, {Esc, {5, 2}}, {Tab, {5, 2}}, {Back, {5, 1}}};
    QTest::newRow("form: from a label on to its row's first entry cell")
        << int(ProcTTest2) << Cell{3, 0} << QList<Step>{{Tab, {3, 1}}, {Tab, {3, 2}}};
    QTest::newRow("form: from a label back to the row above")
        << int(ProcTTest2) << Cell{3, 0} << QList<Step>{{Back, {2, 2}}};
    QTest::newRow("form: from the heading row back to the first entry cell")
        << int(ProcTTest2) << Cell{0, 3} << QList<Step>{{Back, {2, 1}}, {Esc, {2, 1}}, {Back, {2, 1}}};
    QTest::newRow("form: from below the entry cells back to the last")
        << int(ProcTTest2) << Cell{6, 0} << QList<Step>{{Tab, {5, 2}}};
    QTest::newRow("form: the arrow keys after Escape stay among the entry cells")
        << int(ProcTTest2) << Cell{2, 1}
        << QList<Step>{{Esc, {2, 1}}, {Right, {2, 2}}, {Esc, {2, 2}}, {Right, {2, 2}}, {Down, {3, 2}},
                       {Esc, {3, 2}}, {Left, {3, 1}}, {Esc, {3, 1}}, {Left, {3, 1}}, {Up, {2, 1}},
                       {Esc, {2, 1}}, {Up, {2, 1}}};
    QTest::newRow("form: the arrow keys from a label leave it where it is")
        << int(ProcTTest2) << Cell{4, 0} << QList<Step>{{Right, {4, 0}}, {Down, {4, 0}}, {Tab, {4, 1}}};
    // Chi-Square Independence: the widest form, entry columns 1 to 7.
    QTest::newRow("form: the widest block, row end to the next row")
        << int(ProcChiSquareIndependence) << Cell{2, 7}
        << QList<Step>{{Esc, {2, 7}}, {Tab, {3, 1}}, {Esc, {3, 1}}, {Back, {2, 7}}};

    // Descriptives: one data column, rows 0 (the variable's name) to the last.
    QTest::newRow("observations: Escape, then Tab and Shift+Tab")
        << int(ProcDescriptives) << Cell{5, 1}
        << QList<Step>{{Type, {5, 1}, "7"}, {Esc, {5, 1}}, {Tab, {6, 1}}, {Esc, {6, 1}}, {Back, {5, 1}},
                       {Back, {4, 1}}};
    QTest::newRow("observations: from a case number")
        << int(ProcDescriptives) << Cell{5, 0} << QList<Step>{{Tab, {5, 1}}, {Tab, {6, 1}}};
    QTest::newRow("observations: from a case number back")
        << int(ProcDescriptives) << Cell{5, 0} << QList<Step>{{Back, {4, 1}}};
    QTest::newRow("observations: from a result cell")
        << int(ProcDescriptives) << Cell{4, 4} << QList<Step>{{Tab, {5, 1}}, {Esc, {5, 1}}, {Right, {5, 1}}};
    QTest::newRow("observations: the last row")
        << int(ProcDescriptives) << Cell{2000, 1}
        << QList<Step>{{Esc, {2000, 1}}, {Tab, {2000, 1}}, {Esc, {2000, 1}}, {Back, {1999, 1}}};
    QTest::newRow("observations: past the last row's entry cell")
        << int(ProcDescriptives) << Cell{2000, 3} << QList<Step>{{Tab, {2000, 1}}};
    QTest::newRow("observations: the variable's name at the top")
        << int(ProcDescriptives) << Cell{0, 1} << QList<Step>{{Esc, {0, 1}}, {Back, {0, 1}}, {Tab, {1, 1}}};
}

void GridKeyboardTest::keys_keep_the_current_cell_on_a_shown_entry_cell()
{
    QFETCH(int, procedure);
    QFETCH(Cell, click);
    QFETCH(QList<Step>, steps);

    Choose(procedure);
    ClickCell(click);
    for (int i = 0; i < steps.size(); ++i) {
        const Step &step = steps[i];
        Press(step.key, step.text);
        const QByteArray where = QByteArray("after step ") + QByteArray::number(i);
        QVERIFY2(Current() == step.to, where.constData());
        QVERIFY2(Shown(Current()), where.constData());
        if (step.key == Tab || step.key == Back) {
            // The cell Tab leads to is open for typing.
            QVERIFY2(IsEntryCell(Current()), where.constData());
            QVERIFY2(Editing() == Current(), where.constData());
        }
        if (step.key == Type)
            QCOMPARE(SumGridCells().Text(step.to.first, step.to.second), step.text);
    }
}

void GridKeyboardTest::tab_brings_back_a_cell_scrolled_out_of_sight()
{
    struct Case
    {
        int procedure;
        Cell click;
        int key;
        Cell to;
    };
    // OLS Regression has entry columns 1 to 11 and a horizontal scroll bar.
    const QList<Case> cases = {
        {ProcDescriptives, {1500, 1}, Tab, {1501, 1}},
        {ProcDescriptives, {1500, 1}, Back, {1499, 1}},
        {ProcOlsRegression, {3, 11}, Tab, {4, 1}},
        {ProcOlsRegression, {4, 1}, Back, {3, 11}},
    };
    for (const Case &c : cases) {
        Choose(c.procedure);
        for (const bool escaped : {false, true}) {
            ClickCell(c.click);
            if (escaped)
                Press(Esc, {});
            // The user scrolls the grid to its top and sideways away from
            // where the key leads.
            Grid()->verticalScrollBar()->setValue(0);
            Grid()->horizontalScrollBar()->setValue(c.to.second == 1 ? Grid()->horizontalScrollBar()->maximum() : 0);
            QVERIFY(!Shown(c.to));
            Press(c.key, {});
            QCOMPARE(Current(), c.to);
            QVERIFY(Shown(c.to));
            QCOMPARE(Editing(), c.to);
        }
    }
}

void GridKeyboardTest::ctrl_tab_leaves_the_grid_alone()
{
    // Ctrl+Tab is no grid key: it goes on to the tab panel, which shows the
    // next page, and the grid stays on its cell.
    Choose(ProcTTest2);
    for (const bool escaped : {false, true}) {
        window->TabView()->setCurrentIndex(PageStatisticalTools);
        ClickCell({3, 2});
        if (escaped)
            Press(Esc, {});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(Current(), Cell(3, 2));
        QCOMPARE(window->TabView()->currentIndex(), int(PageDecisionTools));
    }
}

void GridKeyboardTest::the_keys_commit_where_there_is_no_cell_to_go_to_data()
{
    QTest::addColumn<int>("procedure");
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("example");  // the cell's text in the example data
    QTest::addColumn<QString>("typed");

    // Two Sample T-Test: entry cells rows 2 (the group labels) to 5 (n),
    // columns 1 and 2.
    QTest::newRow("form: Return on a column's last entry row")
        << int(ProcTTest2) << Cell{5, 1} << Return << QStringLiteral("55") << QStringLiteral("7");
    QTest::newRow("form: Tab on the last entry cell")
        << int(ProcTTest2) << Cell{5, 2} << Tab << QStringLiteral("35") << QStringLiteral("40");
    QTest::newRow("form: Shift+Tab on the first entry cell")
        << int(ProcTTest2) << Cell{2, 1} << Back << QStringLiteral("Male") << QStringLiteral("Men");
    // Descriptives: one data column, rows 0 (the variable's name) to 2000.
    QTest::newRow("observations: Enter on the last row")
        << int(ProcDescriptives) << Cell{2000, 1} << Enter << QString() << QStringLiteral("7");
    QTest::newRow("observations: Tab on the last entry cell")
        << int(ProcDescriptives) << Cell{2000, 1} << Tab << QString() << QStringLiteral("8");
    QTest::newRow("observations: Shift+Tab on the variable's name")
        << int(ProcDescriptives) << Cell{0, 1} << Back << QStringLiteral("Income") << QStringLiteral("Height");
    // Correlation: two data columns; Tab would go on to column 2.
    QTest::newRow("observations: Return on the first column's last row")
        << int(ProcCorrelation) << Cell{2000, 1} << Return << QString() << QStringLiteral("9");
}

void GridKeyboardTest::the_keys_commit_where_there_is_no_cell_to_go_to()
{
    QFETCH(int, procedure);
    QFETCH(Cell, cell);
    QFETCH(int, key);
    QFETCH(QString, example);
    QFETCH(QString, typed);

    Choose(procedure);
    WindowHooks().LoadExample = &LoadExample;
    window->Toolbar()->ExampleButton->trigger();
    const auto text = [&cell] { return SumGridCells().Text(cell.first, cell.second); };
    QCOMPARE(text(), example);

    // Escape while typing gives the edit up.
    ClickCell(cell);
    Press(Type, typed);
    QCOMPARE(text(), typed);
    Press(Esc, {});
    QCOMPARE(text(), example);
    QCOMPARE(Current(), cell);

    // The key keeps the text; the Escape after it has nothing to give up.
    ClickCell(cell);
    Press(Type, typed);
    Press(key, {});
    QCOMPARE(Current(), cell);
    QCOMPARE(text(), typed);
    Press(Esc, {});
    QCOMPARE(Current(), cell);
    QVERIFY(Shown(cell));
    QCOMPARE(text(), typed);
    QCOMPARE(Grid()->model()->index(cell.first, cell.second).data().toString(), typed);
}

void GridKeyboardTest::a_command_commits_the_cell_still_being_typed_into_data()
{
    QTest::addColumn<int>("procedure");
    // Typed one after the other, each ended by Return but the last, which
    // is still open when the command comes; a cell the editing is not on
    // is clicked first.
    QTest::addColumn<QList<Cell>>("cells");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("button");  // the toolbar item clicked, or DropOnGrid
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<Product>("product");
    QTest::addColumn<QStringList>("shows");  // patterns the product matches
    // What the last cell holds once the command is done: what was typed,
    // unless the command replaced the cells.
    QTest::addColumn<QString>("kept");

    const QList<Cell> fiveCases{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
    const QStringList fiveValues{"1", "2", "3", "4", "100"};
    QTest::newRow("Calculate, Descriptive Statistics")
        << int(ProcDescriptives) << fiveCases << fiveValues << ToolbarPositions::Run << QString() << Product::Report
        << QStringList{R"(Count\s+5\s)", R"(Sum\s+110\.0000\s)"} << QStringLiteral("100");
    // Two Sample T-Test: group labels, means, standard deviations and sizes
    // in rows 2 to 5 of columns 1 and 2.
    QTest::newRow("Calculate, Two Sample T-Test, the last cell")
        << int(ProcTTest2)
        << QList<Cell>{{2, 1}, {3, 1}, {4, 1}, {5, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}
        << QStringList{"A", "10", "2", "30", "B", "12", "3", "40"} << ToolbarPositions::Run << QString()
        << Product::Report << QStringList{R"(Sample Size \(n\)\s+30\s+40\n)", R"(Equal\s+-?\d+\.\d+\s+68\s)"}
        << QStringLiteral("40");
    QTest::newRow("Copy, Descriptive Statistics")
        << int(ProcDescriptives) << fiveCases << fiveValues << ToolbarPositions::Copy << QString()
        << Product::Clipboard << QStringList{R"(\n1\n2\n3\n4\n100\n$)"} << QStringLiteral("100");
    // Text dropped on the grid replaces its cells, the one still open too.
    QTest::newRow("Text dropped, Descriptive Statistics")
        << int(ProcDescriptives) << fiveCases << fiveValues << DropOnGrid
        << QStringLiteral("Weight\n7\n8\n9\n10\n11\n") << Product::Grid
        << QStringList{R"(^Weight\n7\n8\n9\n10\n11$)"} << QStringLiteral("11");
}

void GridKeyboardTest::a_command_commits_the_cell_still_being_typed_into()
{
    QFETCH(int, procedure);
    QFETCH(QList<Cell>, cells);
    QFETCH(QStringList, texts);
    QFETCH(int, button);
    QFETCH(QString, dropped);
    QFETCH(Product, product);
    QFETCH(QStringList, shows);
    QFETCH(QString, kept);

    Choose(procedure);
    QGuiApplication::clipboard()->clear();
    for (int i = 0; i < cells.size(); ++i) {
        if (Editing() != cells[i])
            ClickCell(cells[i]);
        QCOMPARE(Editing(), cells[i]);
        Press(Type, texts[i]);
        if (i + 1 < cells.size())
            Press(Return, {});
    }
    const Cell last = cells.last();

    if (button == DropOnGrid) {
        // Dropped away from the open cell, as a drag from another program
        // ends over the grid.
        QMimeData data;
        data.setText(dropped);
        const QPoint at = Grid()->visualRect(Grid()->model()->index(1, 2)).center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Grid()->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Grid()->viewport(), &drop);
        QVERIFY(drop.isAccepted());
    } else {
        QAction *action = window->Toolbar()->Item(button);
        QVERIFY(action->isEnabled());
        QTest::mouseClick(window->Toolbar()->widgetForAction(action), Qt::LeftButton);
    }

    QString made;
    switch (product) {
    case Product::Report: made = window->Output()->toPlainText(); break;
    case Product::Clipboard: made = QGuiApplication::clipboard()->text(); break;
    case Product::Grid:
        for (int row = 0; row <= last.first; ++row)
            made += (row > 0 ? QStringLiteral("\n") : QString()) + SumGridCells().Text(row, last.second);
        break;
    }
    for (const QString &pattern : shows)
        QVERIFY2(QRegularExpression(pattern).match(made).hasMatch(), qPrintable(pattern + u'\n' + made));
    // The command ended the edit as Return does: no editor is left to take
    // an Escape, and the keys still reach the grid (Press checks it).
    QVERIFY(!ShowsEditor());
    QCOMPARE(Editing(), Cell(-1, -1));
    Press(Esc, {});
    QCOMPARE(SumGridCells().Text(last.first, last.second), kept);
    QCOMPARE(Grid()->model()->index(last.first, last.second).data().toString(), kept);

    // Leaving the procedure saves its grid with the cell.
    Choose(procedure == ProcDescriptives ? ProcCorrelation : ProcDescriptives);
    QCOMPARE(SavedGridStore().Text(procedure, last.first, last.second), kept);
}

VELTRONA_GUI_TEST_MAIN(GridKeyboardTest)
#include "GridKeyboardTest.moc"

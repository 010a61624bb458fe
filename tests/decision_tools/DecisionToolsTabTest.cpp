// The Decision Tools tab in the opened main window, driven as a user drives
// it: choosing tools, the layouts, Create Table, editing the grid, the
// example and Calculate.
#include "app/Startup.h"
#include "base/Prompts.h"
#include "base/SharedState.h"
#include "decision_tools/DecisionGrid.h"
#include "decision_tools/ConstantDollars.h"
#include "decision_tools/DecisionTable.h"
#include "decision_tools/QueuingAnalysis.h"
#include "decision_tools/DecisionToolState.h"
#include "output/OutputLog.h"
#include "output/OutputState.h"
#include "base/AnchorLayout.h"
#include "ui/main_window/MainToolbar.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/MainWindowHooks.h"
#include "ui/main_window/ToolControls.h"

#include "DecisionFixtures.h"
#include "GuiTestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

using namespace veltrona;

namespace {

// Answers the program's prompts in place of a user: messages are kept for checking, beeps are
// silent and every yes/no/cancel question gets No.
class FakeUser : public Prompts
{
public:
    QStringList messages;
    void Beep() override {}
    void Message(const QString &text, QWidget *) override { messages << text; }
    Answer AskYesNoCancel(const QString &, QWidget *) override { return No; }
};

void Click(MainWindow *window, QAction *item)
{
    // Clicks the toolbar button made for the action, so the click reaches the window as a user's
    // would.
    QTest::mouseClick(qobject_cast<QToolButton *>(window->Toolbar()->widgetForAction(item)), Qt::LeftButton);
}

QString PlaceText(MainWindow *window, const QWidget *control)
{
    // The place the anchor layout assigns, written as in the layout tables, e.g. 230,100 40x22.
    const QRect r = window->Anchors()->ContentRect(control);
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What the tab shows, one line per control that is not hidden, in the terms
// of the layout tables.
QStringList DescribeTab(MainWindow *window)
{
    // Label 0 is the title and is always listed. Labels 1 to 7 and fields 0 to 7 are listed only
    // when they are not hidden.
    QStringList lines{QStringLiteral("title '%1'").arg(window->DecisionToolLabel(0)->text())};
    for (int i = 1; i < 8; ++i) {
        QLabel *label = window->DecisionToolLabel(i);
        if (label->isHidden())
            continue;
        QString line = QStringLiteral("label %1 '%2' %3").arg(i).arg(label->text(), PlaceText(window, label));
        if (label->alignment() & Qt::AlignHCenter)
            line += QStringLiteral(" centred");
        if (label->font().underline())
            line += QStringLiteral(" underlined");
        // Black ink goes unmentioned and blue is named; any other colour is written by its name.
        const QColor ink = label->palette().color(QPalette::WindowText);
        if (ink == QColor(0, 0, 255))
            line += QStringLiteral(" blue");
        else if (ink != QColor(0, 0, 0))
            line += QStringLiteral(" coloured ") + ink.name();
        lines << line;
    }
    for (int i = 0; i < 8; ++i) {
        QLineEdit *field = window->DecisionToolText(i);
        if (field->isHidden())
            continue;
        QString line = QStringLiteral("field %1 '%2' %3 ").arg(i).arg(field->text(), PlaceText(window, field));
        line += (field->alignment() & Qt::AlignHCenter) ? QStringLiteral("centred") : QStringLiteral("left");
        if (!field->isEnabled())
            line += QStringLiteral(" disabled");
        lines << line;
    }
    // The button is listed with its text and place, and marked when disabled.
    QPushButton *button = window->DecisionToolButton();
    if (!button->isHidden())
        lines << QStringLiteral("button '%1' %2%3")
                     .arg(button->text(), PlaceText(window, button), button->isEnabled() ? "" : " disabled");
    // The grid and ToolOut1 are listed by name only when shown.
    if (!window->DecisionToolGrid()->isHidden())
        lines << QStringLiteral("grid");
    if (!window->DecisionToolReport()->isHidden())
        lines << QStringLiteral("ToolOut1");
    return lines;
}

// The decision table's layout: two counts, Decimals preset to 0, and Create Table beside the last
// field.
const QStringList DecisionTableTab{
    "title ' Decision Table'",
    "label 1 'Number of Probabilities' 20,100 200x30",
    "label 2 'Number of Alternatives' 20,140 200x30",
    "label 3 'Decimals' 20,180 200x30",
    "field 0 '' 230,100 40x22 centred",
    "field 1 '' 230,140 40x22 centred",
    "field 2 '0' 230,180 40x22 centred",
    "button 'Create Table' 290,180 113x22",
};

// Queuing: two rate labels of two lines, each 40 high, and the number of servers preset to 1.
const QStringList QueuingTab{
    "title ' Queuing Analysis'",
    "label 1 'Average Arrival Rate\n(Per Hour)' 20,100 150x40",
    "label 2 'Average Service Rate\n(Per Hour)' 20,140 150x40",
    "label 3 'Number of Servers' 20,180 150x30",
    "field 0 '' 180,100 40x22 centred",
    "field 1 '' 180,140 40x22 centred",
    "field 2 '1' 180,180 40x22 centred",
};

// Constant dollars: the two index fields beside the years start disabled, with an underlined blue
// Unlock link above them.
const QStringList ConstantDollarsTab{
    "title ' Constant Dollars'",
    "label 1 'Dollar Amount' 20,100 170x30",
    "label 2 'Base Year' 20,140 170x30",
    "label 3 'Comparison Year' 20,180 170x30",
    "label 4 'CPI-U' 250,100 100x30 centred",
    "label 5 'Unlock' 250,120 100x30 centred underlined blue",
    "field 0 '' 160,100 80x22 centred",
    "field 1 '' 160,140 80x22 centred",
    "field 2 '' 160,180 80x22 centred",
    "field 3 '' 260,140 80x22 centred disabled",
    "field 4 '' 260,180 80x22 centred disabled",
};

// Price elasticity: seven left-aligned fields in two columns, none preset.
const QStringList PriceElasticityTab{
    "title ' Price Elasticity of Demand'",
    "label 1 'Prior Price' 20,100 120x30",
    "label 2 'Current Price' 20,140 120x30",
    "label 3 'New Price' 20,180 120x30",
    "label 4 'Prior Demand (n)' 300,100 150x30",
    "label 5 'Current Demand (n)' 300,140 150x30",
    "label 6 'Total Fixed Cost' 300,180 150x30",
    "label 7 'Unit Variable Cost' 300,220 150x30",
    "field 0 '' 130,100 100x22 left",
    "field 1 '' 130,140 100x22 left",
    "field 2 '' 130,180 100x22 left",
    "field 3 '' 440,100 100x22 left",
    "field 4 '' 440,140 100x22 left",
    "field 5 '' 440,180 100x22 left",
    "field 6 '' 440,220 100x22 left",
};

// The cell editor open in the grid, or nullptr.
QLineEdit *OpenEditor(QTableWidget *grid)
{
    // The grid's editor is a line edit under its viewport; only a visible one counts as open.
    for (QLineEdit *editor : grid->viewport()->findChildren<QLineEdit *>()) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

}  // namespace

// Qt Test calls init before each slot and cleanup after it, so every test starts on a newly shown
// main window with FakeUser answering its prompts.
class DecisionToolsTabTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void first_visit_lays_out_the_decision_table();
    void layouts_data();
    void layouts();
    void new_restores_a_constant_dollars_layout_that_was_unlocked();
    void a_tool_outside_the_table_leaves_only_the_reset();
    void choosing_a_tool_is_data_and_enables_calculate();
    void calculate_with_an_empty_required_field_changes_nothing_visible();
    void create_table_builds_the_grid_with_its_borders_and_colours();
    void create_table_refuses_counts_out_of_range();
    void example_grid_is_as_wide_as_its_columns_and_has_no_borders();
    void click_and_arrow_keys_move_the_editor();
    void calculate_commits_the_cell_still_being_typed_into();
    void example_calculated_then_run_procedure_shows_the_output_viewer();
    void queuing_example_and_an_explosive_queue();
    void constant_dollars_year_lookup_lock_and_example();
    void price_elasticity_example_by_run_procedure();

private:
    void ChooseTool(int tool);
    void CreateTable(const QString &states, const QString &alternatives);
    QPointer<MainWindow> window;
    FakeUser user;
};

void DecisionToolsTabTest::init()
{
    PrepareShell();
    InstallWindowHooks();
    // Reassigned so that messages from an earlier test do not carry over.
    user = FakeUser();
    SetUserPrompts(&user);
    window = MainWindowInstance();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The tab view's content is set to 680 by 380, the size the unit tests' plans assume, so grid
    // places here match theirs.
    window->Anchors()->SetContentRect(window->TabView(), QRect(0, 0, 680, 380));
}

void DecisionToolsTabTest::cleanup()
{
    // The QPointer clears itself once the window is deleted.
    delete window;
    ResetWindowHooks();
    SetUserPrompts(nullptr);
}

void DecisionToolsTabTest::ChooseTool(int tool)
{
    window->TabView()->setCurrentIndex(PageDecisionTools);
    // Choosing through the tool list runs the same layout a user's choice runs.
    window->ToolProc()->setCurrentIndex(tool);
}

void DecisionToolsTabTest::CreateTable(const QString &states, const QString &alternatives)
{
    window->DecisionToolText(0)->setText(states);
    window->DecisionToolText(1)->setText(alternatives);
    // The counts are set as text and Create Table is pressed with the mouse.
    QTest::mouseClick(window->DecisionToolButton(), Qt::LeftButton);
}

void DecisionToolsTabTest::first_visit_lays_out_the_decision_table()
{
    // Before the tab is visited the title still reads Decision Tools. The first visit lays out the
    // decision table and gives field 0 the focus.
    QCOMPARE(window->DecisionToolLabel(0)->text(), QStringLiteral("Decision Tools"));
    window->TabView()->setCurrentIndex(PageDecisionTools);
    QCOMPARE(DescribeTab(window), DecisionTableTab);
    QCOMPARE(window->ToolProc()->currentText(), QStringLiteral("Decision Table"));
    QCOMPARE(Shared().CurrentDecisionTool, int(ToolDecisionTable));
    // The grid is placed for the tab but stays hidden until a table is built.
    QCOMPARE(window->Anchors()->ContentRect(window->DecisionToolGrid()), QRect(20, 220, 660, 140));
    QCOMPARE(QApplication::focusWidget(), window->DecisionToolText(0));
}

void DecisionToolsTabTest::layouts_data()
{
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("tool");
    QTest::addColumn<QStringList>("expected");
    // Each row starts from a different tool, so the layout must undo the previous tool's labels
    // and fields.
    QTest::newRow("Decision Table after Price Elasticity") << 3 << 0 << DecisionTableTab;
    QTest::newRow("Queuing Analysis after Price Elasticity") << 3 << 1 << QueuingTab;
    QTest::newRow("Constant Dollars after Price Elasticity") << 3 << 2 << ConstantDollarsTab;
    QTest::newRow("Price Elasticity after Constant Dollars") << 2 << 3 << PriceElasticityTab;
}

void DecisionToolsTabTest::layouts()
{
    QFETCH(int, previous);
    QFETCH(int, tool);
    QFETCH(QStringList, expected);
    ChooseTool(previous);
    // Every field gets 9. The expected tables show fields empty apart from their presets, which
    // proves the layout clears them.
    for (int i = 0; i < 8; ++i)
        window->DecisionToolText(i)->setText(QStringLiteral("9"));
    // A summary shown by an earlier run stays shown, emptied.
    window->DecisionToolSummary()->setText(QStringLiteral("summary"));
    window->DecisionToolSummary()->show();
    window->DecisionToolReport()->setPlainText(QStringLiteral("report"));
    // Focus is put elsewhere to show that the layout moves it back to field 0.
    window->DecisionToolText(2)->setFocus();

    ChooseTool(tool);

    QCOMPARE(Shared().CurrentDecisionTool, tool);
    QCOMPARE(DescribeTab(window), expected);
    QCOMPARE(window->DecisionToolSummary()->text(), QString());
    QVERIFY(!window->DecisionToolSummary()->isHidden());
    QCOMPARE(window->DecisionToolReport()->toPlainText(), QString());
    QCOMPARE(QApplication::focusWidget(), window->DecisionToolText(0));
}

void DecisionToolsTabTest::new_restores_a_constant_dollars_layout_that_was_unlocked()
{
    ChooseTool(ToolConstantDollars);
    // What unlocking the price-index fields leaves.
    window->DecisionToolLabel(5)->setText(QStringLiteral("Lock"));
    for (int i : {3, 4}) {
        window->DecisionToolText(i)->setEnabled(true);
        window->DecisionToolText(i)->setText(QStringLiteral("163"));
    }
    // New must bring back Unlock and the disabled, empty index fields.
    Click(window, window->Toolbar()->NewButton);
    QCOMPARE(DescribeTab(window), ConstantDollarsTab);
    // New leaves nothing to calculate until the user types.
    QVERIFY(!Shared().DataEntered);
    QVERIFY(!window->Toolbar()->RunButton->isEnabled());
}

void DecisionToolsTabTest::a_tool_outside_the_table_leaves_only_the_reset()
{
    ChooseTool(ToolDecisionTable);
    // 7 is past the four tools. The layout hides everything but the title and the Create Table
    // button the decision table left.
    Shared().CurrentDecisionTool = 7;
    WindowHooks().LayoutDecisionTool();
    QCOMPARE(DescribeTab(window), (QStringList{DecisionTableTab.first(), DecisionTableTab.last()}));
}

void DecisionToolsTabTest::choosing_a_tool_is_data_and_enables_calculate()
{
    window->TabView()->setCurrentIndex(PageDecisionTools);
    Shared().DataEntered = false;
    window->Toolbar()->RunButton->setEnabled(false);
    // Choosing Queuing presets its servers to 1, and that counts as entered data.
    window->ToolProc()->setCurrentIndex(ToolQueuing);
    QCOMPARE(window->DecisionToolText(2)->text(), QStringLiteral("1"));
    QVERIFY(Shared().DataEntered);
    QVERIFY(window->Toolbar()->RunButton->isEnabled());
}

void DecisionToolsTabTest::calculate_with_an_empty_required_field_changes_nothing_visible()
{
    ChooseTool(ToolDecisionTable);
    Click(window, window->Toolbar()->ExampleButton);
    // The alternatives count is cleared, so the run meets an empty required field.
    window->DecisionToolText(1)->clear();
    window->StatusLine()->setText(QStringLiteral("before"));
    const QString output = window->Output()->toPlainText();

    Click(window, window->Toolbar()->RunButton);

    QCOMPARE(window->StatusLine()->text(), QStringLiteral("before"));
    QCOMPARE(window->Output()->toPlainText(), output);
    QCOMPARE(window->LogList()->rowCount(), 0);
    QVERIFY(user.messages.isEmpty());
    // Bonds' expected value stays empty and the example's problem stays pending.
    QCOMPARE(window->DecisionToolGrid()->item(2, 4)->text(), QString());
    QCOMPARE(DecisionTools().DecisionTableProblemText, DecisionTableExampleProblem());
    QCOMPARE(window->TabView()->currentIndex(), int(PageDecisionTools));
}

void DecisionToolsTabTest::create_table_builds_the_grid_with_its_borders_and_colours()
{
    ChooseTool(ToolDecisionTable);
    CreateTable(QStringLiteral("2"), QStringLiteral("2"));
    QTableWidget *grid = window->DecisionToolGrid();
    QVERIFY(!grid->isHidden());
    // Two states give four columns of 110 plus one more, 550 wide, at the grid's place on the tab.
    QCOMPARE(window->Anchors()->ContentRect(grid), QRect(20, 220, 550, 150));
    QCOMPARE(grid->columnCount(), 4);
    QCOMPARE(grid->rowCount(), 4);
    QStringList labels;
    for (int j = 0; j < 4; ++j)
        labels << grid->item(j, 0)->text();
    QCOMPARE(labels, (QStringList{"States of Nature", "Probability", "Alternative 1", "Alternative 2"}));
    QCOMPARE(grid->item(0, 3)->text(), QStringLiteral("Expected Value"));
    for (int j = 0; j < 4; ++j) {
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(grid->columnWidth(k), 110);
            // Create Table right-aligns every cell. Only the probability and payoff cells of the
            // two state columns carry all four border sides.
            QVERIFY(grid->item(j, k)->textAlignment() & Qt::AlignRight);
            const bool bordered = j >= 1 && k >= 1 && k <= 2;
            QCOMPARE(grid->item(j, k)->data(DecisionBorderRole).toInt(), bordered ? int(AllBorderSides) : 0);
        }
    }

    // The colours as painted: grey headings with white text, white cells
    // with black text, dotted lines round the inputs.
    grid->item(2, 1)->setText(QStringLiteral("88"));
    // The viewport is grabbed, and each fill is sampled just inside a cell's left edge at its
    // middle height.
    const QImage shot = grid->viewport()->grab().toImage();
    auto cell = [grid](int row, int column) { return grid->visualItemRect(grid->item(row, column)); };
    // The darkest and the lightest grey inside a cell, off its borders.
    auto greys = [&shot](const QRect &r) {
        std::pair<int, int> range{255, 0};
        for (int y = r.top() + 2; y < r.bottom() - 1; ++y) {
            for (int x = r.left() + 2; x < r.right() - 1; ++x) {
                range.first = std::min(range.first, qGray(shot.pixel(x, y)));
                range.second = std::max(range.second, qGray(shot.pixel(x, y)));
            }
        }
        return range;
    };
    QCOMPARE(QColor(shot.pixel(cell(0, 1).left() + 4, cell(0, 1).center().y())), QColor(128, 128, 128));
    QCOMPARE(QColor(shot.pixel(cell(1, 0).left() + 4, cell(1, 0).center().y())), QColor(128, 128, 128));
    QCOMPARE(QColor(shot.pixel(cell(2, 1).left() + 4, cell(2, 1).center().y())), QColor(255, 255, 255));
    // Inside the States of Nature heading the darkest pixel is the grey background, 128, and its
    // white text gives pixels above 200.
    QCOMPARE(greys(cell(0, 0)).first, 128);  // white text on grey
    QVERIFY(greys(cell(0, 0)).second > 200);
    QVERIFY(greys(cell(2, 1)).first < 100);  // black text on white
    // A dotted top edge on the payoff cell darkens some of 20 pixels but not all; 5 to 15 dark
    // ones pass.
    int dotted = 0;
    for (int x = cell(2, 1).left(); x < cell(2, 1).left() + 20; ++x)
        dotted += qGray(shot.pixel(x, cell(2, 1).top())) < 100 ? 1 : 0;
    QVERIFY2(dotted >= 5 && dotted <= 15, qPrintable(QString::number(dotted)));
    // The Expected Value cell's top edge stays white because it has no border.
    QCOMPARE(QColor(shot.pixel(cell(2, 3).left() + 4, cell(2, 3).top())), QColor(255, 255, 255));

    // Pressing Create Table again with the same counts clears the cells.
    CreateTable(QStringLiteral("2"), QStringLiteral("2"));
    QCOMPARE(grid->item(2, 1)->text(), QString());

    // Three states fill the tab's width less 20; more scroll.
    CreateTable(QStringLiteral("3"), QStringLiteral("1"));
    QCOMPARE(window->Anchors()->ContentRect(grid).width(), 660);
    // Six states need 8 columns, more than 660 can hold, so the grid keeps 660 and scrolls.
    CreateTable(QStringLiteral("6"), QStringLiteral("1"));
    QCOMPARE(window->Anchors()->ContentRect(grid).width(), 660);
    QCOMPARE(grid->columnCount(), 8);
    QVERIFY(user.messages.isEmpty());

    // A later layout hides the grid without clearing it.
    ChooseTool(ToolQueuing);
    ChooseTool(ToolDecisionTable);
    QVERIFY(grid->isHidden());
    QCOMPARE(grid->columnCount(), 8);
}

void DecisionToolsTabTest::create_table_refuses_counts_out_of_range()
{
    ChooseTool(ToolDecisionTable);
    CreateTable(QStringLiteral("2"), QStringLiteral("2"));
    // 201 is past the limit: one message, and the 2 by 2 grid and its count survive.
    CreateTable(QStringLiteral("201"), QStringLiteral("2"));
    QCOMPARE(user.messages.size(), 1);
    QVERIFY(user.messages[0].contains(QStringLiteral("0 to 200")));
    QCOMPARE(window->DecisionToolGrid()->columnCount(), 4);
    QCOMPARE(DecisionTools().DecisionStateCount, 2);
}

void DecisionToolsTabTest::example_grid_is_as_wide_as_its_columns_and_has_no_borders()
{
    ChooseTool(ToolDecisionTable);
    Click(window, window->Toolbar()->ExampleButton);
    // Loading the example sets the status that prompts for Calculate.
    QCOMPARE(window->StatusLine()->text(), QStringLiteral("Click Calculate to analyze the example data."));
    QTableWidget *grid = window->DecisionToolGrid();
    // 550 is its five columns of 110 with no extra column.
    QCOMPARE(window->Anchors()->ContentRect(grid), QRect(20, 220, 550, 150));
    QCOMPARE(grid->item(2, 0)->text(), QStringLiteral("Bonds"));
    QCOMPARE(grid->item(3, 3)->text(), QStringLiteral("167208"));
    for (int j = 0; j < grid->rowCount(); ++j) {
        for (int k = 0; k < grid->columnCount(); ++k) {
            QCOMPARE(grid->item(j, k)->data(DecisionBorderRole).toInt(), 0);
            // Only column 4, Expected Value, is left-aligned, and no cell carries a border.
            QCOMPARE(bool(grid->item(j, k)->textAlignment() & Qt::AlignLeft), k == 4);
        }
    }
    QVERIFY(Shared().DataEntered);
    QVERIFY(window->Toolbar()->RunButton->isEnabled());
}

void DecisionToolsTabTest::click_and_arrow_keys_move_the_editor()
{
    ChooseTool(ToolDecisionTable);
    CreateTable(QStringLiteral("2"), QStringLiteral("2"));
    QTableWidget *grid = window->DecisionToolGrid();
    auto click = [grid](int row, int column) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, column)).center());
    };
    auto at = [grid] { return QPoint(grid->currentRow(), grid->currentColumn()); };

    // Flags cleared so the test can show that a typed cell marks data entered and enables
    // Calculate.
    Shared().DataEntered = false;
    window->Toolbar()->RunButton->setEnabled(false);
    click(1, 1);
    QLineEdit *editor = OpenEditor(grid);
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("0.5"));
    // Right moves the editor at once, the typed text going into its cell.
    QTest::keyClick(editor, Qt::Key_Right);
    QCOMPARE(at(), QPoint(1, 2));
    QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("0.5"));
    QVERIFY(Shared().DataEntered);
    QVERIFY(window->Toolbar()->RunButton->isEnabled());

    QTest::keyClicks(OpenEditor(grid), QStringLiteral("0.5"));
    QTest::keyClick(OpenEditor(grid), Qt::Key_Left);
    QCOMPARE(at(), QPoint(1, 1));
    QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("0.5"));
    // Left in column 1 keeps the editor where it is.
    editor = OpenEditor(grid);
    // The cursor is at 3, after 0.5. The refused Left goes to the editor itself and moves the
    // cursor to 2.
    QCOMPARE(editor->cursorPosition(), 3);
    QTest::keyClick(editor, Qt::Key_Left);
    QCOMPARE(at(), QPoint(1, 1));
    QCOMPARE(OpenEditor(grid), editor);
    QCOMPARE(editor->cursorPosition(), 2);
    // Up from row 1 reaches the state name; Down runs to the last row and stops.
    QTest::keyClick(editor, Qt::Key_Up);
    QCOMPARE(at(), QPoint(0, 1));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(OpenEditor(grid), Qt::Key_Down);
    // Five presses from row 0 stop at row 3, the last alternative, with the editor still open.
    QCOMPARE(at(), QPoint(3, 1));
    QVERIFY(OpenEditor(grid));
    // Right stops in the "Expected Value" column.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(OpenEditor(grid), Qt::Key_Right);
    // Five presses stop at column 3, the last column, so the Expected Value cell can be edited by
    // arrow.
    QCOMPARE(at(), QPoint(3, 3));
    QVERIFY(OpenEditor(grid));

    // A click on "States of Nature" opens it like any other cell.
    click(0, 0);
    QCOMPARE(at(), QPoint(0, 0));
    editor = OpenEditor(grid);
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("States of Nature"));
}

void DecisionToolsTabTest::calculate_commits_the_cell_still_being_typed_into()
{
    ChooseTool(ToolDecisionTable);
    Click(window, window->Toolbar()->ExampleButton);
    QTableWidget *grid = window->DecisionToolGrid();
    // Bonds under inflation, 168609 in the example, becomes 8609 and is
    // still being typed when Calculate is clicked.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(2, 3)).center());
    QLineEdit *editor = OpenEditor(grid);
    QVERIFY(editor);
    // Selecting all makes the typed 8609 replace 168609.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("8609"));
    Click(window, window->Toolbar()->RunButton);

    // 0.5 * 110340 + 0.25 * 130530 + 0.25 * 8609
    QCOMPARE(grid->item(2, 4)->text(), QStringLiteral("89,955"));
    // 55170 + 32632.5 + 2152.25 = 89954.75, shown 89,955, and the run also closed the editor.
    QVERIFY(!OpenEditor(grid));
    // The committed payoff is no longer the example's: its problem text,
    // which answers the example's figures, stays out of the report.
    QVERIFY(window->Output()->toPlainText().startsWith(QStringLiteral("Decision Table\n")));
    // The run wrote the payoff back in its own format; Escape keeps it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(grid->item(2, 3)->text(), QStringLiteral("8,609"));
}

void DecisionToolsTabTest::example_calculated_then_run_procedure_shows_the_output_viewer()
{
    ChooseTool(ToolDecisionTable);
    Click(window, window->Toolbar()->ExampleButton);
    Click(window, window->Toolbar()->RunButton);

    QTableWidget *list = window->LogList();
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->item(0, 0)->text(), QStringLiteral("Decision Table"));
    // The new log row is selected, the tab stays on Decision Tools and the summary stays hidden.
    QVERIFY(list->item(0, 0)->isSelected());
    QCOMPARE(window->StatusLine()->text(), QStringLiteral("Ready- Results are available in the Output Viewer."));
    QVERIFY(window->DecisionToolSummary()->isHidden());
    QCOMPARE(window->TabView()->currentIndex(), int(PageDecisionTools));
    const QString first = LogState().LogTexts[0];
    QVERIFY(first.startsWith(DecisionTableExampleProblem() + QStringLiteral("Decision Table\n")));
    QCOMPARE(window->DecisionToolReport()->toPlainText(), first);
    QCOMPARE(window->DecisionToolGrid()->item(2, 4)->text(), QStringLiteral("129,955"));
    QCOMPARE(window->DecisionToolGrid()->item(3, 4)->text(), QStringLiteral("134,953"));
    // Calculate marks the output as changed and clears the busy flag it set.
    QVERIFY(Shared().OutputChanged);
    QVERIFY(!Shared().CalculationBusy);

    // RunMenuProc_Action calculates again and moves to the Output Viewer, where the status drops
    // to Ready. Its entry is the second and is selected in place of the first.
    QVERIFY(window->RunMenuProc_Action());
    QCOMPARE(window->TabView()->currentIndex(), int(PageOutputViewer));
    QCOMPARE(window->StatusLine()->text(), QStringLiteral("Ready"));
    QCOMPARE(list->rowCount(), 2);
    QVERIFY(list->item(1, 0)->isSelected());
    QVERIFY(!list->item(0, 0)->isSelected());
    // The first run used the problem, so the second text is the first without it, and the first
    // entry keeps its own text.
    const QString second = first.mid(DecisionTableExampleProblem().size());
    QCOMPARE(LogState().LogTexts[1], second);
    QCOMPARE(window->Output()->toPlainText(), second);
    QCOMPARE(LogState().LogTexts[0], first);
}

void DecisionToolsTabTest::queuing_example_and_an_explosive_queue()
{
    using veltrona::testing::DecisionFixture;
    ChooseTool(ToolQueuing);
    Click(window, window->Toolbar()->ExampleButton);
    QCOMPARE(window->StatusLine()->text(), QStringLiteral("Click Calculate to analyze the example data."));
    Click(window, window->Toolbar()->RunButton);

    QTableWidget *list = window->LogList();
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->item(0, 0)->text(), QStringLiteral("Queuing"));
    QCOMPARE(window->StatusLine()->text(), QStringLiteral("Ready- Results are available in the Output Viewer."));
    // The report, the tab's display text and the summary match stored fixtures. Queuing shows the
    // summary and hides ToolOut1.
    QCOMPARE(window->Output()->toPlainText(), DecisionFixture("QueuingExampleReport.txt"));
    QCOMPARE(window->DecisionToolReport()->toPlainText(), DecisionFixture("QueuingExampleDisplay.txt"));
    QCOMPARE(window->DecisionToolSummary()->text(), DecisionFixture("QueuingExampleSummary.txt"));
    QVERIFY(!window->DecisionToolSummary()->isHidden());
    QVERIFY(window->DecisionToolReport()->isHidden());

    // 24 arrivals an hour on 2 servers is reported as an explosive queue in both the status and
    // the summary, still as a new log entry.
    window->DecisionToolText(0)->setText(QStringLiteral("24"));
    window->DecisionToolText(2)->setText(QStringLiteral("2"));
    Click(window, window->Toolbar()->RunButton);
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(window->StatusLine()->text(), ExplosiveQueueStatus);
    QVERIFY(window->Output()->toPlainText().startsWith(QStringLiteral("Queuing Analysis\n")));
    QVERIFY(window->DecisionToolSummary()->text().contains(QStringLiteral("This is an explosive Queue.")));
}

void DecisionToolsTabTest::constant_dollars_year_lookup_lock_and_example()
{
    ChooseTool(ToolConstantDollars);
    QLineEdit *baseYear = window->DecisionToolText(1);
    QLineEdit *baseCpi = window->DecisionToolText(3);
    // Each keystroke looks the year up. 1912 has no index, shown as ?, with a status message.
    // Removing the 2 clears the field. 1913 finds 9.9 and sets the status back to Ready.
    QTest::keyClicks(baseYear, QStringLiteral("1912"));
    QCOMPARE(baseCpi->text(), QStringLiteral("?"));
    QCOMPARE(window->StatusLine()->text(), CpiUnavailableMessage);
    QTest::keyClick(baseYear, Qt::Key_Backspace);
    QCOMPARE(baseCpi->text(), QString());
    QTest::keyClicks(baseYear, QStringLiteral("3"));
    QCOMPARE(baseCpi->text(), QStringLiteral("9.9"));
    QCOMPARE(window->StatusLine()->text(), QStringLiteral("Ready"));

    // The link label unlocks and locks both index fields; no press on a
    // label is consumed.
    auto *lock = qobject_cast<DecisionToolCaption *>(window->DecisionToolLabel(5));
    QVERIFY(lock);
    QVERIFY(!baseCpi->isEnabled());
    QTest::mouseClick(lock, Qt::LeftButton);
    QCOMPARE(lock->text(), QStringLiteral("Lock"));
    QVERIFY(baseCpi->isEnabled());
    QVERIFY(window->DecisionToolText(4)->isEnabled());
    QVERIFY(!lock->LastPressHandled());
    QTest::mouseClick(lock, Qt::LeftButton);
    QCOMPARE(lock->text(), QStringLiteral("Unlock"));
    QVERIFY(!baseCpi->isEnabled());
    QVERIFY(!window->DecisionToolText(4)->isEnabled());
    // A key press on the label is not consumed either.
    QTest::keyClick(lock, Qt::Key_A);
    QVERIFY(!lock->LastPressHandled());

    // The example puts 163 in the base index field while it stays locked.
    Click(window, window->Toolbar()->ExampleButton);
    QCOMPARE(baseCpi->text(), QStringLiteral("163"));
    Click(window, window->Toolbar()->RunButton);
    // The run writes the dollar amount back as currency, and the tab's display text is the whole
    // report.
    QCOMPARE(window->DecisionToolText(0)->text(), QStringLiteral("$80,000.00"));
    QCOMPARE(window->LogList()->item(0, 0)->text(), QStringLiteral("Constant Dollars"));
    QCOMPARE(window->DecisionToolSummary()->text(),
             veltrona::testing::DecisionFixture("ConstantDollarsExampleSummary.txt"));
    QCOMPARE(window->DecisionToolReport()->toPlainText(), window->Output()->toPlainText());

    // The year lookup and the lock belong to this tool alone.
    ChooseTool(ToolPriceElasticity);
    QTest::keyClicks(window->DecisionToolText(1), QStringLiteral("1998"));
    QCOMPARE(window->DecisionToolText(3)->text(), QString());
    QTest::mouseClick(window->DecisionToolLabel(5), Qt::LeftButton);
    // Label 5 keeps Current Demand (n): the click toggles nothing here, and typing 1998 in field 1
    // looked nothing up.
    QCOMPARE(window->DecisionToolLabel(5)->text(), QStringLiteral("Current Demand (n)"));
}

void DecisionToolsTabTest::price_elasticity_example_by_run_procedure()
{
    ChooseTool(ToolPriceElasticity);
    Click(window, window->Toolbar()->ExampleButton);
    // Run Procedure from the tool tab calculates and moves to the Output Viewer in one step.
    QVERIFY(window->RunMenuProc_Action());

    QCOMPARE(window->TabView()->currentIndex(), int(PageOutputViewer));
    QTableWidget *list = window->LogList();
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->item(0, 0)->text(), QStringLiteral("Price Elasticity"));
    QVERIFY(list->item(0, 0)->isSelected());
    QCOMPARE(window->Output()->toPlainText(), veltrona::testing::DecisionFixture("PriceElasticityExampleReport.txt"));
    QCOMPARE(window->DecisionToolSummary()->text(),
             veltrona::testing::DecisionFixture("PriceElasticityExampleSummary.txt"));
    QStringList fields;
    for (int i = 0; i < 7; ++i)
        fields << window->DecisionToolText(i)->text();
    // The run writes each input back formatted: prices with two decimals, demands with separators,
    // and the costs with two decimals.
    QCOMPARE(fields, (QStringList{"0.35", "0.50", "0.75", "1,262,080", "1,088,000", "816,000.00", "0.00"}));
    // The busy flag is cleared once the run ends.
    QVERIFY(!Shared().CalculationBusy);
}

VELTRONA_GUI_TEST_MAIN(DecisionToolsTabTest)
#include "DecisionToolsTabTest.moc"

/*
 * Drives the data-entry grid through a real QTableView attached with AttachSumGrid to the shared
 * cells. A fake setup view records toolbar states, the title and the status. Each test starts in
 * Descriptives with DataEntered cleared, clicks cells with the mouse, and types into the focused
 * line editor. It then checks the cells, the model, the recorded toolbar values and the editing
 * position. Helpers scroll a cell into view before measuring it, take the editor to be the focused
 * QLineEdit in the viewport, and ask the delegate's ShownText what a cell draws.
 */
#include "FakeSetupView.h"
#include "GuiTestMain.h"

#include "app/ProgramState.h"
#include "data/GridTransfers.h"
#include "procedures/catalogue/CatalogueState.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "procedures/catalogue/ProcedureSetup.h"
#include "ui/main_window/grid/ProcedureList.h"
#include "ui/main_window/grid/SumGrid.h"
#include "ui/main_window/grid/SumGridDelegate.h"
#include "ui/main_window/grid/SumGridModel.h"
#include "ui/main_window/MainWindowHooks.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QToolTip>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace veltrona;
using veltrona::testing::FakeSetupView;

class SumGridTest : public QObject
{
    Q_OBJECT

private:
    // Its toolbar record is cleared in init, so a test sees only the toolbar writes its own
    // actions cause.
    FakeSetupView setupView;
    // Reset in cleanup before the setup view is removed and the program is reset.
    std::unique_ptr<QTableView> view;
    // Returned by AttachSumGrid in init; the tests reach the model the view shows through it.
    SumGridController *controller = nullptr;

    // The same GridCells object that init attaches to the view, so text written here reaches the
    // model.
    GridCells &Cells() { return SumGridCells(); }

    void Choose(int procedure) { QVERIFY(SumStatListChange(ListRowOfProcedure(procedure))); }

    // Scrolling comes first because a cell out of view, such as row 2000, would have a rectangle
    // outside the viewport, and a click there would miss.
    QRect CellRect(int row, int column)
    {
        const QModelIndex index = controller->Model()->index(row, column);
        view->scrollTo(index);
        return view->visualRect(index);
    }

    void Click(int row, int column)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, CellRect(row, column).center());
    }

    QLineEdit *Editor()
    {
        QWidget *focus = QApplication::focusWidget();
        auto *editor = qobject_cast<QLineEdit *>(focus);
        // Only an editor parented to this view's viewport counts, so focus in any other line edit
        // gives null.
        return editor && editor->parentWidget() == view->viewport() ? editor : nullptr;
    }

    // The cell being edited, or (-1, -1).
    QPair<int, int> Editing()
    {
        QLineEdit *editor = Editor();
        if (!editor || !editor->isVisible())
            return {-1, -1};
        // The cell is found from the editor's centre. (-2, -2) marks an editor lying over a cell
        // other than the current one, so no real cell compares equal.
        const QModelIndex at = view->indexAt(editor->geometry().center());
        if (at != view->currentIndex())
            return {-2, -2};
        return {at.row(), at.column()};
    }

    void Press(int key)
    {
        QLineEdit *editor = Editor();
        QVERIFY(editor);
        // The key goes to the editor, not the view, as it would while a person types in an open
        // cell.
        QTest::keyClick(editor, static_cast<Qt::Key>(key));
    }

private slots:
    void init()
    {
        Program().Reset();
        SetProcedureSetupView(&setupView);
        setupView.toolbar.clear();
        Shared().RowLimit = DefaultRowLimit;
        view = std::make_unique<QTableView>();
        controller = AttachSumGrid(view.get(), SumGridCells());
        view->resize(900, 500);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // The window is made active so that QApplication::focusWidget, which Editor relies on,
        // reports the grid's editor.
        view->activateWindow();
        Choose(ProcDescriptives);
        // Cleared after Choose, so the typing tests start with DataEntered unset whatever the
        // set-up left.
        Shared().DataEntered = false;
    }

    // Column 1 of rows 0 to `rows` - 1.
    QStringList Column1(int rows)
    {
        QStringList texts;
        for (int row = 0; row < rows; ++row)
            texts << Cells().Text(row, 1);
        return texts;
    }

    // The option carries the cell's on-screen rectangle and the view's font, so ShownText fits the
    // text to the width the cell really has.
    QString Shown(int row, int column)
    {
        const QModelIndex index = controller->Model()->index(row, column);
        QStyleOptionViewItem option;
        option.rect = CellRect(row, column);
        option.font = view->font();
        option.widget = view.get();
        return static_cast<SumGridDelegate *>(view->itemDelegate())->ShownText(option, index);
    }

    QString ToolTipAt(int row, int column)
    {
        const QPoint at = CellRect(row, column).center();
        // A ToolTip help event at the cell's centre, with the matching global position, as the
        // viewport would get from a hovering mouse.
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &help);
        // A cell with nothing to add leaves the event to others.
        return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    void cleanup()
    {
        // Hidden so that a tooltip still visible from this test cannot be read by ToolTipAt in the
        // next one.
        QToolTip::hideText();
        ResetWindowHooks();
        view.reset();
        SetProcedureSetupView(nullptr);
        Program().Reset();
    }

    void the_grid_has_no_headings_no_lines_and_the_layouts_widths()
    {
        // 2001 rows, numbered 0 to 2000 in column 0, so the last row reads "2000".
        QCOMPARE(controller->Model()->rowCount(), 2001);
        QCOMPARE(controller->Model()->columnCount(), 12);
        QVERIFY(!view->showGrid());
        QVERIFY(view->horizontalHeader()->isHidden());
        QVERIFY(view->verticalHeader()->isHidden());
        QCOMPARE(view->columnWidth(0), 54);
        QCOMPARE(view->columnWidth(3), 162);
        QCOMPARE(controller->Model()->data(controller->Model()->index(2000, 0)).toString(), QStringLiteral("2000"));
    }

    void a_set_up_resets_the_view_once()
    {
        // Switching layout must come as one model reset and no cell-by-cell dataChanged signals.
        QSignalSpy resets(controller->Model(), &QAbstractItemModel::modelReset);
        QSignalSpy changes(controller->Model(), &QAbstractItemModel::dataChanged);
        Choose(ProcOlsRegression);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(view->columnWidth(11), 70);
    }

    // (5, 2) and (7, 0) are not entry cells; a click on (5, 2) must not leave an editor there.
    void a_click_opens_only_entry_cells()
    {
        Click(0, 1);
        QCOMPARE(Editing(), qMakePair(0, 1));
        QVERIFY(Cells().IsEditable(0, 1));
        Click(5, 2);
        QVERIFY(!Cells().IsEditable(5, 2));
        QVERIFY(Editing() != qMakePair(5, 2));
        Click(7, 0);
        QVERIFY(!Cells().IsEditable(7, 0));
    }

    void typing_a_number_sets_data_entered_and_the_toolbar()
    {
        Click(3, 1);
        QTest::keyClicks(Editor(), QStringLiteral("12"));
        QCOMPARE(Cells().Text(3, 1), QStringLiteral("12"));
        QVERIFY(Shared().DataEntered);
        // A number typed into an entry cell sets DataEntered; Run, Open, Save and Copy are then
        // all recorded as 1.
        QCOMPARE(setupView.Toolbar(ToolbarPositions::Run), 1);
        QCOMPARE(setupView.Toolbar(ToolbarPositions::Open), 1);
        QCOMPARE(setupView.Toolbar(ToolbarPositions::Save), 1);
        QCOMPARE(setupView.Toolbar(ToolbarPositions::Copy), 1);
    }

    void typing_letters_first_leaves_data_entered_unset()
    {
        Click(3, 1);
        QTest::keyClicks(Editor(), QStringLiteral("abc"));
        QCOMPARE(Cells().Text(3, 1), QStringLiteral("abc"));
        QVERIFY(!Shared().DataEntered);
        // Letters alone are not data here: Run and Copy are recorded as -1, Open and Save as 0.
        QCOMPARE(setupView.Toolbar(ToolbarPositions::Run), -1);
        QCOMPARE(setupView.Toolbar(ToolbarPositions::Open), 0);
        QCOMPARE(setupView.Toolbar(ToolbarPositions::Save), 0);
        QCOMPARE(setupView.Toolbar(ToolbarPositions::Copy), -1);
    }

    void in_frequencies_a_word_is_counted()
    {
        // Unlike Descriptives, Frequencies counts a word typed in column 1 as data.
        Choose(ProcFrequencies);
        Click(2, 1);
        QTest::keyClicks(Editor(), QStringLiteral("red"));
        QVERIFY(Shared().DataEntered);
        QCOMPARE(setupView.Toolbar(ToolbarPositions::Run), 1);
    }

    void cells_written_by_code_are_not_typing()
    {
        // Text set by code gives exactly one dataChanged but leaves DataEntered and the toolbar
        // record untouched.
        QSignalSpy changes(controller->Model(), &QAbstractItemModel::dataChanged);
        Cells().SetText(5, 1, QStringLiteral("7"));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(controller->Model()->data(controller->Model()->index(5, 1)).toString(), QStringLiteral("7"));
        QVERIFY(!Shared().DataEntered);
        QVERIFY(setupView.toolbar.empty());
    }

    // Up from row 1 reaches 0; Up at row 0 and Right in column 1 stay put; Return and Enter move
    // down one row, and each move commits the text; Down in the last row, 2000, stays.
    void keys_move_the_editing_inside_the_region()
    {
        Click(1, 1);
        Press(Qt::Key_Up);
        QCOMPARE(Editing(), qMakePair(0, 1));
        QTest::keyClicks(Editor(), QStringLiteral("Height"));  // replaces the selected "Var X"
        Press(Qt::Key_Up);
        QCOMPARE(Editing(), qMakePair(0, 1));
        Press(Qt::Key_Right);
        QCOMPARE(Editing(), qMakePair(0, 1));
        Press(Qt::Key_Return);
        QCOMPARE(Editing(), qMakePair(1, 1));
        QCOMPARE(Cells().Text(0, 1), QStringLiteral("Height"));
        QTest::keyClicks(Editor(), QStringLiteral("4"));
        Press(Qt::Key_Enter);
        QCOMPARE(Editing(), qMakePair(2, 1));
        Press(Qt::Key_Down);
        QCOMPARE(Editing(), qMakePair(3, 1));
        QCOMPARE(Cells().Text(1, 1), QStringLiteral("4"));

        Click(2000, 1);
        Press(Qt::Key_Down);
        QCOMPARE(Editing(), qMakePair(2000, 1));
    }

    void the_left_arrow_moves_the_text_cursor_when_the_editing_cannot_move()
    {
        Click(4, 1);
        // Left cannot move the editing out of column 1, so it moves the text cursor one place back
        // inside "15". The "." then lands between the digits, giving "1.5".
        QTest::keyClicks(Editor(), QStringLiteral("15"));
        Press(Qt::Key_Left);
        QCOMPARE(Editing(), qMakePair(4, 1));
        QTest::keyClicks(Editor(), QStringLiteral("."));
        QCOMPARE(Cells().Text(4, 1), QStringLiteral("1.5"));
    }

    void escape_gives_the_cell_its_text_back()
    {
        // Typing writes "9" into the cell as it goes; Escape must bring back the "8" from before
        // the edit.
        Cells().SetText(6, 1, QStringLiteral("8"));
        Click(6, 1);
        QTest::keyClicks(Editor(), QStringLiteral("9"));
        QCOMPARE(Cells().Text(6, 1), QStringLiteral("9"));
        Press(Qt::Key_Escape);
        QCOMPARE(Cells().Text(6, 1), QStringLiteral("8"));
    }

    void cells_paint_their_fills_and_borders()
    {
        Choose(ProcDescriptives);
        QApplication::processEvents();
        // One grab of the viewport after pending events are processed; the colours below are read
        // from this image.
        const QImage image = view->viewport()->grab().toImage();
        const QRect name = CellRect(0, 2);  // row 0, empty
        QCOMPARE(QColor(image.pixel(name.center())), QColor(128, 128, 128));
        const QRect caseNumber = CellRect(3, 0);
        const QColor window = view->palette().color(QPalette::Window);
        QCOMPARE(QColor(image.pixel(caseNumber.left() + 2, caseNumber.top() + 2)), window);
        const QRect plain = CellRect(5, 2);
        QCOMPARE(QColor(image.pixel(plain.center())), QColor(255, 255, 255));
        // The dotted bottom border of an entry cell: some dark pixels, not all.
        const QRect entry = CellRect(3, 1);
        // Counts the pixels darker than gray 100 along the entry cell's bottom row. A dotted
        // border gives more than none but fewer than the cell's width.
        int dark = 0;
        for (int x = entry.left(); x <= entry.right(); ++x)
            dark += qGray(image.pixel(x, entry.bottom())) < 100 ? 1 : 0;
        QVERIFY(dark > 0);
        QVERIFY(dark < entry.width());
        // The solid line under the result heading is unbroken.
        const QRect heading = CellRect(2, 4);
        int solid = 0;
        for (int x = heading.left(); x <= heading.right(); ++x)
            solid += qGray(image.pixel(x, heading.bottom())) < 100 ? 1 : 0;
        // Every pixel along the heading cell's bottom row must be dark.
        QCOMPARE(solid, heading.width());
    }

    void typed_cells_survive_a_switch_through_the_view()
    {
        Click(1, 1);
        QTest::keyClicks(Editor(), QStringLiteral("21"));
        // The typed "21" is kept while Z-Score's 17-row form shows an empty (1, 1), and comes back
        // with Descriptives.
        Choose(ProcZScore);
        QCOMPARE(controller->Model()->rowCount(), 17);  // the Z-Score form's rows
        QVERIFY(controller->Model()->data(controller->Model()->index(1, 1)).toString().isEmpty());
        Choose(ProcDescriptives);
        QCOMPARE(controller->Model()->data(controller->Model()->index(1, 1)).toString(), QStringLiteral("21"));
    }

    void a_new_layout_shows_its_first_columns()
    {
        // The window gives the grid a horizontal scroll bar for the
        // regressions only.
        view->resize(400, 300);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // At 400 by 300 with the bar allowed, clicking column 11 of OLS Regression must scroll the
        // grid sideways.
        Choose(ProcOlsRegression);
        Click(3, 11);
        QCOMPARE(Editing(), qMakePair(3, 11));
        QVERIFY(view->horizontalScrollBar()->value() > 0);

        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Choose(ProcDescriptives);
        // Switching to Descriptives brings the grid back to its first column.
        QCOMPARE(view->horizontalScrollBar()->value(), 0);
        QCOMPARE(view->visualRect(controller->Model()->index(1, 0)).left(), 0);

        // Without its bar the grid is never scrolled sideways out of reach.
        view->scrollTo(controller->Model()->index(5, 11));
        QCOMPARE(view->horizontalScrollBar()->value(), 0);
        Click(1, 1);
        QCOMPARE(Editing(), qMakePair(1, 1));
    }

    void ctrl_v_of_a_block_of_cells_in_an_open_cell_pastes_as_the_toolbar_does()
    {
        WindowHooks().PasteGridData = PasteGridData;
        // The block has a title line, "1.5" and "9" split by a tab, a CRLF line, an empty line,
        // and "3". Column 1 ends up as Height, 1.5, 2, 3 in rows 0 to 3, so the empty line does
        // not take a row.
        const QString block = QStringLiteral("Height\n1.5\t9\n2\r\n\n3\n");
        QGuiApplication::clipboard()->setText(block);
        PasteGridData();  // the toolbar's Paste
        const QStringList byToolbar = Column1(6);
        const QString toolbarStatus = setupView.status;

        Choose(ProcTTest1);
        Choose(ProcDescriptives);
        // "99" in row 7, written after the toolbar paste, must be emptied by the Ctrl+V paste, as
        // row 4 and row 5 are.
        Cells().SetText(7, 1, QStringLiteral("99"));
        Click(3, 1);
        QTest::keyClicks(Editor(), QStringLiteral("4"));
        QTest::keyClick(Editor(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Column1(6), byToolbar);
        QCOMPARE(byToolbar, (QStringList{"Height", "1.5", "2", "3", "", ""}));
        QVERIFY(Cells().Text(7, 1).isEmpty());
        QCOMPARE(setupView.status, toolbarStatus);
        // After a block paste no cell is left open for editing.
        QCOMPARE(Editing(), qMakePair(-1, -1));
    }

    void a_cell_takes_one_value_from_the_clipboard_and_never_a_tab_or_line_break()
    {
        Cells().SetText(7, 1, QStringLiteral("99"));
        Click(3, 1);
        // A single copied cell comes with a line end: it is one value.
        QGuiApplication::clipboard()->setText(QStringLiteral("12\r\n"));
        QTest::keyClick(Editor(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Cells().Text(3, 1), QStringLiteral("12"));
        QCOMPARE(Cells().Text(7, 1), QStringLiteral("99"));
        QVERIFY(Shared().DataEntered);
        // Text that reaches the editor by other roads keeps to one line.
        Editor()->selectAll();
        // Tab and line breaks become spaces: "1\t2\n3" gives "1 2 3", in both the cell and the
        // editor.
        Editor()->insert(QStringLiteral("1\t2\n3"));
        QCOMPARE(Cells().Text(3, 1), QStringLiteral("1 2 3"));
        QCOMPARE(Editor()->text(), QStringLiteral("1 2 3"));
    }

    void tab_and_shift_tab_walk_the_entry_cells_and_stay_in_the_grid()
    {
        struct Step {
            int key;
            QPair<int, int> to;
        };
        struct Case {
            int procedure;
            QPair<int, int> from;
            QList<Step> steps;
        };
        // Tab moves right along a row's entry cells and then to the next row's first; Shift+Tab
        // goes back. At the first or last entry cell both keys stay put. For example, in TTest2,
        // (2, 1) then Tab gives (2, 2) and Tab again gives (3, 1); Z Distribution's single cell
        // (2, 1) never moves.
        const QList<Case> cases = {
            {ProcDescriptives, {1, 1}, {{Qt::Key_Tab, {2, 1}}, {Qt::Key_Backtab, {1, 1}},
                                        {Qt::Key_Backtab, {0, 1}}, {Qt::Key_Backtab, {0, 1}}}},
            {ProcTTest2, {2, 1}, {{Qt::Key_Tab, {2, 2}}, {Qt::Key_Tab, {3, 1}}, {Qt::Key_Backtab, {2, 2}},
                                  {Qt::Key_Backtab, {2, 1}}, {Qt::Key_Backtab, {2, 1}}}},
            {ProcTTest2, {5, 1}, {{Qt::Key_Tab, {5, 2}}, {Qt::Key_Tab, {5, 2}}}},
            {ProcZDistribution, {2, 1}, {{Qt::Key_Tab, {2, 1}}, {Qt::Key_Backtab, {2, 1}}}},
        };
        for (const Case &c : cases) {
            Choose(c.procedure);
            Click(c.from.first, c.from.second);
            QCOMPARE(Editing(), c.from);
            for (const Step &step : c.steps) {
                QLineEdit *editor = Editor();
                QVERIFY(editor);
                // Backtab is sent with Shift held, as a keyboard produces it.
                const Qt::KeyboardModifiers shift = step.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
                QTest::keyClick(editor, static_cast<Qt::Key>(step.key), shift);
                QCOMPARE(Editing(), step.to);
                // Focus must stay on the view or a widget inside it, never leave the grid.
                QVERIFY(view->hasFocus() || view->isAncestorOf(QApplication::focusWidget()));
            }
        }
        // Typing still goes where Tab led.
        Choose(ProcTTest2);
        Click(2, 1);
        QTest::keyClicks(Editor(), QStringLiteral("10"));
        QTest::keyClick(Editor(), Qt::Key_Tab);
        QTest::keyClicks(Editor(), QStringLiteral("20"));
        QCOMPARE(Cells().Text(2, 1), QStringLiteral("10"));
        QCOMPARE(Cells().Text(2, 2), QStringLiteral("20"));
    }

    void a_cell_too_narrow_shows_its_number_rounded_and_the_whole_value_as_tooltip()
    {
        Choose(ProcDescriptives);
        const QString range = QStringLiteral("543209876654320.2000");
        const QString variance = QStringLiteral("5.0554602962439005e+29");
        Cells().SetText(10, 4, range);
        Cells().SetText(11, 4, variance);
        Cells().SetText(12, 4, QStringLiteral("       12.5000"));
        // At 100 pixels both 20-odd-character values are too wide. Each must show in e+ notation
        // within the cell width less 4 pixels, within 0.1% of the whole value, with the whole
        // value as its tooltip.
        view->setColumnWidth(4, 100);
        const QFontMetrics metrics(view->font());
        for (const auto &[row, whole] : {std::pair{10, range}, std::pair{11, variance}}) {
            const QString shown = Shown(row, 4);
            QVERIFY2(shown.contains(QStringLiteral("e+")), qPrintable(shown));
            QVERIFY(metrics.horizontalAdvance(shown) <= CellRect(row, 4).width() - 4);
            bool ok = false;
            const double value = shown.toDouble(&ok);
            QVERIFY(ok);
            QVERIFY(std::fabs(value / whole.toDouble() - 1) < 1e-3);
            QCOMPARE(ToolTipAt(row, 4), whole);
        }
        // A column that runs past the grid's right edge fits the part shown.
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setColumnWidth(4, 300);
        // The view is cut so that the viewport ends about 104 pixels past the cell's left edge.
        // Only that part of the 300-pixel column is visible, and the rounding must fit that part.
        view->resize(view->viewport()->mapTo(view.get(), CellRect(10, 4).topLeft()).x() + 104, view->height());
        QApplication::processEvents();
        const QString cut = Shown(10, 4);
        QVERIFY2(metrics.horizontalAdvance(cut) <= view->viewport()->width() - CellRect(10, 4).left() - 4, qPrintable(cut));
        QVERIFY2(cut.contains(QStringLiteral("e+14")), qPrintable(cut));
        view->resize(900, 500);
        view->setColumnWidth(4, 100);

        // A value that fits shows as it is and has no tooltip to add.
        QCOMPARE(Shown(12, 4), QStringLiteral("       12.5000").right(Shown(12, 4).size()));
        QVERIFY(ToolTipAt(12, 4).isEmpty());
        // A text is elided on the right, its start kept.
        view->setColumnWidth(3, 60);
        const QString label = Shown(11, 3);
        // A text cell ends in an ellipsis, U+2026, and keeps the start of its text; its tooltip is
        // the trimmed whole text.
        QVERIFY2(label.endsWith(QChar(0x2026)), qPrintable(label));
        QVERIFY(Cells().Text(11, 3).startsWith(label.chopped(1)));
        QCOMPARE(ToolTipAt(11, 3), Cells().Text(11, 3).trimmed());
    }

    void the_procedure_list_selects_procedures_by_row()
    {
        QTableWidget list(ProcedureListRows, 1);
        // Row labels come from each row's procedure through ProcedureOfListRow.
        for (int row = 0; row < ProcedureListRows; ++row)
            list.setItem(row, 0, new QTableWidgetItem(FindProcedure(ProcedureOfListRow(row))->listText.toString()));
        list.setSelectionMode(QAbstractItemView::SingleSelection);
        AttachProcedureList(&list);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Selecting a row chooses its procedure and sets the title: row 0 is Frequencies, row 20
        // Chi-Square Distribution, row 3 Z-Score.
        list.selectRow(0);
        QCOMPARE(Shared().CurrentProcedure, static_cast<int>(ProcFrequencies));
        QCOMPARE(setupView.title, QStringLiteral("Frequencies"));
        list.selectRow(20);
        QCOMPARE(Shared().CurrentProcedure, static_cast<int>(ProcChiSquareDistribution));
        list.selectRow(3);
        QCOMPARE(Shared().CurrentProcedure, static_cast<int>(ProcZScore));
        // Clearing the selection keeps Z-Score as the procedure and leaves row 3 selected, so the
        // list never shows no procedure.
        list.clearSelection();
        QCOMPARE(Shared().CurrentProcedure, static_cast<int>(ProcZScore));
        QCOMPARE(list.selectionModel()->selectedIndexes().size(), 1);
        QCOMPARE(list.selectionModel()->selectedIndexes().first().row(), 3);
    }
};

VELTRONA_GUI_TEST_MAIN(SumGridTest)
#include "SumGridTest.moc"

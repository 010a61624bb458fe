/*
 * Checks that each procedure's example data set, as ExampleDataSet lists it, lands in the grid
 * exactly. LoadExample must lay out the chosen procedure afresh, write each listed cell once, set
 * DataEntered and RestoreSavedGrid, and refresh the toolbar last. CatalogueFixture supplies the
 * grid, a view that records its calls, and Choose and SetupProcedure; each test chooses a
 * procedure before loading. Other tests check the transcribed values by column sums and counts,
 * the form sets' texts, and the case sets' column names and row limits. They also cover typed
 * data, unknown ids and loading another procedure's set.
 */
#include "CatalogueFixture.h"
#include "CaseName.h"

#include "examples/ExampleDataSets.h"
#include "examples/ExampleLoader.h"
#include "procedures/catalogue/GridLayouts.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

namespace veltrona {
namespace {

using Cell = std::pair<int, int>;

// Every cell's text, by (row, column).
std::map<Cell, QString> Snapshot(const GridCells &grid)
{
    // A map over every position, empty cells included, so two snapshots are equal only if the
    // whole grid matches.
    std::map<Cell, QString> cells;
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int column = 0; column < grid.ColumnCount(); ++column)
            cells[{row, column}] = grid.Text(row, column);
    }
    return cells;
}

class ExampleLoader : public testing::CatalogueFixture
{
protected:
    // The grid as a fresh layout of `procedure` leaves it.
    std::map<Cell, QString> FreshLayout(int procedure)
    {
        // The grid and the restore flag are cleared before SetupProcedure, so the snapshot is the
        // bare layout that LoadExample is expected to start from.
        Choose(procedure);
        SumGridCells().DeleteAllRows();
        Shared().RestoreSavedGrid = false;
        SetupProcedure();
        return Snapshot(grid);
    }

    // The texts of column `column`, rows 1 to `rows`, joined for counting.
    QStringList Column(int column, int rows) const
    {
        // Row 0 holds the column names, so data rows start at 1.
        QStringList texts;
        for (int row = 1; row <= rows; ++row)
            texts << grid.Text(row, column);
        return texts;
    }

    // Reads the set's own write list, not the grid, and skips row 0 where the names sit. A text
    // that is not a number adds 0.
    double ColumnSum(int procedure, int column) const
    {
        double sum = 0;
        for (const ExampleWrite &w : ExampleDataSet(procedure)) {
            if (w.column == column && w.row > 0)
                sum += w.text.toDouble();
        }
        return sum;
    }
};

TEST_F(ExampleLoader, Each_set_writes_its_cells_once_into_its_fresh_layout_and_nothing_else)
{
    // Writes per procedure, indexed by procedure id; their total, 404, is checked after the loop.
    const int counts[ProcedureCount] = {36, 16, 3, 3, 2, 4, 10, 22, 3, 6, 4, 8, 15, 42, 63, 123, 1, 2, 3, 2, 36};
    int all = 0;
    for (int procedure = 0; procedure < ProcedureCount; ++procedure) {
        SCOPED_TRACE(procedure);
        const std::vector<ExampleWrite> writes = ExampleDataSet(procedure);
        EXPECT_EQ(int(writes.size()), counts[procedure]);
        all += int(writes.size());
        std::set<Cell> written;
        for (const ExampleWrite &w : writes)
            EXPECT_TRUE(written.insert({w.row, w.column}).second) << "cell written twice: " << w.row << ", " << w.column;

        std::map<Cell, QString> expected = FreshLayout(procedure);
        for (const ExampleWrite &w : writes) {
            // Checked before the write, so a cell outside the layout is reported by its position
            // rather than as a whole-map mismatch.
            ASSERT_TRUE(expected.count({w.row, w.column})) << "outside the layout: " << w.row << ", " << w.column;
            expected[{w.row, w.column}] = w.text;
        }
        // Clearing the calls makes last() refer to this load alone, and resetting DataEntered
        // makes the load set it itself.
        view.calls.clear();
        Shared().DataEntered = false;
        LoadExample(procedure);
        EXPECT_EQ(Snapshot(grid), expected);
        EXPECT_TRUE(Shared().DataEntered);
        EXPECT_TRUE(Shared().RestoreSavedGrid);
        ASSERT_FALSE(view.calls.isEmpty());
        EXPECT_EQ(view.calls.last(), QStringLiteral("UpdateToolbarState")) << "the toolbar is refreshed last";
    }
    EXPECT_EQ(all, 404);
}

TEST_F(ExampleLoader, The_transcribed_columns_add_up)
{
    // Sums of transcribed columns: one wrong digit anywhere in a column changes its sum.
    const struct {
        int procedure, column;
        double sum;
    } sums[] = {
        {1, 1, 333900}, {1, 2, 10119}, {6, 1, 864},  {6, 2, 864},     {0, 1, 1771700},
        {13, 1, 997800}, {13, 2, 312}, {14, 3, 771}, {15, 1, 24},     {15, 2, 1995600}, {15, 3, 610},
    };
    for (const auto &s : sums)
        EXPECT_DOUBLE_EQ(ColumnSum(s.procedure, s.column), s.sum) << "set " << s.procedure << " column " << s.column;

    Choose(ProcFrequencies);
    LoadExample(ProcFrequencies);
    const QStringList jobs = Column(1, 35);
    // 20 + 8 + 4 + 3 = 35, so each of the 35 cases holds one of the four job names.
    EXPECT_EQ(jobs.count(QStringLiteral("Technician")), 20);
    EXPECT_EQ(jobs.count(QStringLiteral("Clerk")), 8);
    EXPECT_EQ(jobs.count(QStringLiteral("Manager")), 4);
    EXPECT_EQ(jobs.count(QStringLiteral("Mechanic")), 3);

    Choose(ProcLogisticRegression);
    LoadExample(ProcLogisticRegression);
    // 24 ones and 16 zeros cover all 40 rows of the first column.
    EXPECT_EQ(Column(1, 40).count(QStringLiteral("1")), 24);
    EXPECT_EQ(Column(1, 40).count(QStringLiteral("0")), 16);

    Choose(ProcDescriptives);
    LoadExample(ProcDescriptives);
    EXPECT_EQ(grid.Text(1, 1), QStringLiteral("45000"));
    Choose(ProcCorrelation);
    LoadExample(ProcCorrelation);
    EXPECT_EQ(grid.Text(1, 1), QStringLiteral("72000"));
}

TEST_F(ExampleLoader, Form_sets_keep_their_texts_and_blank_the_unused_labels)
{
    Choose(ProcZScore);
    LoadExample(ProcZScore);
    // mid(1) drops row 1 and leaves rows 2 to 4. The result box must show the form's template
    // lines, each ending in a newline.
    EXPECT_EQ(Column(1, 4).mid(1), (QStringList{"140", "120", "20"}));
    EXPECT_EQ(view.resultBoxText, FindFormLayout(ProcZScore)->templateLines.join(u'\n') + u'\n');

    Choose(ProcChiSquareIndependence);
    LoadExample(ProcChiSquareIndependence);
    EXPECT_EQ(grid.Text(2, 1), QStringLiteral("Children"));
    // Labels the example does not use must be blank: columns 5 to 7 of row 2, and rows 6 to 8 of
    // column 1.
    for (int column = 5; column <= 7; ++column)
        EXPECT_EQ(grid.Text(2, column), QString()) << column;
    for (int row = 6; row <= 8; ++row)
        EXPECT_EQ(grid.Text(row, 1), QString()) << row;

    Choose(ProcAnova);
    LoadExample(ProcAnova);
    for (int column = 4; column <= 6; ++column)
        EXPECT_EQ(grid.Text(2, column), QString()) << column;

    // Values are kept exactly as written, with the leading point (".50", not "0.5").
    const struct {
        int procedure, row;
        const char *text;
    } pointed[] = {{ProcProportionCI, 2, ".50"}, {ProcZTest1, 2, ".10"}, {ProcZTest1, 3, ".15"}};
    for (const auto &p : pointed) {
        Choose(p.procedure);
        LoadExample(p.procedure);
        EXPECT_EQ(grid.Text(p.row, 1), QString::fromLatin1(p.text));
    }
    Choose(ProcZTest2);
    LoadExample(ProcZTest2);
    EXPECT_EQ(grid.Text(3, 1), QStringLiteral(".23"));
    EXPECT_EQ(grid.Text(3, 2), QStringLiteral(".07"));
}

TEST_F(ExampleLoader, Case_sets_rename_their_columns_and_leave_the_rest_of_the_grid)
{
    const struct {
        int procedure;
        QStringList names;
        int firstEmptyRow;
    } cases[] = {
        {ProcOlsRegression, {"Income", "EduYrs", "WorkYrs"}, 21},
        {ProcLogisticRegression, {"Voted", "Income", "EduYrs"}, 41},
        {ProcDescriptives, {"Income"}, 36},
        {ProcFrequencies, {"JobCat"}, 36},
        {ProcCorrelation, {"Income", "EduYrs"}, 21},
    };
    // RowLimit 102 gives rows 0 to 100, checked below by a row count of 101 and the label "100" in
    // the last row.
    Shared().RowLimit = 102;  // the smallest data limit, 100 cases
    for (const auto &c : cases) {
        SCOPED_TRACE(c.procedure);
        Choose(c.procedure);
        LoadExample(c.procedure);
        for (int i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(grid.Text(0, i + 1), c.names[i]);
        // The regression layouts carry extra columns 4 to 11, named X3 to X10, which the example
        // must leave empty.
        if (c.procedure == ProcOlsRegression || c.procedure == ProcLogisticRegression) {
            for (int column = 4; column <= 11; ++column) {
                EXPECT_EQ(grid.Text(0, column), QStringLiteral("X%1").arg(column - 1));
                EXPECT_EQ(grid.Text(1, column), QString());
            }
        }
        // firstEmptyRow is one past the last case, e.g. row 36 after the 35 Descriptives cases.
        for (int column = 1; column <= int(c.names.size()); ++column)
            EXPECT_EQ(grid.Text(c.firstEmptyRow, column), QString());
        EXPECT_EQ(grid.RowCount(), 101);
        EXPECT_EQ(grid.Text(100, 0), QStringLiteral("100"));
    }
}

TEST_F(ExampleLoader, Typed_data_go_and_loading_twice_gives_the_same_grid)
{
    Choose(ProcOlsRegression);
    // One typed cell lies beside the example's columns and one below its rows; loading must clear
    // both.
    grid.SetText(1, 9, QStringLiteral("typed"));
    grid.SetText(25, 1, QStringLiteral("typed"));
    LoadExample(ProcOlsRegression);
    EXPECT_EQ(grid.Text(1, 9), QString());
    EXPECT_EQ(grid.Text(25, 1), QString());
    // A second load must give the identical grid.
    const auto first = Snapshot(grid);
    LoadExample(ProcOlsRegression);
    EXPECT_EQ(Snapshot(grid), first);
}

TEST_F(ExampleLoader, An_unknown_id_lays_out_afresh_and_writes_nothing)
{
    Choose(ProcZScore);
    const auto fresh = FreshLayout(ProcZScore);
    grid.SetText(2, 1, QStringLiteral("7"));
    // Both ids lie just outside 0..ProcedureCount-1. The grid returns to the current procedure's
    // fresh layout and the typed 7 is gone. DataEntered is still set and the toolbar still
    // refreshed.
    for (const int id : {-1, ProcedureCount}) {
        view.calls.clear();
        Shared().DataEntered = false;
        LoadExample(id);
        EXPECT_EQ(Snapshot(grid), fresh) << id;
        EXPECT_TRUE(Shared().DataEntered);
        EXPECT_EQ(view.calls.last(), QStringLiteral("UpdateToolbarState"));
    }
}

// Z-Score stays the current form, and the logistic set is written only into cells the form has.
// The row count therefore stays the form's, and (1,1) takes the set's first value.
TEST_F(ExampleLoader, Another_procedures_set_writes_only_inside_the_current_form)
{
    Choose(ProcZScore);
    LoadExample(ProcLogisticRegression);
    EXPECT_EQ(grid.RowCount(), FindFormLayout(ProcZScore)->rowCount);
    EXPECT_EQ(grid.Text(1, 1), QStringLiteral("1")) << "the cells the form has are written";
}

}  // namespace
}  // namespace veltrona

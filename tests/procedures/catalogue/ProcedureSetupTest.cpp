/*
 * Checks how choosing a procedure sets up the window: the list row picked, the title and list
 * markers, the status hint, the grid laid out for raw-data procedures and its first result cells,
 * the side controls, and the toolbar order during a restore. Every test drives the
 * CatalogueFixture through Choose or SumStatListChange and then reads the fake view, the fake grid
 * and the Shared() state it holds. Each check therefore sees whatever the last layout left behind.
 * A current procedure of -2 stands for one outside the catalogue and is expected to lay out
 * nothing.
 */
#include "CatalogueFixture.h"

#include "base/SharedState.h"
#include "procedures/catalogue/CatalogueState.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "procedures/catalogue/ProcedureSetup.h"

#include <gtest/gtest.h>

using namespace veltrona;
using veltrona::testing::CatalogueFixture;
using veltrona::testing::FakeSetupView;

namespace {

// Fixture for these tests; it only changes how the base fixture's setup ends.
class ProcedureSetup : public CatalogueFixture
{
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        // Cleared once the base setup has run, so a test's first layout is a bare one;
        // SetupProcedure turns the flag back on after laying out, as
        // set_up_sets_restore_saved_grid_again_after_a_bare_layout checks.
        Shared().RestoreSavedGrid = false;
    }
};

}  // namespace

// List rows run in an order of their own, not the procedure numbering: row 0 is Frequencies, whose
// hint is the last entry of the table in each_procedure_shows_its_instruction_text_word_for_word.
// Rows 0, 1, 13, 15 and 20 sample the start, middle and end of the list.
TEST_F(ProcedureSetup, a_list_row_selects_its_procedure_and_title)
{
    struct Case
    {
        int row;
        int procedure;
        const char *title;
    };
    const Case cases[] = {
        {0, ProcFrequencies, "Frequencies"},
        {1, ProcDescriptives, "Descriptive Statistics"},
        {13, ProcAnova, "One-Way Analysis of Variance"},
        {15, ProcOlsRegression, "OLS Regression"},
        {20, ProcChiSquareDistribution, "Chi Square Distribution"},
    };
    for (const Case &c : cases) {
        // ASSERT stops the test at the first refused row, since the checks after it would only
        // compare against a layout that never happened.
        ASSERT_TRUE(SumStatListChange(c.row));
        EXPECT_EQ(Shared().CurrentProcedure, c.procedure);
        EXPECT_EQ(view.title, QString::fromUtf8(c.title));
        // Exactly one marker may be set after each change: the chosen row's is 1 and every other
        // row's is 0, so a marker left from the previous case fails here.
        for (int row = 0; row < ProcedureListRows; ++row)
            EXPECT_EQ(view.listMarkers[static_cast<size_t>(row)], row == c.row ? 1 : 0) << c.row << " " << row;
    }
}

// A value in cell (1,1) and a sentinel title catch any relayout: a refused row must change neither
// the procedure, the title nor the grid.
TEST_F(ProcedureSetup, a_change_to_no_row_keeps_the_current_procedure)
{
    Choose(ProcDescriptives);
    grid.SetText(1, 1, QStringLiteral("5"));
    view.title = QStringLiteral("(unchanged)");
    // Negative rows and 21 are all refused alike; row 20 is the last row the first test selects.
    for (int row : {-1, -2, 21}) {
        EXPECT_FALSE(SumStatListChange(row));
        EXPECT_EQ(Shared().CurrentProcedure, ProcDescriptives);
    }
    EXPECT_EQ(view.title, QStringLiteral("(unchanged)"));
    EXPECT_EQ(grid.Text(1, 1), QStringLiteral("5"));
    // Row 1 is still Descriptive Statistics' row, matching the first test's mapping.
    EXPECT_EQ(ListRowOfProcedure(Shared().CurrentProcedure), 1);
}

// The expected table is indexed by procedure number, so its order has to follow the catalogue's
// numbering: index 0 holds the descriptive statistics hint and index 20 the frequencies hint.
TEST_F(ProcedureSetup, each_procedure_shows_its_instruction_text_word_for_word)
{
    // Shared endings: cube is appended to the three hints for two-variable and regression data,
    // twoSample fills two entries and distribution four, so editing one of these strings changes
    // every entry that uses it.
    const QString cube = QStringLiteral(
        "Drag and drop compatible data files into the 'Cube' for loading or click the Cube to manage loaded data.");
    const QString twoSample = QStringLiteral(
        "Enter the mean, standard deviation, and sample size as indicated for each sample (column) and click calculate.");
    const QString distribution = QStringLiteral("Enter the information requested and click calculate to find the probability.");
    // The comparison is exact, so the double spaces after some first sentences are part of the
    // expected text.
    const QString expected[ProcedureCount] = {
        QStringLiteral("Enter or load data to calculate descriptive statistics.  Drag and drop compatible data files into the 'Cube' for loading or click the Cube to manage loaded data."),
        QStringLiteral("Enter a series of means and sample sizes to calculate a mean for combined groups."),
        QStringLiteral("Enter one score from a distribution of scores, the mean and the standard deviation of the distribution."),
        QStringLiteral("Enter the sample size (n), mean, and standard deviation (std dev) and click calculate to estimate the margin of error."),
        QStringLiteral("Enter the sample size (n) and proportion and click calculate to estimate the margin of error."),
        QStringLiteral("Enter counts in each cell to evaluate the accuracy of a diagnostic test in identifying disease presence or absence."),
        QStringLiteral("Enter the observed frequency and hypothesized expected frequency for each group and click calculate to estimate variation from the hypothesized distribution."),
        QStringLiteral("Enter frequencies (counts) and click calculate. The columns represent one variable with up to six subgroups. The rows represent a second variable with up to six subgroups."),
        QStringLiteral("Enter the summary statistics as indicated and click calculate. The population proportion is the assumed proportion used to compare to the sample proportion."),
        QStringLiteral("Enter the proportions and sample sizes for each sample as indicated and click calculate."),
        QStringLiteral("Enter the summary statistics as indicated and click calculate. The population mean is the assumed mean used to compare to the sample mean."),
        twoSample,
        twoSample,
        QStringLiteral("Enter data for two interval/ratio variables.  ") + cube,
        QStringLiteral("Enter data for an interval/ratio dependent variable and up to ten independent variables. ") + cube,
        QStringLiteral("Enter data for a dichotomous dependent variable and up to ten independent variables. ") + cube,
        distribution,
        distribution,
        distribution,
        distribution,
        QStringLiteral("Enter or load data to calculate frequencies.  Drag and drop compatible data files into the 'Cube' for loading or click the Cube to manage loaded data."),
    };
    for (int procedure = 0; procedure < ProcedureCount; ++procedure) {
        Choose(procedure);
        EXPECT_EQ(view.status, expected[procedure]) << procedure;
    }
    view.status = QStringLiteral("kept");
    // With -2 as the current procedure ShowProcedureHint finds no hint, and the sentinel status
    // must survive the call.
    Shared().CurrentProcedure = -2;
    ShowProcedureHint();
    EXPECT_EQ(view.status, QStringLiteral("kept"));
}

// Raw-data layouts at the default limit have 2001 rows, a heading row plus cases 1 to 2000, and 12
// columns whatever the number of data columns.
TEST_F(ProcedureSetup, observation_layouts_at_the_default_limit)
{
    struct Case
    {
        int procedure;
        // Comma-separated pixel widths from column 0 on; columns past the end of the list are
        // expected to report -1.
        const char *widths;
        const char *heading;
        // How many columns take data; GoodnessOfFit names three columns but takes data in two, so
        // its Std Resid column gets no dots.
        int dataColumns;
        QStringList names;  // row 0, columns 1 on
    };
    // Both regressions share these eleven names: the dependent column and X1 to X10.
    const QStringList regression = {QStringLiteral("Var Y"), QStringLiteral("X1"), QStringLiteral("X2"),
                                    QStringLiteral("X3"), QStringLiteral("X4"), QStringLiteral("X5"),
                                    QStringLiteral("X6"), QStringLiteral("X7"), QStringLiteral("X8"),
                                    QStringLiteral("X9"), QStringLiteral("X10")};
    const Case cases[] = {
        {ProcDescriptives, "54,100,30,162,180,60,60,60", "Obs", 1, {QStringLiteral("Var X")}},
        {ProcWeightedMean, "50,80,80,30,140,130,60,60", "Group", 2, {QStringLiteral("Mean"), QStringLiteral("Count")}},
        {ProcGoodnessOfFit, "50,80,80,84,30,138,70,60,60", "Group", 2,
         {QStringLiteral("Observed"), QStringLiteral("Expected"), QStringLiteral("Std Resid")}},
        {ProcCorrelation, "54,70,70,30,220,80,60,60", "Obs", 2, {QStringLiteral("Var Y"), QStringLiteral("Var X")}},
        {ProcOlsRegression, "54,70,70,70,70,70,70,70,70,70,70,70", "Obs", 11, regression},
        {ProcLogisticRegression, "54,70,70,70,70,70,70,70,70,70,70,70", "Obs", 11, regression},
        {ProcFrequencies, "54,100,30,250,90,60,60,60", "Obs", 1, {QStringLiteral("Var X")}},
    };
    for (const Case &c : cases) {
        // Tags every failure inside the loop with the procedure number.
        SCOPED_TRACE(c.procedure);
        Choose(c.procedure);
        EXPECT_TRUE(Shared().RawDataLayout);
        EXPECT_EQ(Shared().DataColumnCount, c.dataColumns);
        ASSERT_EQ(grid.RowCount(), 2001);
        ASSERT_EQ(grid.ColumnCount(), 12);
        EXPECT_EQ(grid.Text(0, 0), QString::fromUtf8(c.heading));
        EXPECT_EQ(grid.Text(1, 0), QStringLiteral("1"));
        EXPECT_EQ(grid.Text(2000, 0), QStringLiteral("2000"));
        // Names start at column 1 because column 0 holds the heading and the case numbers; every
        // column after the last name must have an empty heading.
        for (int col = 1; col <= c.names.size(); ++col)
            EXPECT_EQ(grid.Text(0, col), c.names[col - 1]);
        for (int col = static_cast<int>(c.names.size()) + 1; col < 12; ++col)
            EXPECT_TRUE(grid.Text(0, col).isEmpty()) << col;
        // E.g. Descriptives lists 8 widths, 54 for column 0 through 60 for column 7, so columns 8
        // to 11 must report -1; the regressions list all 12.
        const QStringList widths = QString::fromUtf8(c.widths).split(u',');
        for (int col = 0; col < 12; ++col)
            EXPECT_EQ(grid.ColumnWidth(col), col < widths.size() ? widths[col].toInt() : -1) << col;
        EXPECT_EQ(grid.Alignment(0), ColumnAlignment::Left);
        EXPECT_EQ(grid.Alignment(1), ColumnAlignment::Right);
        // Data cells are dotted from row 1 to row 51 only; the heading row, row 52 and the first
        // column after the data are checked to stay plain.
        for (int col = 1; col <= c.dataColumns; ++col) {
            EXPECT_FALSE(Dotted(0, col));
            EXPECT_TRUE(Dotted(1, col));
            EXPECT_TRUE(Dotted(51, col));
            EXPECT_FALSE(Dotted(52, col));
        }
        EXPECT_FALSE(Dotted(1, c.dataColumns + 1));
        // A fresh layout leaves the first data cell empty and not editable.
        EXPECT_TRUE(grid.Text(1, 1).isEmpty());
        EXPECT_FALSE(grid.IsEditable(1, 1));
        EXPECT_TRUE(view.verticalScrollBar);
        EXPECT_FALSE(view.resultBoxVisible);
        EXPECT_TRUE(view.resultBoxText.isEmpty());
        // Only the regressions, with 11 data columns, need a horizontal scroll bar.
        EXPECT_EQ(view.horizontalScrollBar, c.dataColumns == 11);
        EXPECT_TRUE(view.dropEnabled);
        EXPECT_EQ(view.dropHelpTag, QStringLiteral("Click to manage data"));
    }
}

// Each case chooses its procedure again and reads one cell of the new layout: labels sit in the
// label column, counts start as 0 and statistics as 0.0000.
TEST_F(ProcedureSetup, result_cells_start_with_their_labels_and_zero_values)
{
    struct Case
    {
        int procedure;
        int row, column;
        const char *text;
    };
    const Case cases[] = {
        {ProcDescriptives, 2, 3, "Descriptive Results"},
        {ProcDescriptives, 4, 3, "Count"},
        {ProcDescriptives, 11, 3, "Population Variance"},
        {ProcDescriptives, 15, 3, "Standard Error"},
        {ProcDescriptives, 4, 4, "0"},
        {ProcDescriptives, 5, 4, "0.0000"},
        {ProcDescriptives, 15, 4, "0.0000"},
        {ProcDescriptives, 3, 3, ""},
        {ProcCorrelation, 2, 4, "Correlation Statistics"},
        {ProcCorrelation, 5, 4, "Pearson r"},
        {ProcCorrelation, 6, 4, "p<"},
        {ProcCorrelation, 7, 4, "Coeff. of Determination"},
        {ProcCorrelation, 4, 5, "0"},
        {ProcCorrelation, 7, 5, "0.0000"},
        {ProcFrequencies, 2, 3, "Frequencies                 "},
        {ProcFrequencies, 6, 3, "Goodness of Fit Chi-Square"},
        {ProcFrequencies, 7, 3, "P < "},
        {ProcFrequencies, 5, 4, "0"},
        {ProcFrequencies, 6, 4, "0.0000"},
        {ProcFrequencies, 10, 3, "Categories in Rank Order    "},
        {ProcFrequencies, 10, 4, "Count"},
        {ProcWeightedMean, 2, 4, "Weighted Mean"},
        {ProcWeightedMean, 4, 4, "Number of Means"},
        {ProcWeightedMean, 8, 4, "Unweighted Mean"},
        {ProcWeightedMean, 6, 5, "0"},
        {ProcWeightedMean, 8, 5, "0.0000"},
        {ProcGoodnessOfFit, 2, 5, "Goodness of Fit"},
        {ProcGoodnessOfFit, 8, 5, "P<"},
        {ProcGoodnessOfFit, 5, 6, "0"},
        {ProcGoodnessOfFit, 7, 6, "0.0000"},
        {ProcOlsRegression, 2, 3, ""},
    };
    for (const Case &c : cases) {
        Choose(c.procedure);
        EXPECT_EQ(grid.Text(c.row, c.column), QString::fromUtf8(c.text))
            << c.procedure << " (" << c.row << "," << c.column << ")";
    }
    // The padded Frequencies heading must keep all 28 characters, trailing blanks included, since
    // the comparison above is exact.
    EXPECT_EQ(QStringLiteral("Frequencies                 ").size(), 28);

    // Thin solid bottom borders underline heading rows 2 and 10 in the two result columns of
    // Frequencies; column 5 stays bare there, while GoodnessOfFit, whose labels and values sit in
    // columns 5 and 6, underlines those.
    Choose(ProcFrequencies);
    for (int col : {3, 4}) {
        EXPECT_EQ(grid.Border(2, col, CellSide::Bottom), BorderStyle::ThinSolid);
        EXPECT_EQ(grid.Border(10, col, CellSide::Bottom), BorderStyle::ThinSolid);
    }
    EXPECT_EQ(grid.Border(2, 5, CellSide::Bottom), BorderStyle::None);
    Choose(ProcGoodnessOfFit);
    EXPECT_EQ(grid.Border(2, 5, CellSide::Bottom), BorderStyle::ThinSolid);
    EXPECT_EQ(grid.Border(2, 6, CellSide::Bottom), BorderStyle::ThinSolid);
}

TEST_F(ProcedureSetup, observation_layouts_follow_the_data_limit)
{
    for (int limit : {100, 100000}) {
        // RowLimit is set two above the case count: a limit of 102 gives 101 grid rows whose last
        // case number is 100, and the default limit gives the 2001 rows seen above by the same
        // rule. The dotted band still stops at row 51 however many rows there are.
        Shared().RowLimit = limit + 2;
        Choose(ProcWeightedMean);
        ASSERT_EQ(grid.RowCount(), limit + 1);
        EXPECT_EQ(grid.Text(limit, 0), QString::number(limit));
        EXPECT_TRUE(Dotted(51, 2));
        EXPECT_FALSE(Dotted(52, 2));
    }
    // Of the two layouts only the one for 100,000 cases counts a show of the wheel, and the wheel
    // is hidden again once the layout ends.
    EXPECT_EQ(view.wheelShows, 1);  // only above 2,000 cases
    EXPECT_FALSE(view.wheelVisible);
}

// Regression fills headings up to column 11; the Descriptives layout that follows must clear them
// all and drop the horizontal scroll bar rather than inherit them.
TEST_F(ProcedureSetup, a_new_layout_starts_from_an_empty_grid)
{
    Choose(ProcOlsRegression);
    Choose(ProcDescriptives);
    EXPECT_EQ(grid.Text(0, 1), QStringLiteral("Var X"));
    for (int col = 2; col < 12; ++col)
        EXPECT_TRUE(grid.Text(0, col).isEmpty()) << col;
    EXPECT_FALSE(view.horizontalScrollBar);
}

TEST_F(ProcedureSetup, the_frame_sets_the_side_controls_by_layout_kind)
{
    // A left-over cell in the procedure cell buffer and a stub reporting the store's column count
    // let the test see both what the frame clears and how the drop target picks its picture.
    ProcedureCellBuffer().Set(3, 3, QStringLiteral("left over"));
    int storeColumns = 0;
    SetStoreColumnsReader([&] { return storeColumns; });

    Choose(ProcDescriptives);
    // With no store columns the picture is StoreEmpty; once the stub reports 3, a raw-data
    // procedure shows StoreHasData.
    EXPECT_EQ(view.dropPicture, DropTargetPicture::StoreEmpty);
    storeColumns = 3;
    Choose(ProcFrequencies);
    EXPECT_EQ(view.dropPicture, DropTargetPicture::StoreHasData);
    EXPECT_FALSE(view.confidencePanelVisible);

    // MeanCI is a form procedure: no raw-data layout, no data columns, no scroll bars, and a
    // visible result box at left 220 in place of a usable drop target.
    Choose(ProcMeanCI);
    EXPECT_FALSE(Shared().RawDataLayout);
    EXPECT_EQ(Shared().DataColumnCount, 0);
    EXPECT_FALSE(view.verticalScrollBar);
    EXPECT_FALSE(view.horizontalScrollBar);
    EXPECT_TRUE(view.resultBoxVisible);
    EXPECT_EQ(view.resultBoxLeft, 220);
    EXPECT_FALSE(view.dropEnabled);
    EXPECT_EQ(view.dropPicture, DropTargetPicture::NotAvailable);
    EXPECT_EQ(view.dropHelpTag, QStringLiteral("Not available for this procedure"));
    // Of the procedures chosen here, only MeanCI and ProportionCI show the confidence panel.
    EXPECT_TRUE(view.confidencePanelVisible);
    Choose(ProcProportionCI);
    EXPECT_TRUE(view.confidencePanelVisible);
    Choose(ProcZScore);
    EXPECT_FALSE(view.confidencePanelVisible);

    EXPECT_TRUE(view.gridEnabled);
    // After these layouts the buffer spans 9 by 9 cells, indexes 0 to 8, and the left-over text at
    // (3,3) is gone.
    EXPECT_EQ(ProcedureCellBuffer().LastRow(), 8);
    EXPECT_EQ(ProcedureCellBuffer().LastColumn(), 8);
    for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j)
            EXPECT_TRUE(ProcedureCellBuffer().At(i, j).isEmpty());
}

TEST_F(ProcedureSetup, the_toolbar_is_refreshed_before_the_saved_cells_come_back)
{
    Choose(ProcDescriptives);
    grid.SetText(1, 1, QStringLiteral("4"));
    Choose(ProcZScore);
    // Cleared so both indexes come from this one switch back to Descriptives, whose saved cell
    // makes the restore record Toolbar4=1.
    view.calls.clear();
    Choose(ProcDescriptives);
    const int refresh = view.calls.indexOf(QStringLiteral("UpdateToolbarState"));
    const int copy = view.calls.indexOf(QStringLiteral("Toolbar4=1"));
    // Both entries must exist before their order means anything.
    ASSERT_GE(refresh, 0);
    ASSERT_GE(copy, 0);
    EXPECT_LT(refresh, copy);
}

TEST_F(ProcedureSetup, set_up_sets_restore_saved_grid_again_after_a_bare_layout)
{
    // Typing a value and switching away and back puts a saved grid in place, so a bare layout is
    // told apart by its empty cell.
    Choose(ProcDescriptives);
    grid.SetText(1, 1, QStringLiteral("4"));
    Choose(ProcZScore);
    Choose(ProcDescriptives);
    // New: the bare layout, whatever was saved.
    Shared().RestoreSavedGrid = false;
    SetupProcedure();
    EXPECT_TRUE(grid.Text(1, 1).isEmpty());
    // After the bare layout the flag is on again, so the next switch restores as usual.
    EXPECT_TRUE(Shared().RestoreSavedGrid);
}

TEST_F(ProcedureSetup, a_procedure_outside_the_catalogue_lays_out_nothing)
{
    Choose(ProcDescriptives);
    view.title = QStringLiteral("kept");
    // -2 lies outside the catalogue: the grid is emptied to 0 rows but keeps its 12 columns, the
    // title stays, the raw-data flag is off and no list marker is set.
    Shared().CurrentProcedure = -2;
    SetupProcedure();
    EXPECT_EQ(view.title, QStringLiteral("kept"));
    EXPECT_EQ(grid.RowCount(), 0);
    EXPECT_EQ(grid.ColumnCount(), 12);
    EXPECT_FALSE(Shared().RawDataLayout);
    EXPECT_TRUE(view.resultBoxVisible);
    for (int row = 0; row < ProcedureListRows; ++row)
        EXPECT_EQ(view.listMarkers[static_cast<size_t>(row)], 0);
}

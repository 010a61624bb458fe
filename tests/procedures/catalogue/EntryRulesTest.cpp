/*
 * Checks the rules that decide which grid cells take typing, how clicks and arrow keys open and
 * move the editing, where dotted entry borders and solid underlines go, how typed text sets
 * DataEntered and the toolbar, and which fills cells get. Observation procedures are laid out
 * through Choose from CatalogueFixture, while form procedures use the local Form helper, which
 * only sets the shared state and refills the grid with empty rows; table-driven cases pick one or
 * the other through IsObservationProcedure. IsLockedCell takes the column first and the row
 * second, while OpenCellByClick, Dotted and Move take the row first.
 */
#include "CatalogueFixture.h"

#include "base/SharedState.h"
#include "procedures/catalogue/CatalogueState.h"
#include "procedures/catalogue/EntryRules.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "procedures/catalogue/ProcedureSetup.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

using namespace veltrona;
using veltrona::testing::CatalogueFixture;
using veltrona::testing::FakeSetupView;

namespace {

class EntryRules : public CatalogueFixture
{
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        // Cleared so that each layout starts bare instead of bringing back a saved grid, which the
        // form layout tests show SetupProcedure does while this flag is set.
        Shared().RestoreSavedGrid = false;
    }

    // A form procedure's grid of `rows` rows, as the form layouts leave it.
    void Form(int procedure, int rows = 17)
    {
        // Sets the procedure and the raw-data state the way a form's layout leaves them, then
        // rebuilds the grid with `rows` empty rows, drawing no labels or borders.
        Shared().CurrentProcedure = procedure;
        Shared().RawDataLayout = false;
        Shared().DataColumnCount = 0;
        grid.DeleteAllRows();
        for (int r = 0; r < rows; ++r)
            grid.AddRow(QString());
    }

    // Turns the move into a plain (row, column) pair so it compares directly with Cell; nullopt
    // means the key would leave the entry region and the editing stays put.
    std::optional<std::pair<int, int>> Move(int row, int column, GridKey key)
    {
        const auto move = MoveEditingByKey(grid, row, column, key);
        if (!move)
            return std::nullopt;
        return std::make_pair(move->row, move->column);
    }

};

using Cell = std::pair<int, int>;
// Spelled out so that table rows read as "no move".
constexpr auto None = std::nullopt;

}  // namespace

TEST_F(EntryRules, locked_cells_follow_each_procedures_entry_region)
{
    Choose(ProcDescriptives);
    EXPECT_FALSE(IsLockedCell(1, 0));  // the variable name
    // Descriptives opens column 1 from row 0 through row 2000 and locks column 2.
    EXPECT_FALSE(IsLockedCell(1, 2000));
    EXPECT_TRUE(IsLockedCell(2, 5));
    EXPECT_TRUE(IsLockedCell(1, 2001));  // below the last row
    // The weighted mean locks row 0 of column 1 but opens column 2 from row 1.
    Choose(ProcWeightedMean);
    EXPECT_TRUE(IsLockedCell(1, 0));
    EXPECT_FALSE(IsLockedCell(2, 1));
    // Regression opens columns up to 11, the last of the grid's 12.
    Choose(ProcOlsRegression);
    EXPECT_FALSE(IsLockedCell(11, 7));
    EXPECT_TRUE(IsLockedCell(12, 7));  // beyond the grid's last column

    // Anova types into rows 2 to 5 of columns 1 to 6: column 6 of row 2 is open, while column 7
    // and row 6 are locked.
    Form(ProcAnova);
    EXPECT_FALSE(IsLockedCell(2, 5));
    EXPECT_FALSE(IsLockedCell(6, 2));
    EXPECT_TRUE(IsLockedCell(7, 2));
    EXPECT_TRUE(IsLockedCell(1, 6));
    // The one-sample t-test has a single entry column, so column 2 is locked.
    Form(ProcTTest1);
    EXPECT_TRUE(IsLockedCell(2, 5));
    Form(ProcTTest2);
    EXPECT_TRUE(IsLockedCell(3, 2));
    EXPECT_FALSE(IsLockedCell(2, 2));  // the label row takes typing

    // Whatever the procedure, column 0 stays locked on every row checked, and forms also lock row
    // 0 of column 1.
    for (int procedure = 0; procedure < ProcedureCount; ++procedure) {
        if (IsObservationProcedure(procedure))
            Choose(procedure);
        else
            Form(procedure);
        for (int row : {0, 1, 3, 8})
            EXPECT_TRUE(IsLockedCell(0, row)) << procedure << " row " << row;
        if (!IsObservationProcedure(procedure)) {
            EXPECT_TRUE(IsLockedCell(1, 0)) << procedure;
        }
    }
}

TEST_F(EntryRules, a_click_opens_only_cells_of_the_entry_region)
{
    Choose(ProcDescriptives);
    // A granted click also leaves the cell editable; a refused one leaves it closed.
    EXPECT_TRUE(OpenCellByClick(grid, 0, 1));
    EXPECT_TRUE(grid.IsEditable(0, 1));
    EXPECT_FALSE(OpenCellByClick(grid, 5, 2));
    EXPECT_FALSE(grid.IsEditable(5, 2));
    EXPECT_FALSE(OpenCellByClick(grid, 5, 0));
    EXPECT_FALSE(OpenCellByClick(grid, 4, 4));  // a result cell

    // Opening a cell below the pre-drawn region borders it and the next row.
    EXPECT_FALSE(Dotted(80, 1));
    EXPECT_TRUE(OpenCellByClick(grid, 80, 1));
    EXPECT_TRUE(Dotted(80, 1));
    EXPECT_TRUE(Dotted(81, 1));
    EXPECT_FALSE(Dotted(82, 1));
    // The last row opens but draws no border.
    EXPECT_TRUE(OpenCellByClick(grid, 2000, 1));
    EXPECT_FALSE(Dotted(2000, 1));

    // Goodness of fit refuses row 0 of column 1 but opens column 2 from row 1.
    Choose(ProcGoodnessOfFit);
    EXPECT_FALSE(OpenCellByClick(grid, 0, 1));
    EXPECT_TRUE(OpenCellByClick(grid, 1, 2));

    // The Z distribution form has a single entry cell at (2,1); every neighbour of it is refused.
    Form(ProcZDistribution, 15);
    EXPECT_TRUE(OpenCellByClick(grid, 2, 1));
    for (const auto &[row, column] : {Cell{0, 1}, Cell{1, 1}, Cell{3, 1}, Cell{2, 2}, Cell{2, 0}})
        EXPECT_FALSE(OpenCellByClick(grid, row, column)) << row << "," << column;
}

TEST_F(EntryRules, keys_move_the_editing_inside_the_region_only)
{
    struct Case
    {
        int procedure;
        int row, column;
        GridKey key;
        std::optional<Cell> to;
    };
    // Each case gives the start cell, the key and the cell the editing should land on. For
    // example, chi-square independence moves down from (7,3) to (8,3), but from (8,3) there is
    // nowhere to go, since row 8 closes its region.
    const Case cases[] = {
        {ProcDescriptives, 1, 1, GridKey::Up, Cell{0, 1}},
        {ProcDescriptives, 0, 1, GridKey::Up, None},
        {ProcDescriptives, 2000, 1, GridKey::Down, None},
        {ProcDescriptives, 5, 1, GridKey::Down, Cell{6, 1}},
        {ProcDescriptives, 5, 1, GridKey::Right, None},
        {ProcDescriptives, 5, 1, GridKey::Left, None},
        {ProcWeightedMean, 1, 2, GridKey::Up, None},
        {ProcWeightedMean, 3, 2, GridKey::Right, None},
        {ProcWeightedMean, 3, 1, GridKey::Right, Cell{3, 2}},
        {ProcWeightedMean, 3, 2, GridKey::Left, Cell{3, 1}},
        {ProcGoodnessOfFit, 1, 2, GridKey::Up, None},
        {ProcGoodnessOfFit, 4, 2, GridKey::Right, None},
        {ProcOlsRegression, 4, 11, GridKey::Right, None},
        {ProcOlsRegression, 4, 10, GridKey::Right, Cell{4, 11}},
        {ProcZDistribution, 2, 1, GridKey::Left, None},
        {ProcZDistribution, 2, 1, GridKey::Right, None},
        {ProcZDistribution, 2, 1, GridKey::Down, None},
        {ProcZDistribution, 2, 1, GridKey::Up, None},
        {ProcChiSquareIndependence, 4, 7, GridKey::Right, None},
        {ProcChiSquareIndependence, 8, 3, GridKey::Down, None},
        {ProcChiSquareIndependence, 7, 3, GridKey::Down, Cell{8, 3}},
        {ProcChiSquareIndependence, 2, 3, GridKey::Up, None},
        {ProcDiagnosticAccuracy, 5, 1, GridKey::Up, Cell{4, 1}},
        {ProcDiagnosticAccuracy, 4, 1, GridKey::Up, None},
        {ProcDiagnosticAccuracy, 5, 1, GridKey::Down, None},
        {ProcTTest2, 2, 2, GridKey::Right, None},
    };
    for (const Case &c : cases) {
        if (IsObservationProcedure(c.procedure))
            Choose(c.procedure);
        else
            Form(c.procedure, c.procedure == ProcZDistribution ? 15 : 17);
        const auto to = Move(c.row, c.column, c.key);
        EXPECT_EQ(to, c.to) << "procedure " << c.procedure << " from " << c.row << "," << c.column << " key "
                            << static_cast<int>(c.key);
        // A move that lands also opens the target cell.
        if (to) {
            EXPECT_TRUE(grid.IsEditable(to->first, to->second));
        }
    }
}

TEST_F(EntryRules, a_vertical_move_redraws_the_borders_of_the_row_left_and_the_row_below_it)
{
    Choose(ProcCorrelation);
    // Moving down from row 60 dots rows 60 and 61 on both entry columns, but not row 62 beyond.
    ASSERT_EQ(Move(60, 2, GridKey::Down), (Cell{61, 2}));
    EXPECT_TRUE(Dotted(60, 1) && Dotted(60, 2) && Dotted(61, 1) && Dotted(61, 2));
    EXPECT_FALSE(Dotted(62, 2));

    // Moving up from row 70 dots row 70 and the row below it, not row 69 where the editing lands.
    ASSERT_EQ(Move(70, 1, GridKey::Up), (Cell{69, 1}));
    EXPECT_TRUE(Dotted(70, 1) && Dotted(71, 1));
    EXPECT_FALSE(Dotted(69, 1));

    // A sideways move draws nothing.
    ASSERT_EQ(Move(90, 1, GridKey::Right), (Cell{90, 2}));
    EXPECT_FALSE(Dotted(90, 1));
}

TEST_F(EntryRules, entry_borders_and_separators_cover_exactly_their_cells)
{
    Choose(ProcCorrelation);
    // Counts dotted cells over the whole grid for the first 12 columns.
    int dotted = 0;
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < 12; ++c)
            dotted += Dotted(r, c) ? 1 : 0;
    EXPECT_EQ(dotted, 102);  // rows 1 to 51 of columns 1 and 2

    // Two rows above RowLimit nothing is drawn; one row higher, both that row and the next are
    // dotted.
    DrawEntryBorders(Shared().RowLimit - 2, 2, 1);
    EXPECT_FALSE(Dotted(Shared().RowLimit - 2, 1));
    DrawEntryBorders(Shared().RowLimit - 3, 2, 1);
    EXPECT_TRUE(Dotted(Shared().RowLimit - 3, 1) && Dotted(Shared().RowLimit - 2, 2));

    Form(ProcZScore);
    // Under a form, this call leaves column 1 of row 2 without borders.
    DrawEntryBorders(2, 3, 5);
    EXPECT_FALSE(Dotted(2, 1));

    // Only the bottom edge is drawn, from column 0 through column 8 inclusive.
    UnderlineRow(6, 8);
    for (int c = 0; c <= 8; ++c)
        EXPECT_EQ(grid.Border(6, c, CellSide::Bottom), BorderStyle::ThinSolid) << c;
    EXPECT_EQ(grid.Border(6, 9, CellSide::Bottom), BorderStyle::None);
    EXPECT_EQ(grid.Border(6, 0, CellSide::Top), BorderStyle::None);
    // Only columns 3 and 4 of row 10 get a solid bottom.
    UnderlineCells(10, 3, 4);
    EXPECT_EQ(grid.Border(10, 2, CellSide::Bottom), BorderStyle::None);
    EXPECT_EQ(grid.Border(10, 3, CellSide::Bottom), BorderStyle::ThinSolid);
    EXPECT_EQ(grid.Border(10, 4, CellSide::Bottom), BorderStyle::ThinSolid);
    EXPECT_EQ(grid.Border(10, 5, CellSide::Bottom), BorderStyle::None);
}

TEST_F(EntryRules, typed_text_sets_data_entered_and_the_toolbar_by_procedure)
{
    struct Case
    {
        int procedure;
        int row, column;
        const char *text;
        bool dataEntered;
        int run, open, save, copy;  // 1 enabled, 0 disabled, -1 untouched
    };
    // Numbers under descriptives count as data and enable all four buttons, while text there or a
    // variable name in row 0 disables Open and Save. Frequencies take any non-empty text. Under
    // the Z score form, Run is enabled but Open and Save are disabled.
    const Case cases[] = {
        {ProcDescriptives, 3, 1, "12", true, 1, 1, 1, 1},
        {ProcDescriptives, 3, 1, "abc", false, -1, 0, 0, -1},
        {ProcDescriptives, 0, 1, "12", false, -1, 0, 0, -1},  // a variable name
        {ProcFrequencies, 3, 1, "red", true, 1, 1, 1, 1},
        {ProcFrequencies, 3, 1, "", false, -1, 0, 0, -1},
        {ProcFrequencies, 0, 1, "red", false, -1, 0, 0, -1},
        {ProcZScore, 2, 1, "1.5", true, 1, 0, 0, -1},
        {ProcWeightedMean, 2, 2, "-3e2", true, 1, 1, 1, 1},
    };
    for (const Case &c : cases) {
        if (IsObservationProcedure(c.procedure))
            Choose(c.procedure);
        else
            Form(c.procedure);
        // Reset before each case so that one case's flag and toolbar state can't carry into the
        // next.
        Shared().DataEntered = false;
        view.toolbar.clear();
        grid.SetText(c.row, c.column, QString::fromUtf8(c.text));
        // The typed text is read back from the grid, so it must be set in the cell first.
        ApplyTypedCellText(grid, c.row, c.column, &view);
        const QString where = QStringLiteral("procedure %1 text '%2'").arg(c.procedure).arg(QString::fromUtf8(c.text));
        EXPECT_EQ(Shared().DataEntered, c.dataEntered) << where.toStdString();
        EXPECT_EQ(view.Toolbar(ToolbarPositions::Run), c.run) << where.toStdString();
        EXPECT_EQ(view.Toolbar(ToolbarPositions::Open), c.open) << where.toStdString();
        EXPECT_EQ(view.Toolbar(ToolbarPositions::Save), c.save) << where.toStdString();
        EXPECT_EQ(view.Toolbar(ToolbarPositions::Copy), c.copy) << where.toStdString();
    }

    // Once set, DataEntered survives emptying the cell.
    Choose(ProcDescriptives);
    // Already true, so this checks that clearing the cell does not reset it.
    Shared().DataEntered = true;
    grid.SetText(3, 1, QString());
    ApplyTypedCellText(grid, 3, 1, &view);
    EXPECT_TRUE(Shared().DataEntered);
}

TEST_F(EntryRules, cell_colours_mark_the_names_row_and_the_case_numbers)
{
    // Set directly: the fills depend only on the procedure and the cell position, so no layout is
    // needed.
    Shared().CurrentProcedure = ProcDescriptives;
    EXPECT_EQ(CellBackground(0, 0), CellFill::Grey);
    EXPECT_EQ(CellBackground(0, 5), CellFill::Grey);
    EXPECT_EQ(CellBackground(3, 0), CellFill::WindowFill);
    EXPECT_EQ(CellBackground(3, 1), CellFill::White);
    // Under a form, column 0 of a data row is white rather than the window fill used by
    // descriptives.
    Shared().CurrentProcedure = ProcZScore;
    EXPECT_EQ(CellBackground(0, 0), CellFill::Grey);
    EXPECT_EQ(CellBackground(3, 0), CellFill::White);
    EXPECT_TRUE(CellTextIsWhite(0));
    EXPECT_FALSE(CellTextIsWhite(1));
}

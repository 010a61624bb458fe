/*
 * Checks each form procedure's layout against a table of expectations: title, row count, column
 * widths, fixed labels, dotted entry region, solid separator, and result box template and
 * position. FormCases builds that table, with Line and AppendPieces spelling template lines as
 * texts and counts of blanks, and Block giving inclusive ranges of rows and columns.
 * LayoutSnapshot captures every cell's text, its four borders and the result box, so that layouts
 * reached by different routes can be compared whole. Further tests check that switching procedures
 * rebuilds the same layout, that clicks and arrow keys stay inside the typing block, and that
 * typed values and run results come back after a switch.
 */
#include "CatalogueFixture.h"

#include "base/SharedState.h"
#include "procedures/catalogue/CatalogueState.h"
#include "procedures/catalogue/EntryRules.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "procedures/catalogue/ProcedureSetup.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>
#include <vector>

using namespace veltrona;
using veltrona::testing::CatalogueFixture;
using veltrona::testing::FakeSetupView;

namespace {

// A template line spelled as its pieces: texts separated by runs of blanks,
// so that the expected blank counts stay readable.
void AppendPieces(QString &) {}

// Declared ahead so that the blank-count overload below can call it. The recursive call's
// arguments are built-in types, which argument-dependent lookup doesn't search, so only
// declarations already seen are found.
template <typename... Rest>
void AppendPieces(QString &line, const char *text, Rest... rest);

// An int piece adds that many blanks, then the rest of the pieces are handled recursively, ending
// at the empty overload.
template <typename... Rest>
void AppendPieces(QString &line, int blanks, Rest... rest)
{
    line += QString(blanks, u' ');
    AppendPieces(line, rest...);
}

// A text piece is appended as UTF-8.
template <typename... Rest>
void AppendPieces(QString &line, const char *text, Rest... rest)
{
    line += QString::fromUtf8(text);
    AppendPieces(line, rest...);
}

// For example, Line(5, "%", 12, "0.0000") gives five blanks, "%", twelve blanks and "0.0000".
template <typename... Pieces>
QString Line(Pieces... pieces)
{
    QString line;
    AppendPieces(line, pieces...);
    return line;
}

// Both ends of each range are inclusive: {2, 4, 1, 1} covers rows 2 to 4 of column 1 only.
struct Block
{
    int firstRow, lastRow, firstColumn, lastColumn;
    bool Contains(int row, int column) const
    {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
};

using Cell = std::pair<int, int>;

// The fields are set by aggregate initialization in FormCases, so their order here fixes the order
// of each table row there.
struct FormCase
{
    int procedure;
    const char *title;
    const char *widths;
    int rows;
    std::map<int, QString> labels;       // column 0, rows not listed empty
    std::map<Cell, QString> fixedCells;  // other texts, cells not listed empty
    Block dotted;                        // the cells with dotted borders
    Block typing;                        // the cells that open for typing
    // The separator row gets a solid bottom on columns 0 through separatorLastColumn inclusive.
    int separatorRow, separatorLastColumn;
    // Where the result box is placed.
    int left, top;
    // Kept apart from templateLines so that a miscounted list fails its own check.
    int templateLineCount;
    QStringList templateLines;
    bool confidencePanel;
};

// Fills `count` cells rightwards from firstColumn with "Group 1", "Group 2" and so on;
// GroupsAcross(2, 1, 2) gives (2,1) "Group 1" and (2,2) "Group 2".
std::map<Cell, QString> GroupsAcross(int row, int firstColumn, int count)
{
    std::map<Cell, QString> cells;
    for (int k = 1; k <= count; ++k)
        cells[{row, firstColumn + k - 1}] = QStringLiteral("Group %1").arg(k);
    return cells;
}

std::vector<FormCase> FormCases()
{
    const QString rule60(60, u'-');
    // Shared by both interval forms: a title, these four lines and one row of placeholders make
    // their six template lines.
    const QStringList intervalMiddle = {
        QString(),
        Line(41, "Margin Limits"),
        Line("Confidence", 6, "Error +/-", 12, "Lower", 12, "Upper"),
        rule60,
    };
    // Shared by the one- and two-sample z-test forms.
    const QString testStatistic = Line("Test statistic", 14, "0.0000");
    const QString testP = Line(11, "p <", 14, "0.0000");

    // Headers run across row 2 in columns 2 to 7 and down column 1 in rows 3 to 8, for example
    // "Group 6" at (8,1), with "Labels" at the corner cell (2,1).
    std::map<Cell, QString> chiSquareCells = GroupsAcross(2, 2, 6);
    chiSquareCells[{2, 1}] = QStringLiteral("Labels");
    for (int k = 1; k <= 6; ++k)
        chiSquareCells[{k + 2, 1}] = QStringLiteral("Group %1").arg(k);

    // Where typing starts a row or a column before the dotting, the label cells take typing
    // without borders. The two-sample z-test, for example, dots rows 3 and 4 but types into rows 2
    // to 4.
    return {
        {ProcZScore, "Standardized (Z) Score", "240,80,30,30,30,30,30,90", 17,
         {{2, "Individual Score"}, {3, "Mean Score"}, {4, "Standard Deviation"}}, {},
         {2, 4, 1, 1}, {2, 4, 1, 1}, 6, 8, 250, 230, 6,
         {"Z Score Results", QString(), Line("Individual Score", 12, "000.000"), Line("Mean", 24, "000.000"),
          Line("Standard Deviation", 11, "00.000"), Line("Standardized Z-Score", 10, "0.000")},
         false},
        {ProcMeanCI, "Mean Confidence Interval", "240,80,30,30,30,30,30,90", 17,
         {{2, "Mean"}, {3, "Standard Deviation"}, {4, "Sample Size (n)"}}, {},
         {2, 4, 1, 1}, {2, 4, 1, 1}, 6, 8, 220, 230, 6,
         QStringList{"Margin of Error for Means"} + intervalMiddle
             + QStringList{Line(5, "%", 12, "0.0000", 9, "000.0000", 9, "000.0000")},
         true},
        {ProcProportionCI, "Proportion Confidence Interval", "240,80,30,30,30,30,30,90", 16,
         {{2, "Proportion"}, {3, "Sample Size (n)"}}, {},
         {2, 3, 1, 1}, {2, 3, 1, 1}, 6, 8, 220, 230, 6,
         QStringList{"Margin of Error for Proportions"} + intervalMiddle
             + QStringList{Line(5, "%", 12, "0.0000", 11, "0.0000", 11, "0.0000")},
         true},
        {ProcDiagnosticAccuracy, "Diagnostic Test Accuracy", "180,100,100,100,30,30,30,90", 14,
         {{3, "Test Result"}, {4, "T-"}, {5, "T+"}},
         {{{2, 1}, "Known"}, {{2, 2}, "Status"}, {{3, 1}, "D-"}, {{3, 2}, "D+"}},
         {4, 5, 1, 2}, {4, 5, 1, 2}, 7, 8, 240, 245, 8,
         {"Diagnostic Accuracy", QString(), Line("Sensitivity", 19, "0.000"), Line("Specificity", 19, "0.000"),
          Line("Positive Predictive Value", 5, "0.000"), Line("Negative Predictive Value", 5, "0.000"),
          Line("Positive Likelihood Ratio", 5, "0.000"), Line("Negative Likelihood Ratio", 5, "0.000")},
         false},
        {ProcChiSquareIndependence, "Chi-Square Test of Independence", "30,70,70,70,70,70,70,70,90", 17,
         {}, chiSquareCells,
         {3, 8, 2, 7}, {2, 8, 1, 7}, 10, 9, 260, 310, 3,
         {Line("Chi-square", 12, "Value", 6, "DF", 8, "p", 1, "<"), QString(47, u'-'),
          Line("Pearson", 15, "0.000", 7, "0", 6, "0.000")},
         false},
        {ProcZTest1, "One-Sample Z-Test of Proportions", "240,80,30,30,30,30,30,90", 13,
         {{2, "Population Proportion"}, {3, "Sample Proportion"}, {4, "Sample Size (n)"}}, {},
         {2, 4, 1, 1}, {2, 4, 1, 1}, 6, 8, 240, 230, 4,
         {"One-Sample z-test Results", QString(), testStatistic, testP},
         false},
        {ProcZTest2, "Two-Sample Z-Test of Proportions", "180,80,80,30,30,30,30,100", 13,
         {{2, "Label"}, {3, "Proportion"}, {4, "Cases (n)"}}, GroupsAcross(2, 1, 2),
         {3, 4, 1, 2}, {2, 4, 1, 2}, 6, 8, 240, 230, 4,
         {"Two-Sample Difference of Proportions", QString(), testStatistic, testP},
         false},
        {ProcTTest1, "One-Sample T-Test of Means", "250,80,30,30,30,30,30,90", 14,
         {{2, "Population Mean"}, {3, "Sample Mean"}, {4, "Sample Standard Deviation"}, {5, "Sample Size (n)"}}, {},
         {2, 5, 1, 1}, {2, 5, 1, 1}, 7, 8, 240, 250, 4,
         {"One-Sample Difference of Means", QString(), testStatistic, testP},
         false},
        {ProcTTest2, "Two-Sample T-Test of Means", "250,80,80,30,30,30,30,90", 14,
         {{2, "Label"}, {3, "Sample Mean"}, {4, "Sample Standard Deviation"}, {5, "Cases (n)"}},
         GroupsAcross(2, 1, 2),
         {3, 5, 1, 2}, {2, 5, 1, 2}, 7, 8, 220, 250, 6,
         {"Two-Sample t-test Results", QString(), Line(7, "T-statistic", 7, "DF", 8, "p <"),
          QString(38, u'-') + Line(2, "|", 2, "Equal Variance"),
          Line("Equal", 8, "0.000", 8, "0", 5, "0.0000", 2, "|", 2, "F = 0.00 ( 0, 0)"),
          Line("Unequal", 6, "0.000", 8, "0", 5, "0.0000", 2, "|", 2, "p < 0.0000")},
         false},
        {ProcAnova, "One-Way Analysis of Variance", "115,70,70,70,70,70,70,70", 14,
         {{2, "Label"}, {3, "Sample Mean"}, {4, "Std. Dev."}, {5, "Cases (n)"}}, GroupsAcross(2, 1, 6),
         {3, 5, 1, 6}, {2, 5, 1, 6}, 7, 8, 210, 245, 7,
         {"ANOVA Results", QString(), Line(13, "Sum Of Sqrs", 3, "df", 8, "Mean Sqr", 7, "F", 7, "p<"),
          QString(62, u'-'), Line("Between", 13, "0000", 4, "0", 10, "000.00", 3, "0.000", 3, "0.0000"),
          Line("Within", 14, "0000", 4, "0", 10, "000.00"), Line("Total", 15, "0000", 4, "0")},
         false},
        {ProcZDistribution, "Z Normal Distribution", "200,80,30,30,30,30,30,140", 15,
         {{2, "Test Statistic"}}, {},
         {2, 2, 1, 1}, {2, 2, 1, 1}, 6, 8, 250, 230, 5,
         {"Level of Significance", QString(), Line("Z Test Statistic", 9, "0.0000"),
          Line("P (2-tailed)", 13, "0.00000000"), Line("Area Beyond (1-tail)", 5, "0.00000000")},
         false},
        {ProcTDistribution, "T Distribution", "200,80,30,30,30,30,30,140", 16,
         {{2, "Test Statistic"}, {3, "Degrees Of Freedom"}}, {},
         {2, 3, 1, 1}, {2, 3, 1, 1}, 6, 8, 250, 230, 6,
         {"Level of Significance", QString(), Line("t Test Statistic", 12, "0.0000"),
          Line("Degrees of Freedom", 10, "0"), Line("P (2-tailed)", 16, "0.0000000"),
          Line("Area Beyond (1-tail)", 8, "0.0000000")},
         false},
        {ProcFDistribution, "F Distribution", "280,80,30,30,30,30,30,100", 17,
         {{2, "Test Statistic"}, {3, "Between Degrees of Freedom"}, {4, "Within Degrees of Freedom"}}, {},
         {2, 4, 1, 1}, {2, 4, 1, 1}, 6, 8, 250, 230, 6,
         {"Level of Significance", QString(), Line("F Test Statistic", 7, "0.0000"), Line("Numerator DF", 11, "0"),
          Line("Denominator DF", 9, "0"), Line("Probablity (P)", 9, "0.0000000")},
         false},
        {ProcChiSquareDistribution, "Chi Square Distribution", "230,80,30,30,30,30,30,120", 16,
         {{2, "Test Statistic"}, {3, "Degrees of Freedom"}}, {},
         {2, 3, 1, 1}, {2, 3, 1, 1}, 6, 8, 250, 230, 5,
         {"Level of Significance", QString(), Line("Test Statistic", 12, "0.0000"),
          Line("Degrees of Freedom", 8, "0"), Line("Probability (P)", 11, "0.0000000")},
         false},
    };
}

// Everything a set-up leaves in the grid and the result box.
struct LayoutSnapshot
{
    int rows = 0;
    // Cell texts in row-major order.
    std::vector<QString> texts;
    // Four entries per cell, in the order top, bottom, left, right, as their enum values.
    std::vector<int> borders;
    QString resultBox;
    int left = 0, top = 0;

    // The defaulted comparison matches every member in turn, so any single cell, border or box
    // difference fails.
    bool operator==(const LayoutSnapshot &) const = default;
};

class FormLayouts : public CatalogueFixture
{
protected:
    LayoutSnapshot Snapshot() const
    {
        LayoutSnapshot s;
        s.rows = grid.RowCount();
        for (int r = 0; r < grid.RowCount(); ++r) {
            for (int c = 0; c < grid.ColumnCount(); ++c) {
                s.texts.push_back(grid.Text(r, c));
                for (CellSide side : {CellSide::Top, CellSide::Bottom, CellSide::Left, CellSide::Right})
                    s.borders.push_back(static_cast<int>(grid.Border(r, c, side)));
            }
        }
        s.resultBox = view.resultBoxText;
        s.left = view.resultBoxLeft;
        s.top = view.resultBoxTop;
        return s;
    }
};

}  // namespace

TEST_F(FormLayouts, each_form_lays_out_its_rows_labels_borders_and_result_template)
{
    for (const FormCase &f : FormCases()) {
        SCOPED_TRACE(f.procedure);
        // Restart and a fresh view keep state from the previous form out of this one.
        Restart();
        view = FakeSetupView();
        Choose(f.procedure);

        EXPECT_EQ(view.title, QString::fromUtf8(f.title));
        EXPECT_FALSE(Shared().RawDataLayout);
        EXPECT_EQ(Shared().DataColumnCount, 0);
        ASSERT_EQ(grid.RowCount(), f.rows);
        ASSERT_EQ(grid.ColumnCount(), 12);

        // Column widths beyond the listed ones fall back to the grid default; chi-square
        // independence lists nine widths, the other forms eight.
        const QStringList widths = QString::fromUtf8(f.widths).split(u',');
        for (int c = 0; c < 12; ++c) {
            EXPECT_EQ(grid.ColumnWidth(c), c < widths.size() ? widths[c].toInt() : GridCells::DefaultColumnWidth) << c;
            EXPECT_EQ(grid.Alignment(c), ColumnAlignment::Right) << c;  // labels sit against the entry cells
        }

        for (int r = 0; r < f.rows; ++r) {
            for (int c = 0; c < 12; ++c) {
                QString text;
                if (c == 0 && f.labels.count(r))
                    text = f.labels.at(r);
                else if (f.fixedCells.count({r, c}))
                    text = f.fixedCells.at({r, c});
                EXPECT_EQ(grid.Text(r, c), text) << "(" << r << "," << c << ")";

                const bool entry = f.dotted.Contains(r, c);
                // On the separator row, the solid bottom replaces the dotted one even on an entry
                // cell.
                const bool underlined = r == f.separatorRow && c <= f.separatorLastColumn;
                const BorderStyle sides = entry ? BorderStyle::ThinDotted : BorderStyle::None;
                EXPECT_EQ(grid.Border(r, c, CellSide::Top), sides) << "(" << r << "," << c << ")";
                EXPECT_EQ(grid.Border(r, c, CellSide::Left), sides) << "(" << r << "," << c << ")";
                EXPECT_EQ(grid.Border(r, c, CellSide::Right), sides) << "(" << r << "," << c << ")";
                EXPECT_EQ(grid.Border(r, c, CellSide::Bottom), underlined ? BorderStyle::ThinSolid : sides)
                    << "(" << r << "," << c << ")";
                // A fresh layout opens nothing; only a click or a key does.
                EXPECT_FALSE(grid.IsEditable(r, c)) << "(" << r << "," << c << ")";
            }
        }

        ASSERT_EQ(f.templateLines.size(), f.templateLineCount);
        // Every template line, the last included, ends in a newline.
        EXPECT_EQ(view.resultBoxText, f.templateLines.join(u'\n') + u'\n');
        EXPECT_EQ(view.resultBoxText.count(u'\n'), f.templateLineCount);
        EXPECT_FALSE(view.resultBoxText.contains(u'\r'));
        EXPECT_EQ(view.resultBoxLeft, f.left);
        EXPECT_EQ(view.resultBoxTop, f.top);
        EXPECT_TRUE(view.resultBoxVisible);
        EXPECT_EQ(view.confidencePanelVisible, f.confidencePanel);
        EXPECT_FALSE(view.dropEnabled);
        EXPECT_FALSE(view.verticalScrollBar);
    }
}

TEST_F(FormLayouts, texts_that_differ_by_one_letter_are_kept_as_they_are)
{
    Choose(ProcFDistribution);
    // Pins the exact spelling of each text, letter for letter, since the forms do not spell these
    // words alike.
    EXPECT_TRUE(view.resultBoxText.endsWith(QStringLiteral("Probablity (P)         0.0000000\n")));
    Choose(ProcChiSquareDistribution);
    EXPECT_TRUE(view.resultBoxText.endsWith(QStringLiteral("Probability (P)           0.0000000\n")));
    EXPECT_EQ(grid.Text(3, 0), QStringLiteral("Degrees of Freedom"));
    Choose(ProcTDistribution);
    EXPECT_EQ(grid.Text(3, 0), QStringLiteral("Degrees Of Freedom"));
    EXPECT_TRUE(view.resultBoxText.contains(QStringLiteral("\nDegrees of Freedom          0\n")));
}

TEST_F(FormLayouts, the_calculators_align_their_placeholders_in_one_column)
{
    // The 1-based column at which every placeholder starts. In the Z distribution, "Z Test
    // Statistic" has 16 letters plus 9 blanks, so its placeholder starts at column 26.
    const std::pair<int, int> cases[] = {
        {ProcZDistribution, 26},
        {ProcTDistribution, 29},
        {ProcFDistribution, 24},
        {ProcChiSquareDistribution, 27},
    };
    for (const auto &[procedure, column] : cases) {
        Choose(procedure);
        const QStringList lines = view.resultBoxText.split(u'\n');
        // Starts after the title and the blank line and stops before the empty piece that follows
        // the final newline. The last blank sits just before the placeholder, so its index plus 2
        // is the placeholder's 1-based column.
        for (qsizetype i = 2; i + 1 < lines.size(); ++i)
            EXPECT_EQ(lines[i].lastIndexOf(u' ') + 2, column) << procedure << ": " << lines[i].toStdString();
    }
}

TEST_F(FormLayouts, choosing_a_form_again_builds_the_same_layout_whatever_came_before)
{
    std::map<int, LayoutSnapshot> fresh;
    for (const FormCase &f : FormCases()) {
        // Each reference layout is built from a restart, with nothing laid out before it.
        Restart();
        Choose(f.procedure);
        fresh[f.procedure] = Snapshot();
    }
    // Every ordered pair, observation layouts included as the one before.
    std::vector<int> before;
    for (int procedure = 0; procedure < ProcedureCount; ++procedure)
        before.push_back(procedure);
    // No restart between pairs, so any state a previous layout leaves behind would show up as a
    // difference.
    for (const auto &[procedure, expected] : fresh) {
        for (int previous : before) {
            if (previous == procedure)
                continue;
            Choose(previous);
            Choose(procedure);
            EXPECT_TRUE(Snapshot() == expected) << previous << " then " << procedure;
        }
        // The same form laid out twice in a row.
        SetupProcedure();
        EXPECT_TRUE(Snapshot() == expected) << procedure << " twice";
    }
}

TEST_F(FormLayouts, switching_between_calculators_and_scores_moves_only_what_differs)
{
    Choose(ProcFDistribution);
    // The F distribution has 17 rows, with labels in rows 2 to 4.
    ASSERT_EQ(grid.RowCount(), 17);
    // The Z distribution's shorter layout must clear the F labels and borders left in rows 3 and
    // 4.
    Choose(ProcZDistribution);
    EXPECT_EQ(grid.RowCount(), 15);
    EXPECT_TRUE(grid.Text(3, 0).isEmpty());
    EXPECT_TRUE(grid.Text(4, 0).isEmpty());
    EXPECT_FALSE(Dotted(3, 1));
    EXPECT_FALSE(Dotted(4, 1));

    Choose(ProcZScore);
    EXPECT_EQ(view.resultBoxLeft, 250);
    EXPECT_EQ(view.resultBoxTop, 230);
    // Only the left edge of the box moves between these two forms.
    Choose(ProcMeanCI);
    EXPECT_EQ(view.resultBoxLeft, 220);
    EXPECT_EQ(view.resultBoxTop, 230);

    // An observation layout leaves the box where the last form put it.
    Choose(ProcAnova);
    Choose(ProcDescriptives);
    // Anova put the top at 245; the observation layout keeps that top but empties the text.
    EXPECT_EQ(view.resultBoxTop, 245);
    EXPECT_EQ(view.resultBoxLeft, 220);
    EXPECT_TRUE(view.resultBoxText.isEmpty());
}

TEST_F(FormLayouts, entry_cells_take_clicks_and_arrow_keys_only_inside_the_form)
{
    for (const FormCase &f : FormCases()) {
        SCOPED_TRACE(f.procedure);
        Choose(f.procedure);
        for (int r = 0; r < grid.RowCount(); ++r) {
            for (int c = 0; c < 12; ++c) {
                // A cell is open exactly when it lies in the typing block; IsLockedCell takes the
                // column first.
                const bool open = f.typing.Contains(r, c);
                EXPECT_EQ(IsLockedCell(c, r), !open) << "(" << r << "," << c << ")";
                EXPECT_EQ(OpenCellByClick(grid, r, c), open) << "(" << r << "," << c << ")";
                // Every dotted cell is one the user can reach.
                if (f.dotted.Contains(r, c)) {
                    EXPECT_TRUE(open) << "(" << r << "," << c << ")";
                }
            }
        }
        // Laid out again so that cells opened by the clicks above don't carry into the key checks.
        Choose(f.procedure);
        const Block &t = f.typing;
        for (int r = t.firstRow; r <= t.lastRow; ++r) {
            for (int c = t.firstColumn; c <= t.lastColumn; ++c) {
                // Where the editing lands from (r,c) for a key, or nullopt.
                const auto to = [&](GridKey key) -> std::optional<Cell> {
                    const auto move = MoveEditingByKey(grid, r, c, key);
                    return move ? std::optional<Cell>(Cell{move->row, move->column}) : std::nullopt;
                };
                // The neighbour, if it lies in the typing block.
                const auto inside = [&](int row, int column) -> std::optional<Cell> {
                    return t.Contains(row, column) ? std::optional<Cell>(Cell{row, column}) : std::nullopt;
                };
                // Each arrow reaches exactly its neighbour inside the block and stops at the
                // block's edge.
                EXPECT_EQ(to(GridKey::Right), inside(r, c + 1)) << "right from (" << r << "," << c << ")";
                EXPECT_EQ(to(GridKey::Left), inside(r, c - 1)) << "left from (" << r << "," << c << ")";
                EXPECT_EQ(to(GridKey::Down), inside(r + 1, c)) << "down from (" << r << "," << c << ")";
                EXPECT_EQ(to(GridKey::Up), inside(r - 1, c)) << "up from (" << r << "," << c << ")";
            }
        }
    }
}

TEST_F(FormLayouts, typed_values_and_results_come_back_after_a_switch)
{
    for (const FormCase &f : FormCases()) {
        SCOPED_TRACE(f.procedure);
        Restart();
        Choose(f.procedure);
        const Block &t = f.typing;
        for (int r = t.firstRow; r <= t.lastRow; ++r) {
            for (int c = t.firstColumn; c <= t.lastColumn; ++c) {
                ASSERT_TRUE(OpenCellByClick(grid, r, c));
                // Each cell gets r*10+c, for example "32" at (3,2), so that a value coming back in
                // the wrong cell is caught.
                grid.SetText(r, c, QString::number(r * 10 + c));
                ApplyTypedCellText(grid, r, c, &view);
            }
        }
        EXPECT_TRUE(Shared().DataEntered);

        // Away to an observation layout and to another form, then back.
        Choose(ProcDescriptives);
        // The detour form always differs from the form under test.
        Choose(f.procedure == ProcZDistribution ? ProcAnova : ProcZDistribution);
        Choose(f.procedure);
        for (int r = t.firstRow; r <= t.lastRow; ++r) {
            for (int c = t.firstColumn; c <= t.lastColumn; ++c)
                EXPECT_EQ(grid.Text(r, c), QString::number(r * 10 + c)) << "(" << r << "," << c << ")";
        }
        // Labels in column 0 are laid out again and match the table.
        for (const auto &[row, label] : f.labels)
            EXPECT_EQ(grid.Text(row, 0), label) << row;
        EXPECT_EQ(view.resultBoxText, f.templateLines.join(u'\n') + u'\n');
        EXPECT_EQ(grid.RowCount(), f.rows);
    }
}

TEST_F(FormLayouts, a_return_after_a_run_brings_back_the_results_but_lays_out_column_0_afresh)
{
    Choose(ProcDiagnosticAccuracy);
    // What a run leaves: counts, totals, "Total" in two places, its summary.
    const std::map<Cell, QString> afterRun = {
        {{4, 1}, "40"}, {{4, 2}, "5"}, {{5, 1}, "10"}, {{5, 2}, "45"},
        {{6, 1}, "50"}, {{6, 2}, "50"}, {{4, 3}, "45"}, {{5, 3}, "55"}, {{6, 3}, "100"},
        {{3, 3}, "Total"}, {{6, 0}, "Total"},
    };
    for (const auto &[cell, text] : afterRun)
        grid.SetText(cell.first, cell.second, text);
    const QString summary = QStringLiteral("Diagnostic Accuracy\n\nSensitivity                   0.900\n");
    view.resultBoxText = summary;

    // The other form leaves nothing in the cell that held the grand total.
    Choose(ProcMeanCI);
    EXPECT_TRUE(grid.Text(6, 3).isEmpty());
    Choose(ProcDiagnosticAccuracy);
    for (const auto &[cell, text] : afterRun) {
        // Column 0 comes back with the form's own labels, so the "Total" a run put at (6,0) is
        // gone, while every other cell keeps its run value.
        const QString expected = cell.second == 0 ? QString() : text;
        EXPECT_EQ(grid.Text(cell.first, cell.second), expected) << "(" << cell.first << "," << cell.second << ")";
    }
    // The run's summary replaces the template in the box.
    EXPECT_EQ(view.resultBoxText, summary);

    // New lays out the bare form, template and all.
    Shared().RestoreSavedGrid = false;
    SetupProcedure();
    EXPECT_TRUE(grid.Text(4, 1).isEmpty());
    EXPECT_TRUE(grid.Text(3, 3).isEmpty());
    EXPECT_TRUE(view.resultBoxText.startsWith(QStringLiteral("Diagnostic Accuracy\n\nSensitivity")));
    // Eight lines, as in the diagnostic template.
    EXPECT_EQ(view.resultBoxText.count(u'\n'), 8);
}

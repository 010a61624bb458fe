/*
 * Holds the screen layout of each form procedure: column widths, labels down column 0, fixed
 * header cells, the cells the user types into, the separator row, the result box position and the
 * lines the box starts with. BuildLayouts fills a table indexed by procedure id. Most forms are
 * written out in full there, and the four distribution calculators are built from one shared
 * pattern. FindFormLayout builds that table once, on its first call, and afterwards returns
 * pointers into it.
 */
#include "procedures/catalogue/GridLayouts.h"

#include "base/SharedState.h"

#include <array>
#include <initializer_list>
#include <optional>

namespace veltrona {

namespace {

// The cells of a rectangular entry block, in the order their borders are
// drawn: row by row from the top, each row from the left.
std::vector<LayoutCellRef> EntryBlock(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    // The rows form the outer loop, so EntryBlock(3, 4, 1, 2) gives (3, 1), (3, 2), (4, 1), (4,
    // 2). A first bound past its last bound gives an empty block.
    std::vector<LayoutCellRef> cells;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column)
            cells.push_back({row, column});
    }
    return cells;
}

// The default group names "Group 1" to "Group <count>", along a row from
// `firstColumn` on.
std::vector<LayoutCell> GroupNamesAcross(int row, int firstColumn, int count)
{
    std::vector<LayoutCell> cells;
    // Group k lands in column firstColumn + k - 1, so GroupNamesAcross(2, 2, 6) writes Group 1 to
    // Group 6 into columns 2 to 7 of row 2. A count of 0 gives no cells.
    for (int k = 1; k <= count; ++k)
        cells.push_back({row, firstColumn + k - 1, QStringLiteral("Group %1").arg(k)});
    return cells;
}

// The same names down a column from `firstRow` on.
std::vector<LayoutCell> GroupNamesDown(int column, int firstRow, int count)
{
    std::vector<LayoutCell> cells;
    // GroupNamesDown(1, 3, 6) writes Group 1 to Group 6 into rows 3 to 8 of column 1.
    for (int k = 1; k <= count; ++k)
        cells.push_back({firstRow + k - 1, column, QStringLiteral("Group %1").arg(k)});
    return cells;
}

// The first list is taken by value and returned with the second appended, so nested calls keep a,
// b, c in order.
std::vector<LayoutCell> Join(std::vector<LayoutCell> first, const std::vector<LayoutCell> &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A distribution calculator's form: what differs between the four.
struct DistributionForm
{
    int procedure;
    const char16_t *columnWidths;
    std::initializer_list<const char16_t *> labels;     // column 0 from row 2 on
    std::initializer_list<const char16_t *> resultLines; // after the heading and a blank line
};

// One entry per distribution calculator. DistributionLayout turns each entry into a FormLayout,
// and the loop at the end of BuildLayouts stores it under its procedure id.
const DistributionForm DistributionForms[] = {
    {ProcZDistribution, u"200,80,30,30,30,30,30,140", {u"Test Statistic"},
     {u"Z Test Statistic         0.0000", u"P (2-tailed)             0.00000000",
      u"Area Beyond (1-tail)     0.00000000"}},
    {ProcTDistribution, u"200,80,30,30,30,30,30,140", {u"Test Statistic", u"Degrees Of Freedom"},
     {u"t Test Statistic            0.0000", u"Degrees of Freedom          0",
      u"P (2-tailed)                0.0000000", u"Area Beyond (1-tail)        0.0000000"}},
    {ProcFDistribution, u"280,80,30,30,30,30,30,100",
     {u"Test Statistic", u"Between Degrees of Freedom", u"Within Degrees of Freedom"},
     {u"F Test Statistic       0.0000", u"Numerator DF           0", u"Denominator DF         0",
      u"Probablity (P)         0.0000000"}},
    {ProcChiSquareDistribution, u"230,80,30,30,30,30,30,120", {u"Test Statistic", u"Degrees of Freedom"},
     {u"Test Statistic            0.0000", u"Degrees of Freedom        0",
      u"Probability (P)           0.0000000"}},
};

// The statistic and its degrees of freedom typed down column 1 from row 2,
// with the rows below for the result box.
FormLayout DistributionLayout(const DistributionForm &form)
{
    FormLayout layout;
    layout.columnWidths = QString::fromUtf16(form.columnWidths);
    const int labels = int(form.labels.size());
    // Fourteen rows plus one per label: 15 for the z calculator, 16 for t and chi-square, and 17
    // for F.
    layout.rowCount = 14 + labels;
    // Two blank labels for rows 0 and 1 push the first label down to row 2, level with the first
    // entry cell.
    layout.column0 = {QString(), QString()};
    for (const char16_t *label : form.labels)
        layout.column0.append(QString::fromUtf16(label));
    // The entry cells run down column 1 from row 2, one per label. For F, with three labels, they
    // are rows 2 to 4.
    layout.entryCells = EntryBlock(2, 1 + labels, 1, 1);
    layout.separatorRow = 6;
    layout.resultBoxBaseTop = 190;
    layout.resultBoxLeft = 250;
    // Every calculator's box opens with the same heading and a blank line before its own result
    // lines.
    layout.templateLines = {QStringLiteral("Level of Significance"), QString()};
    for (const char16_t *line : form.resultLines)
        layout.templateLines.append(QString::fromUtf16(line));
    return layout;
}

// The widths shared by the narrow one-column forms.
const QString SingleColumnWidths = QStringLiteral("240,80,30,30,30,30,30,90");

// The four lines above the result line of both confidence-interval boxes.
QStringList IntervalTemplate(const QString &heading, const QString &resultLine)
{
    // Six lines: the heading, a blank, two column-heading lines, a rule of 60 dashes, then the
    // form's own result line.
    return {
        heading,
        QString(),
        QStringLiteral("                                         Margin Limits"),
        QStringLiteral("Confidence      Error +/-            Lower            Upper"),
        QString(60, u'-'),
        resultLine,
    };
}

// The test-statistic and p lines of the z- and t-test boxes.
QStringList TestTemplate(const QString &heading)
{
    // Four lines: the heading, a blank, then the statistic and p lines with their figures zeroed.
    return {
        heading,
        QString(),
        QStringLiteral("Test statistic              0.0000"),
        QStringLiteral("           p <              0.0000"),
    };
}

// One entry per form procedure (2 to 5, 7 to 12, 16 to 19). A form without
// an entry lays out as an empty form: its title and nothing else.
std::array<std::optional<FormLayout>, ProcedureCount> BuildLayouts()
{
    // Each slot starts empty. Any id that no assignment below reaches stays empty, and
    // FindFormLayout returns nullptr for it.
    std::array<std::optional<FormLayout>, ProcedureCount> layouts;

    // The three entry rows 2 to 4 of column 1 sit beside the three labels in column0, which start
    // after two blank rows.
    layouts[ProcZScore] = FormLayout{
        .columnWidths = SingleColumnWidths,
        .rowCount = 17,
        .column0 = {QString(), QString(), QStringLiteral("Individual Score"), QStringLiteral("Mean Score"),
                    QStringLiteral("Standard Deviation")},
        .fixedCells = {},
        .entryCells = EntryBlock(2, 4, 1, 1),
        .separatorRow = 6,
        .resultBoxBaseTop = 190,
        .resultBoxLeft = 250,
        .templateLines = {
            QStringLiteral("Z Score Results"),
            QString(),
            QStringLiteral("Individual Score            000.000"),
            QStringLiteral("Mean                        000.000"),
            QStringLiteral("Standard Deviation           00.000"),
            QStringLiteral("Standardized Z-Score          0.000"),
        },
    };

    // No resultBoxLeft is given here, so this layout, like the proportion and two-sample t forms,
    // keeps whatever FormLayout's declaration gives that field.
    layouts[ProcMeanCI] = FormLayout{
        .columnWidths = SingleColumnWidths,
        .rowCount = 17,
        .column0 = {QString(), QString(), QStringLiteral("Mean"), QStringLiteral("Standard Deviation"),
                    QStringLiteral("Sample Size (n)")},
        .fixedCells = {},
        .entryCells = EntryBlock(2, 4, 1, 1),
        .separatorRow = 6,
        .resultBoxBaseTop = 190,
        .templateLines = IntervalTemplate(
            QStringLiteral("Margin of Error for Means"),
            QStringLiteral("     %            0.0000         000.0000         000.0000")),
    };

    // Only two inputs, in rows 2 and 3, so the form has one row fewer than the mean interval form;
    // the separator stays at row 6.
    layouts[ProcProportionCI] = FormLayout{
        .columnWidths = SingleColumnWidths,
        .rowCount = 16,
        .column0 = {QString(), QString(), QStringLiteral("Proportion"), QStringLiteral("Sample Size (n)")},
        .fixedCells = {},
        .entryCells = EntryBlock(2, 3, 1, 1),
        .separatorRow = 6,
        .resultBoxBaseTop = 190,
        .templateLines = IntervalTemplate(
            QStringLiteral("Margin of Error for Proportions"),
            QStringLiteral("     %            0.0000           0.0000           0.0000")),
    };

    // A two-by-two table. The fixed cells head columns 1 and 2 with D- and D+ in row 3, column0
    // names rows 4 and 5 T- and T+, and the entries fill rows 4 and 5 of columns 1 and 2.
    layouts[ProcDiagnosticAccuracy] = FormLayout{
        .columnWidths = QStringLiteral("180,100,100,100,30,30,30,90"),
        .rowCount = 14,
        .column0 = {QString(), QString(), QString(), QStringLiteral("Test Result"), QStringLiteral("T-"),
                    QStringLiteral("T+")},
        .fixedCells = {
            {2, 1, QStringLiteral("Known")},
            {2, 2, QStringLiteral("Status")},
            {3, 1, QStringLiteral("D-")},
            {3, 2, QStringLiteral("D+")},
        },
        .entryCells = EntryBlock(4, 5, 1, 2),
        .separatorRow = 7,
        .resultBoxBaseTop = 205,
        .resultBoxLeft = 240,
        .templateLines = {
            QStringLiteral("Diagnostic Accuracy"),
            QString(),
            QStringLiteral("Sensitivity                   0.000"),
            QStringLiteral("Specificity                   0.000"),
            QStringLiteral("Positive Predictive Value     0.000"),
            QStringLiteral("Negative Predictive Value     0.000"),
            QStringLiteral("Positive Likelihood Ratio     0.000"),
            QStringLiteral("Negative Likelihood Ratio     0.000"),
        },
    };

    // A six-by-six table with no column0 labels. The fixed cells put Labels at (2, 1), group names
    // across row 2 in columns 2 to 7, and group names down column 1 in rows 3 to 8. The entries
    // fill rows 3 to 8 of columns 2 to 7. The width list has nine columns, and separatorLastColumn
    // is set only here.
    layouts[ProcChiSquareIndependence] = FormLayout{
        .columnWidths = QStringLiteral("30,70,70,70,70,70,70,70,90"),
        .rowCount = 17,
        .column0 = {},
        .fixedCells = Join(Join({{2, 1, QStringLiteral("Labels")}}, GroupNamesAcross(2, 2, 6)),
                           GroupNamesDown(1, 3, 6)),
        .entryCells = EntryBlock(3, 8, 2, 7),
        .separatorRow = 10,
        .separatorLastColumn = 9,
        .resultBoxBaseTop = 270,
        .resultBoxLeft = 260,
        .templateLines = {
            QStringLiteral("Chi-square            Value      DF        p <"),
            QString(47, u'-'),
            QStringLiteral("Pearson               0.000       0      0.000"),
        },
    };

    layouts[ProcZTest1] = FormLayout{
        .columnWidths = SingleColumnWidths,
        .rowCount = 13,
        .column0 = {QString(), QString(), QStringLiteral("Population Proportion"), QStringLiteral("Sample Proportion"),
                    QStringLiteral("Sample Size (n)")},
        .fixedCells = {},
        .entryCells = EntryBlock(2, 4, 1, 1),
        .separatorRow = 6,
        .resultBoxBaseTop = 190,
        .resultBoxLeft = 240,
        .templateLines = TestTemplate(QStringLiteral("One-Sample z-test Results")),
    };

    // Two groups side by side: their names sit in row 2 of columns 1 and 2, and the entries fill
    // rows 3 and 4 below them, one column per group.
    layouts[ProcZTest2] = FormLayout{
        .columnWidths = QStringLiteral("180,80,80,30,30,30,30,100"),
        .rowCount = 13,
        .column0 = {QString(), QString(), QStringLiteral("Label"), QStringLiteral("Proportion"),
                    QStringLiteral("Cases (n)")},
        .fixedCells = GroupNamesAcross(2, 1, 2),
        .entryCells = EntryBlock(3, 4, 1, 2),
        .separatorRow = 6,
        .resultBoxBaseTop = 190,
        .resultBoxLeft = 240,
        .templateLines = TestTemplate(QStringLiteral("Two-Sample Difference of Proportions")),
    };

    // Four entries, in rows 2 to 5, so the separator moves down to row 7 and the box down to 210.
    layouts[ProcTTest1] = FormLayout{
        .columnWidths = QStringLiteral("250,80,30,30,30,30,30,90"),
        .rowCount = 14,
        .column0 = {QString(), QString(), QStringLiteral("Population Mean"), QStringLiteral("Sample Mean"),
                    QStringLiteral("Sample Standard Deviation"), QStringLiteral("Sample Size (n)")},
        .fixedCells = {},
        .entryCells = EntryBlock(2, 5, 1, 1),
        .separatorRow = 7,
        .resultBoxBaseTop = 210,
        .resultBoxLeft = 240,
        .templateLines = TestTemplate(QStringLiteral("One-Sample Difference of Means")),
    };

    // Like the one-sample t form but with a label row: group names in row 2, and two columns of
    // entries in rows 3 to 5.
    layouts[ProcTTest2] = FormLayout{
        .columnWidths = QStringLiteral("250,80,80,30,30,30,30,90"),
        .rowCount = 14,
        .column0 = {QString(), QString(), QStringLiteral("Label"), QStringLiteral("Sample Mean"),
                    QStringLiteral("Sample Standard Deviation"), QStringLiteral("Cases (n)")},
        .fixedCells = GroupNamesAcross(2, 1, 2),
        .entryCells = EntryBlock(3, 5, 1, 2),
        .separatorRow = 7,
        .resultBoxBaseTop = 210,
        .templateLines = {
            QStringLiteral("Two-Sample t-test Results"),
            QString(),
            QStringLiteral("       T-statistic       DF        p <"),
            QString(38, u'-') + QStringLiteral("  |  Equal Variance"),
            QStringLiteral("Equal        0.000        0     0.0000  |  F = 0.00 ( 0, 0)"),
            QStringLiteral("Unequal      0.000        0     0.0000  |  p < 0.0000"),
        },
    };

    // Up to six groups: their names run across row 2 in columns 1 to 6, with the mean, deviation
    // and count entered in rows 3 to 5 below each name.
    layouts[ProcAnova] = FormLayout{
        .columnWidths = QStringLiteral("115,70,70,70,70,70,70,70"),
        .rowCount = 14,
        .column0 = {QString(), QString(), QStringLiteral("Label"), QStringLiteral("Sample Mean"),
                    QStringLiteral("Std. Dev."), QStringLiteral("Cases (n)")},
        .fixedCells = GroupNamesAcross(2, 1, 6),
        .entryCells = EntryBlock(3, 5, 1, 6),
        .separatorRow = 7,
        .resultBoxBaseTop = 205,
        .resultBoxLeft = 210,
        .templateLines = {
            QStringLiteral("ANOVA Results"),
            QString(),
            QStringLiteral("             Sum Of Sqrs   df        Mean Sqr       F       p<"),
            QString(62, u'-'),
            QStringLiteral("Between             0000    0          000.00   0.000   0.0000"),
            QStringLiteral("Within              0000    0          000.00"),
            QStringLiteral("Total               0000    0"),
        },
    };

    // The distribution calculators: the statistic in row 2, its degrees of
    // freedom below it, and the probabilities in the result box.
    for (const DistributionForm &form : DistributionForms)
        layouts[form.procedure] = DistributionLayout(form);

    return layouts;
}

}  // namespace

const FormLayout *FindFormLayout(int procedure)
{
    // This is a function-local static, so it is built on the first call, initialized only once
    // even when first calls happen concurrently, and kept until the program ends. The returned
    // pointers therefore stay valid.
    static const auto layouts = BuildLayouts();
    // Out-of-range ids are rejected before indexing, and an empty slot also gives nullptr.
    if (procedure < 0 || procedure >= ProcedureCount || !layouts[static_cast<size_t>(procedure)])
        return nullptr;
    return &*layouts[static_cast<size_t>(procedure)];
}

}  // namespace veltrona

/*
 * Builds the grid layouts of the observation procedures once, as a table indexed by procedure id,
 * and hands out pointers into that table. BuildLayouts fills only the slots of observation
 * procedures, so every other slot stays empty and FindObservationLayout returns nullptr for it.
 * Each layout carries column widths, the column-0 heading, the row-0 names of the data columns,
 * the result labels with their starting values, and underlines under the result headings.
 * ApplyObservationLayout in ProcedureSetup.cpp writes these into the grid in that order.
 */
#include "procedures/catalogue/GridLayouts.h"

#include "base/SharedState.h"

#include <array>
#include <optional>

namespace veltrona {

namespace {

// Names "Var Y" in column 1, then X1 to X10 in columns 2 to 11, which makes eleven names to match
// the eleven data columns the catalogue gives both regressions; for k = 10, "X10" lands in column
// 11.
std::vector<LayoutCell> RegressionNames()
{
    std::vector<LayoutCell> names{{0, 1, QStringLiteral("Var Y")}};
    for (int k = 1; k <= 10; ++k)
        names.push_back({0, k + 1, QStringLiteral("X%1").arg(k)});
    return names;
}

// Each slot is an optional so that a procedure without an observation layout is a disengaged slot
// rather than an empty layout. The index is the procedure id, not the list row.
std::array<std::optional<ObservationLayout>, ProcedureCount> BuildLayouts()
{
    std::array<std::optional<ObservationLayout>, ProcedureCount> layouts;

    // Data occupies column 1 and the narrow column 2 (width 30) stays empty. Labels go in column
    // 3, rows 4 to 15, with their starting values in column 4. The underline in row 2 spans
    // columns 3 and 4 under the heading.
    layouts[ProcDescriptives] = ObservationLayout{
        QStringLiteral("54,100,30,162,180,60,60,60"),
        QStringLiteral("Obs"),
        {{0, 1, QStringLiteral("Var X")}},
        {
            {2, 3, QStringLiteral("Descriptive Results")},
            {4, 3, QStringLiteral("Count")},
            {5, 3, QStringLiteral("Sum")},
            {6, 3, QStringLiteral("Mean")},
            {7, 3, QStringLiteral("Median")},
            {8, 3, QStringLiteral("Minimum")},
            {9, 3, QStringLiteral("Maximum")},
            {10, 3, QStringLiteral("Range")},
            {11, 3, QStringLiteral("Population Variance")},
            {12, 3, QStringLiteral("Sample Variance")},
            {13, 3, QStringLiteral("Population Std Dev")},
            {14, 3, QStringLiteral("Sample Std Dev")},
            {15, 3, QStringLiteral("Standard Error")},
            {4, 4, QStringLiteral("0")},
            {5, 4, QStringLiteral("0.0000")},
            {6, 4, QStringLiteral("0.0000")},
            {7, 4, QStringLiteral("0.0000")},
            {8, 4, QStringLiteral("0.0000")},
            {9, 4, QStringLiteral("0.0000")},
            {10, 4, QStringLiteral("0.0000")},
            {11, 4, QStringLiteral("0.0000")},
            {12, 4, QStringLiteral("0.0000")},
            {13, 4, QStringLiteral("0.0000")},
            {14, 4, QStringLiteral("0.0000")},
            {15, 4, QStringLiteral("0.0000")},
        },
        {{2, 3, 4}},
    };

    // With two data columns the results move one column right: labels in column 4, values in
    // column 5 after the narrow column 3. Row 7 stays blank between Count and Unweighted Mean.
    layouts[ProcWeightedMean] = ObservationLayout{
        QStringLiteral("50,80,80,30,140,130,60,60"),
        QStringLiteral("Group"),
        {{0, 1, QStringLiteral("Mean")}, {0, 2, QStringLiteral("Count")}},
        {
            {2, 4, QStringLiteral("Weighted Mean")},
            {4, 4, QStringLiteral("Number of Means")},
            {5, 4, QStringLiteral("Weighted Mean")},
            {6, 4, QStringLiteral("Count")},
            {8, 4, QStringLiteral("Unweighted Mean")},
            {4, 5, QStringLiteral("0")},
            {5, 5, QStringLiteral("0.0000")},
            {6, 5, QStringLiteral("0")},
            {8, 5, QStringLiteral("0.0000")},
        },
        {{2, 4, 5}},
    };

    // Three columns are named here, but the catalogue gives this procedure two data columns, so
    // only columns 1 and 2 get entry borders. Column 3, "Std Resid", lies outside the bordered
    // block.
    layouts[ProcGoodnessOfFit] = ObservationLayout{
        QStringLiteral("50,80,80,84,30,138,70,60,60"),
        QStringLiteral("Group"),
        {{0, 1, QStringLiteral("Observed")}, {0, 2, QStringLiteral("Expected")}, {0, 3, QStringLiteral("Std Resid")}},
        {
            {2, 5, QStringLiteral("Goodness of Fit")},
            {4, 5, QStringLiteral("Count (n)")},
            {5, 5, QStringLiteral("Categories (k)")},
            {7, 5, QStringLiteral("Chi-Square")},
            {8, 5, QStringLiteral("P<")},
            {4, 6, QStringLiteral("0")},
            {5, 6, QStringLiteral("0")},
            {7, 6, QStringLiteral("0.0000")},
            {8, 6, QStringLiteral("0.0000")},
        },
        {{2, 5, 6}},
    };

    // The two data columns hold Y and X. Results sit in rows 4 to 7, with labels in column 4 and
    // values in column 5.
    layouts[ProcCorrelation] = ObservationLayout{
        QStringLiteral("54,70,70,30,220,80,60,60"),
        QStringLiteral("Obs"),
        {{0, 1, QStringLiteral("Var Y")}, {0, 2, QStringLiteral("Var X")}},
        {
            {2, 4, QStringLiteral("Correlation Statistics")},
            {4, 4, QStringLiteral("Count")},
            {5, 4, QStringLiteral("Pearson r")},
            {6, 4, QStringLiteral("p<")},
            {7, 4, QStringLiteral("Coeff. of Determination")},
            {4, 5, QStringLiteral("0")},
            {5, 5, QStringLiteral("0.0000")},
            {6, 5, QStringLiteral("0.0000")},
            {7, 5, QStringLiteral("0.0000")},
        },
        {{2, 4, 5}},
    };

    // One value is copied into both regression slots. It has no result cells and no underlines,
    // only the heading row and the data columns. Its twelve widths cover column 0 plus the eleven
    // data columns.
    const ObservationLayout regression{
        QStringLiteral("54,70,70,70,70,70,70,70,70,70,70,70"),
        QStringLiteral("Obs"),
        RegressionNames(),
        {},
        {},
    };
    layouts[ProcOlsRegression] = regression;
    layouts[ProcLogisticRegression] = regression;

    // This layout has two result blocks, each with its own underline: the summary in rows 2 to 7
    // and the rank-order table from row 10. Labels are in column 3 and values in column 4.
    layouts[ProcFrequencies] = ObservationLayout{
        QStringLiteral("54,100,30,250,90,60,60,60"),
        QStringLiteral("Obs"),
        {{0, 1, QStringLiteral("Var X")}},
        {
            {2, 3, QStringLiteral("Frequencies                 ")},
            {4, 3, QStringLiteral("Count (n)")},
            {5, 3, QStringLiteral("Categories (k)")},
            {6, 3, QStringLiteral("Goodness of Fit Chi-Square")},
            {7, 3, QStringLiteral("P < ")},
            {4, 4, QStringLiteral("0")},
            {5, 4, QStringLiteral("0")},
            {6, 4, QStringLiteral("0.0000")},
            {7, 4, QStringLiteral("0.0000")},
            {10, 3, QStringLiteral("Categories in Rank Order    ")},
            {10, 4, QStringLiteral("Count")},
        },
        {{2, 3, 4}, {10, 3, 4}},
    };

    return layouts;
}

}  // namespace

// The table is built on the first call as a function-local static and reused on later calls. An
// out-of-range id or an empty slot gives nullptr; for example id 2 (Z-Score, a form) gets nullptr.
const ObservationLayout *FindObservationLayout(int procedure)
{
    static const auto layouts = BuildLayouts();
    if (procedure < 0 || procedure >= ProcedureCount || !layouts[static_cast<size_t>(procedure)])
        return nullptr;
    return &*layouts[static_cast<size_t>(procedure)];
}

}  // namespace veltrona

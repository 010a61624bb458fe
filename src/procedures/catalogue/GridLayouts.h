#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The grid layouts of the procedures, written as data. SetupProcedure applies
// the layout of the current procedure between its common reset and its common
// epilogue; the title, the layout kind and the number of data columns come
// from the procedure catalogue.

namespace veltrona {

struct LayoutCell
{
    int row;
    int column;
    QString text;
};

struct LayoutCellRef
{
    int row;
    int column;
};

// A thin solid line under cells (row, firstColumn) to (row, lastColumn).
struct LayoutUnderline
{
    int row;
    int firstColumn;
    int lastColumn;
};

// A column per variable and a row per case: rows 0 to RowLimit - 2, column 0
// holding `column0Heading` in row 0 and the case number in every later row,
// the data columns 1 to DataColumnCount bordered as entry cells in rows 1 to
// 51, and result labels and starting values in spare columns.
struct ObservationLayout
{
    QString columnWidths;             // e.g. "54,100,30,162,180,60,60,60"
    QString column0Heading;           // "Obs" or "Group"
    std::vector<LayoutCell> names;    // row 0 texts of the data (and result) columns
    std::vector<LayoutCell> summaryCells;  // result headings, labels and starting values
    std::vector<LayoutUnderline> underlines;
};

// A small form: labels in column 0, a block of entry cells with dotted
// borders, one solid separator line and a result template in the result box.
struct FormLayout
{
    QString columnWidths;
    int rowCount = 0;                 // rows added, all of them
    QStringList column0;              // column-0 texts of the first rows; later rows are empty
    std::vector<LayoutCell> fixedCells;    // headers and default labels beside column 0
    std::vector<LayoutCellRef> entryCells; // dotted on all four sides, in drawing order
    int separatorRow = -1;            // UnderlineRow(separatorRow, separatorLastColumn); -1 for none
    int separatorLastColumn = 8;
    int resultBoxBaseTop = 0;         // the box's Top is this plus ResultBoxTopOffset
    int resultBoxLeft = -1;           // -1 keeps the Left of the common reset
    QStringList templateLines;        // each followed by a line feed in the result box
};

inline constexpr int ResultBoxDefaultLeft = 220;
inline constexpr int ResultBoxTopOffset = 40;

// The layout of an observations procedure (0, 1, 6, 13, 14, 15, 20); nullptr
// for any other id.
const ObservationLayout *FindObservationLayout(int procedure);

// The layout of a form procedure; nullptr while a form has no layout yet, in
// which case it lays out as an empty form.
const FormLayout *FindFormLayout(int procedure);

}  // namespace veltrona

#pragma once

#include "grid/GridCells.h"

#include <QString>

#include <array>

// The cells each procedure's grid held when the user last left it, and the
// text of its result box at that moment.
//
// A procedure's slice shares the grid's column chunks instead of copying the
// texts: rows that held nothing take no room, so the 21 slices at the
// 100,000-case limit cost what their non-empty cells cost, not 21 full grids.
// Cells saved empty stay empty in the slice, so a restore also brings back
// the blanks the user left over a laid-out text.

namespace veltrona {

class SavedGrids
{
public:
    static constexpr int Procedures = 21;

    struct Slice
    {
        bool saved = false;
        int rowCount = 0;
        int columnCount = 0;
        std::array<CellColumn, GridCells::MaxColumns> columns;  // column 0 unused
        QString resultBoxText;
    };

    // Saves columns 1 to the last of every row of `grid`, and the result
    // box's text, under `procedure`. A grid without rows, or without a column
    // after column 0, saves nothing; so does a procedure outside 0 to 20.
    void Save(int procedure, const GridCells &grid, const QString &resultBoxText);

    // The slice of a procedure, or nullptr when it was never saved (or the
    // procedure is outside 0 to 20).
    const Slice *Find(int procedure) const;

    // The saved text of cell (row, column), empty when never saved; column 0
    // stands for the result box's text, as row 0 column 0 of a slice.
    QString Text(int procedure, int row, int column) const;

    // Drops saved rows from `rowCount` on in every slice (the data limit was
    // lowered).
    void TrimRows(int rowCount);

    void Clear();

private:
    std::array<Slice, Procedures> slices_;
};

}  // namespace veltrona

#pragma once

#include <QString>

#include <vector>

// The scratch table into which the form procedures copy their block of cells
// before converting it: entry (i, j) holds grid cell (i + 1, j). Every set-up
// empties it and gives it 9 x 9 entries (upper bounds 8, 8).

namespace veltrona {

class CellBuffer
{
public:
    CellBuffer() { Redim(0, 0); }

    // Empties the buffer and gives it upper bounds (lastRow, lastColumn).
    void Redim(int lastRow, int lastColumn);

    int LastRow() const { return lastRow_; }
    int LastColumn() const { return lastColumn_; }

    // Entries outside the bounds read empty and are not written.
    QString At(int row, int column) const;
    void Set(int row, int column, const QString &text);

private:
    int lastRow_ = -1;
    int lastColumn_ = -1;
    std::vector<QString> entries_;
};

}  // namespace veltrona

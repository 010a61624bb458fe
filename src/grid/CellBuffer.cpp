/*
 * Keeps the buffer row by row in one flat vector of (lastRow + 1) x (lastColumn + 1) strings. At
 * and Set check the bounds before they compute the flat index.
 */
#include "grid/CellBuffer.h"

#include <algorithm>

namespace veltrona {

void CellBuffer::Redim(int lastRow, int lastColumn)
{
    // Bounds below -1 are raised to -1, so a negative request gives zero entries rather than a
    // negative size.
    lastRow_ = std::max(lastRow, -1);
    lastColumn_ = std::max(lastColumn, -1);
    entries_.assign(static_cast<size_t>(lastRow_ + 1) * static_cast<size_t>(lastColumn_ + 1), QString());
}

QString CellBuffer::At(int row, int column) const
{
    if (row < 0 || row > lastRow_ || column < 0 || column > lastColumn_)
        return QString();
    // With upper column bound 8 each row holds 9 entries, so entry (2, 3) sits at 2 x 9 + 3 = 21.
    return entries_[static_cast<size_t>(row) * static_cast<size_t>(lastColumn_ + 1) + static_cast<size_t>(column)];
}

void CellBuffer::Set(int row, int column, const QString &text)
{
    if (row < 0 || row > lastRow_ || column < 0 || column > lastColumn_)
        return;
    entries_[static_cast<size_t>(row) * static_cast<size_t>(lastColumn_ + 1) + static_cast<size_t>(column)] = text;
}

}  // namespace veltrona

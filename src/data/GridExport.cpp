#include "data/GridExport.h"

#include "base/SharedState.h"
#include "grid/GridCells.h"
#include "grid/GridCopy.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <algorithm>

namespace veltrona {

namespace {

// Text gathered before it is encoded and handed to the device.
constexpr qsizetype FlushCharacters = 256 * 1024;

constexpr QChar ByteOrderMark(0xFEFF);

bool Flush(QIODevice &device, QString &pending)
{
    const QByteArray bytes = pending.toUtf8();
    pending.clear();
    return device.write(bytes) == bytes.size();
}

}  // namespace

int ExportColumnCount(int procedure, const GridCells &grid)
{
    if (procedure == ProcOlsRegression || procedure == ProcLogisticRegression) {
        // Row 0 holds the layout's names, so only the case rows say which
        // columns hold data.
        for (int column = std::min(11, grid.ColumnCount() - 1); column > 1; --column) {
            if (grid.Column(column).AnyNonEmptyFrom(1))
                return column;
        }
        return 1;
    }
    // The other observation layouts write their data columns as Copy does;
    // a form writes all of its columns.
    const int copied = GridCopyColumnCount(grid, procedure, grid.RowCount() + 1);
    return copied > 0 ? copied : std::max(grid.ColumnCount() - 1, 1);
}

bool WriteGridExport(QIODevice &device, const GridCells &grid, int columns, int lastRow, QChar separator,
                     QStringView lineEnd)
{
    QString pending;
    pending.reserve(FlushCharacters + 1024);
    const int last = std::min(lastRow, grid.RowCount() - 1);
    bool first = true;
    for (int row = 0; row <= last; ++row) {
        bool anyText = false;
        for (int column = 1; column <= columns && !anyText; ++column)
            anyText = !grid.Text(row, column).isEmpty();
        if (!anyText)
            continue;
        // A reader drops a byte-order mark at the start of the file: a first
        // cell that starts with one gets a mark before it to drop.
        if (first && grid.Text(row, 1).startsWith(ByteOrderMark))
            pending.append(ByteOrderMark);
        first = false;
        for (int column = 1; column <= columns; ++column) {
            if (column > 1)
                pending.append(separator);
            pending.append(grid.Text(row, column));
        }
        pending.append(lineEnd);
        if (pending.size() >= FlushCharacters && !Flush(device, pending))
            return false;
    }
    return pending.isEmpty() || Flush(device, pending);
}

}  // namespace veltrona

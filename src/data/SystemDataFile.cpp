/*
 * Reads a system data file through a LineReader: header lines are skipped, the names line sets the
 * store's field count and becomes its first row, and cases follow up to the limit while every line
 * is counted.
 */
#include "data/SystemDataFile.h"

#include "data/DelimitedText.h"
#include "data/LineReader.h"

#include <algorithm>
#include <utility>

namespace veltrona {

StoreRead ReadSystemDataStore(QIODevice &device, int caseLimit)
{
    DataStore store;
    LineReader lines(device, SystemDataSeparator);
    const qint64 lastLine = static_cast<qint64>(caseLimit) + SystemDataHeaderLines;
    QString line;
    qint64 n = 0;  // lines read before this one
    while (lines.Next(line)) {
        if (n == SystemDataHeaderLines) {
            store.Start(FieldCount(line, SystemDataSeparator), SystemDataSeparator);
            store.AppendRow(line);
        } else if (n > SystemDataHeaderLines && n <= lastLine) {
            store.AppendRow(line);
        }
        // Lines past the data limit are only counted.
        ++n;
    }
    // With 200 lines read, casesInFile is 200 − 15 − 1 = 184; a file of 16 lines or fewer gives 0.
    return FinishedRead(std::move(store), lines, std::max<qint64>(n - SystemDataHeaderLines - 1, 0));
}

}  // namespace veltrona

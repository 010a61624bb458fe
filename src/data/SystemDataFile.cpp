#include "data/SystemDataFile.h"

#include "data/DelimitedText.h"
#include "data/LineReader.h"

#include <utility>

namespace veltrona {

StoreRead ReadSystemDataStore(QIODevice &device, int caseLimit)
{
    DataStore store;
    LineReader lines(device);
    const qint64 lastLine = static_cast<qint64>(caseLimit) + SystemDataHeaderLines + 1;
    QString line;
    qint64 n = 0;  // lines read so far
    while (n != lastLine && lines.Next(line)) {
        if (n == SystemDataHeaderLines) {
            store.Start(FieldCount(line, SystemDataSeparator), SystemDataSeparator);
            store.AppendRow(line);
        } else if (n > SystemDataHeaderLines) {
            store.AppendRow(line);
        }
        ++n;
    }
    return FinishedRead(std::move(store), lines);
}

}  // namespace veltrona

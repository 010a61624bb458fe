#include "data/SystemDataFile.h"

#include "data/DelimitedText.h"
#include "data/LineReader.h"

namespace veltrona {

StoreRead ReadSystemDataStore(QIODevice &device, int caseLimit)
{
    StoreRead read;
    LineReader lines(device);
    const qint64 lastLine = static_cast<qint64>(caseLimit) + SystemDataHeaderLines + 1;
    QString line;
    qint64 n = 0;  // lines read so far
    while (n != lastLine && lines.Next(line)) {
        if (n == SystemDataHeaderLines) {
            read.store.Start(FieldCount(line, SystemDataSeparator), SystemDataSeparator);
            read.store.AppendRow(line);
        } else if (n > SystemDataHeaderLines) {
            read.store.AppendRow(line);
        }
        ++n;
    }
    read.linesRead = lines.LinesRead();
    read.ok = !lines.Failed();
    if (!read.ok)
        read.store = DataStore();
    return read;
}

}  // namespace veltrona

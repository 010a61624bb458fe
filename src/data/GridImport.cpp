#include "data/GridImport.h"

#include "base/NumberText.h"
#include "base/SharedState.h"
#include "data/DataManagerState.h"
#include "data/DelimitedText.h"
#include "data/ImportMessages.h"
#include "data/LineReader.h"
#include "data/SystemDataFile.h"
#include "data/TextScan.h"
#include "grid/CellText.h"
#include "grid/GridState.h"
#include "procedures/catalogue/CatalogueState.h"
#include "procedures/catalogue/ProcedureSetup.h"

#include <algorithm>
#include <cstddef>

namespace veltrona {

namespace {

// The records a load may write: the names row and the case rows 1 to
// rowLimit - 2.
std::size_t RecordCap(int rowLimit)
{
    return static_cast<std::size_t>(std::max(rowLimit - 1, 0));
}

QStringView FirstField(QStringView line, QChar separator)
{
    const qsizetype end = line.indexOf(separator);
    return end < 0 ? line : line.first(end);
}

}  // namespace

int ImportColumnCount(int procedure, int fields)
{
    switch (procedure) {
    case ProcDescriptives:
    case ProcFrequencies:
        return std::min(fields, 1);
    case ProcWeightedMean:
    case ProcGoodnessOfFit:
        return 2;
    case ProcCorrelation:
        return std::min(fields, 2);
    case ProcOlsRegression:
        return 11;
    case ProcLogisticRegression:
        return std::min(fields, 11);
    default:
        return fields;
    }
}

QString LoadReportText(int variables, int observations)
{
    return QStringLiteral("Ready: %1%2%3 observations loaded.")
        .arg(variables)
        .arg(variables <= 1 ? QStringLiteral(" variable and ") : QStringLiteral(" variables and "))
        .arg(observations);
}

GridRecords SplitGridText(const QString &text, int rowLimit)
{
    GridRecords records;
    records.separator = TabSeparator;
    const QStringView all(text);
    const qsizetype size = all.size();
    const qint64 lastLine = static_cast<qint64>(rowLimit) - 2;
    QString blanked;
    QString room;
    qsizetype start = 0;
    for (qint64 index = 0; index <= lastLine && start <= size; ++index) {
        qsizetype end = start;
        bool controls = false;
        for (; end < size; ++end) {
            const char16_t unit = all[end].unicode();
            if (unit == u'\r' || unit == u'\n')
                break;
            controls = controls || IsNonTextControl(unit) || QChar::isSurrogate(unit);
        }
        // A control character that text files do not hold, or half of a
        // surrogate pair alone, is a blank, so that the cleaning removes
        // it: an export of the grid is then read back. Only the characters
        // of a line taken are looked at: a huge paste costs no more than
        // the lines the grid can hold.
        QStringView raw = all.sliced(start, end - start);
        if (controls) {
            blanked = raw.toString();
            BlankNonTextControls(blanked);
            raw = blanked;
        }
        const QStringView line = CleanedLine(raw, room);
        if (!line.isEmpty()) {
            if (records.Count() == 0) {
                records.fields = FieldCount(line, TabSeparator);
                records.firstRow = IsNumericText(FirstField(line, TabSeparator)) ? 1 : 0;
            }
            records.Append(line);
        }
        if (end == size)
            break;
        start = end + ((all[end] == u'\r' && end + 1 < size && all[end + 1] == u'\n') ? 2 : 1);
    }
    return records;
}

GridRecords ReadDelimitedRecords(QIODevice &device, QChar separator, int rowLimit)
{
    GridRecords records;
    records.separator = separator;
    const std::size_t cap = RecordCap(rowLimit);
    LineReader reader(device, separator);
    QString line;
    QString room;
    qint64 found = 0;
    while (reader.Next(line)) {
        const QStringView cleaned = CleanedLine(line, room);
        if (cleaned.isEmpty())
            continue;
        // Counted on the names line as read, before cleaning, so that a
        // names line ending with the separator gives one more column.
        if (found++ == 0)
            records.fields = FieldCount(line, separator);
        // Past the data limit the records are only counted.
        if (records.Count() < cap)
            records.Append(cleaned);
    }
    records.ok = !reader.Failed();
    records.notText = reader.NotText();
    records.recordsInFile = found;
    return records;
}

GridRecords ReadSystemDataRecords(QIODevice &device, int rowLimit)
{
    GridRecords records;
    records.separator = SystemDataSeparator;
    const std::size_t cap = RecordCap(rowLimit);
    LineReader reader(device, SystemDataSeparator);
    QString line;
    qint64 found = 0;
    while (reader.Next(line)) {
        if (reader.LinesRead() <= SystemDataHeaderLines || line.isEmpty())
            continue;
        if (found++ == 0)
            records.fields = FieldCount(line, SystemDataSeparator);
        if (records.Count() < cap)
            records.Append(line);
    }
    records.ok = !reader.Failed();
    records.notText = reader.NotText();
    records.recordsInFile = found;
    return records;
}

int LoadRecordsIntoGrid(const GridRecords &records)
{
    const int variables = records.Count() == 0 ? 0 : ImportColumnCount(Shared().CurrentProcedure, records.fields);
    DataManager().VariablesLoaded = variables;
    Shared().RestoreSavedGrid = false;
    SetupProcedure();

    GridCells &grid = SumGridCells();
    const int columns = std::max(std::min(variables, grid.ColumnCount() - 1), 0);
    const int lastRow = std::min(grid.RowCount() - 1, Shared().RowLimit - 2);
    const int endRow = static_cast<int>(std::min<qint64>(
        static_cast<qint64>(records.firstRow) + static_cast<qint64>(records.Count()), static_cast<qint64>(lastRow) + 1));
    const int cases = std::max(endRow - std::max(records.firstRow, 1), 0);
    {
        GridBulkUpdate bulk(grid);
        // The records are split a chunk of grid rows at a time and each
        // column's run of fields written in one go, without a text object
        // per cell. A short record leaves the rest of its columns empty.
        constexpr int BlockRows = CellColumn::ChunkRows;
        const char16_t separator = records.separator.unicode();
        std::vector<std::vector<QStringView>> block(static_cast<size_t>(columns),
                                                    std::vector<QStringView>(BlockRows));
        for (int first = records.firstRow; first < endRow;) {
            const int count = std::min(BlockRows - first % BlockRows, endRow - first);
            for (int k = 0; k < count; ++k) {
                const QStringView line = records.Line(static_cast<std::size_t>(first + k - records.firstRow));
                const char16_t *data = line.utf16();
                const qsizetype size = line.size();
                qsizetype start = 0;
                for (int column = 0; column < columns; ++column) {
                    QStringView field;
                    if (start <= size) {
                        const qsizetype end = textscan::Find(data, start, size, separator);
                        field = line.sliced(start, end - start);
                        start = end + 1;
                    }
                    block[static_cast<size_t>(column)][static_cast<size_t>(k)] = field;
                }
            }
            for (int column = 0; column < columns; ++column)
                grid.SetTexts(column + 1, first, block[static_cast<size_t>(column)].data(), count);
            first += count;
        }
    }

    if (ProcedureSetupView *view = CurrentSetupView()) {
        // A file cut by the data limit says how much of it was left out.
        const qint64 held = static_cast<qint64>(records.Count());
        const qint64 names = records.firstRow == 0 ? 1 : 0;
        view->Status().SetStatusText(
            records.recordsInFile > held
                ? DataLimitCutText(held - names, records.recordsInFile - names, Shared().RowLimit - 2)
                : LoadReportText(variables, cases));
    }
    Shared().DataEntered = true;
    return cases;
}

int LoadTextIntoGrid(const QString &text)
{
    return LoadRecordsIntoGrid(SplitGridText(text, Shared().RowLimit));
}

namespace {

// The grid is laid out only once the whole file has been read, and only
// when the file holds records.
FileLoad LoadReadRecords(const GridRecords &records)
{
    if (records.notText)
        return FileLoad::NotText;
    if (!records.ok)
        return FileLoad::Unreadable;
    if (records.Count() == 0)
        return FileLoad::Empty;
    LoadRecordsIntoGrid(records);
    return FileLoad::Loaded;
}

}  // namespace

FileLoad LoadDelimitedFileToGrid(QIODevice &device, QChar separator)
{
    return LoadReadRecords(ReadDelimitedRecords(device, separator, Shared().RowLimit));
}

FileLoad LoadSystemDataFileToGrid(QIODevice &device)
{
    return LoadReadRecords(ReadSystemDataRecords(device, Shared().RowLimit));
}

}  // namespace veltrona

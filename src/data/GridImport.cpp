#include "data/GridImport.h"

#include "base/NumberText.h"
#include "base/SharedState.h"
#include "data/DataManagerState.h"
#include "data/DelimitedText.h"
#include "data/LineReader.h"
#include "data/SystemDataFile.h"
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

// Most cells are empty after set-up: an empty text is written only over a
// cell that holds one (a form's own text), so empty fields cost nothing.
void WriteCell(GridCells &grid, int row, int column, QStringView text)
{
    if (!text.isEmpty() || !grid.Text(row, column).isEmpty())
        grid.SetText(row, column, text.toString());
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
    qsizetype start = 0;
    for (qint64 index = 0; index <= lastLine && start <= size; ++index) {
        qsizetype end = start;
        while (end < size && all[end] != u'\r' && all[end] != u'\n')
            ++end;
        // Only the characters of a line taken are cleaned: a huge paste
        // costs no more than the lines the grid can hold.
        const QString line = CleanNumberText(all.sliced(start, end - start).toString(), false);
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
    const bool commaSeparated = separator == CommaSeparator;
    LineReader reader(device);
    QString line;
    while (records.Count() < cap && reader.Next(line)) {
        const QString cleaned = CleanNumberText(line, commaSeparated);
        if (cleaned.isEmpty())
            continue;
        // Counted on the names line as read, before cleaning, so that a
        // names line ending with the separator gives one more column.
        if (records.Count() == 0)
            records.fields = FieldCount(line, separator);
        records.Append(cleaned);
    }
    records.ok = !reader.Failed();
    return records;
}

GridRecords ReadSystemDataRecords(QIODevice &device, int rowLimit)
{
    GridRecords records;
    records.separator = SystemDataSeparator;
    const std::size_t cap = RecordCap(rowLimit);
    LineReader reader(device);
    QString line;
    while (records.Count() < cap && reader.Next(line)) {
        if (reader.LinesRead() <= SystemDataHeaderLines || line.isEmpty())
            continue;
        if (records.Count() == 0)
            records.fields = FieldCount(line, SystemDataSeparator);
        records.Append(line);
    }
    records.ok = !reader.Failed();
    return records;
}

int LoadRecordsIntoGrid(const GridRecords &records)
{
    const int variables = records.Count() == 0 ? 0 : ImportColumnCount(Shared().CurrentProcedure, records.fields);
    DataManager().VariablesLoaded = variables;
    Shared().RestoreSavedGrid = false;
    SetupProcedure();

    GridCells &grid = SumGridCells();
    const int columns = std::min(variables, grid.ColumnCount() - 1);
    const int lastRow = std::min(grid.RowCount() - 1, Shared().RowLimit - 2);
    int row = records.firstRow;
    int cases = 0;
    {
        GridBulkUpdate bulk(grid);
        for (std::size_t i = 0; i < records.Count(); ++i) {
            if (row > lastRow)
                break;
            const QStringView line = records.Line(i);
            int column = 1;
            qsizetype start = 0;
            while (column <= columns && start <= line.size()) {
                qsizetype end = line.indexOf(records.separator, start);
                if (end < 0)
                    end = line.size();
                WriteCell(grid, row, column, line.sliced(start, end - start));
                ++column;
                start = end + 1;
            }
            // A short record leaves the rest of its columns empty.
            for (; column <= columns; ++column)
                WriteCell(grid, row, column, QStringView());
            if (row >= 1)
                ++cases;
            ++row;
        }
    }

    if (ProcedureSetupView *view = CurrentSetupView())
        view->Status().SetStatusText(LoadReportText(variables, cases));
    Shared().DataEntered = true;
    return cases;
}

int LoadTextIntoGrid(const QString &text)
{
    return LoadRecordsIntoGrid(SplitGridText(text, Shared().RowLimit));
}

namespace {

// The grid is laid out only once the whole file has been read.
bool LoadReadRecords(const GridRecords &records)
{
    if (!records.ok)
        return false;
    LoadRecordsIntoGrid(records);
    return true;
}

}  // namespace

bool LoadDelimitedFileToGrid(QIODevice &device, QChar separator)
{
    return LoadReadRecords(ReadDelimitedRecords(device, separator, Shared().RowLimit));
}

bool LoadSystemDataFileToGrid(QIODevice &device)
{
    return LoadReadRecords(ReadSystemDataRecords(device, Shared().RowLimit));
}

}  // namespace veltrona

#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstddef>
#include <vector>

class QIODevice;

// Pasted text, text dropped on the grid and data files dropped on the grid
// go straight into the data-entry grid, without the Data Manager's store.
// Each is first read into records, so a file that cannot be read to its end
// changes nothing, and only then is the grid laid out afresh for the current
// procedure and filled: the first record the variable names in row 0 (unless
// pasted or dropped text starts with a number), the others the cases.

namespace veltrona {

// How many columns a load writes for a procedure, from the field count n of
// the record that fixes it: one for Descriptives and Frequencies, always two
// for Weighted Mean and Goodness of Fit, up to two for Correlation, always 11
// for OLS Regression, up to 11 for Logistic Regression, n for the forms.
int ImportColumnCount(int procedure, int fields);

// "Ready: N variables and M observations loaded.", with " variable and "
// when N is 1 or less.
QString LoadReportText(int variables, int observations);

// What a load puts into the grid: the non-empty records, in order, held
// end to end in one text (one allocation instead of one per line).
struct GridRecords
{
    bool ok = true;       // false: the file could not be read to its end, or is no text
    bool notText = false; // the file holds a NUL byte or a control character text does not
    // The records of a whole file, the names included; above Count() when
    // the data limit cut the read. 0 for text, which is never counted.
    qint64 recordsInFile = 0;
    int firstRow = 0;     // the row of the first record: 0 names, 1 a case
    int fields = 0;       // the field count that fixes the columns written
    QChar separator = u'\t';
    QString text;
    std::vector<qsizetype> ends;  // where each record ends in `text`

    std::size_t Count() const { return ends.size(); }
    QStringView Line(std::size_t i) const
    {
        const qsizetype start = i == 0 ? 0 : ends[i - 1];
        return QStringView(text).sliced(start, ends[i] - start);
    }
    void Append(QStringView line)
    {
        // Room grows by doubling: the text's own append grows it by the
        // line alone, which copies all the records again for every line.
        if (text.size() + line.size() > text.capacity())
            text.reserve(std::max(2 * text.capacity(), text.size() + line.size()));
        text.append(line);
        ends.push_back(text.size());
    }
};

// Pasted or dropped text: cleaned line by line, a control character that
// text files do not hold taken as a blank (grid/CellText.h), split at CR, LF
// or CRLF, lines 0 to rowLimit - 2 looked at (empty ones too) and the empty
// ones dropped.
// The first non-empty line gives the field count and, when its first Tab
// field is not numeric, the names.
GridRecords SplitGridText(const QString &text, int rowLimit);

// A tab- or comma-delimited file: every line cleaned, empty ones skipped, the
// first other line the names (its field count taken as read, an empty last
// field counted), at most rowLimit - 2 cases kept and the rest counted.
GridRecords ReadDelimitedRecords(QIODevice &device, QChar separator, int rowLimit);

// A system data file: lines 1 to 15 the header whatever they hold, then empty
// lines skipped, the first other line the names, at most rowLimit - 2 cases
// kept and the rest counted; nothing is cleaned.
GridRecords ReadSystemDataRecords(QIODevice &device, int rowLimit);

// Lays the grid out for the current procedure without its saved cells and
// writes the records: columns 1 to ImportColumnCount, only into cells the
// layout has. Sets VariablesLoaded (0 when there is no record) and
// DataEntered, and puts the load report on the status line, or, for a file
// cut by the data limit, DataLimitCutText. Returns the number of case rows
// written.
int LoadRecordsIntoGrid(const GridRecords &records);

// The paste and the text drop: SplitGridText, then LoadRecordsIntoGrid.
int LoadTextIntoGrid(const QString &text);

// The files dropped on the grid. Only a file read to its end that is text
// and holds a record is loaded; otherwise the grid stays as it was.
enum class FileLoad {
    Loaded,
    Unreadable,  // it could not be read to its end
    NotText,     // it holds a NUL byte or a control character text does not
    Empty,       // it holds no record
};
FileLoad LoadDelimitedFileToGrid(QIODevice &device, QChar separator);
FileLoad LoadSystemDataFileToGrid(QIODevice &device);

}  // namespace veltrona

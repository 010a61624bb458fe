/*
 * Reads and fills a store whose rows lie end to end in one text, with ends_ holding where each row
 * stops. Row() cuts a row out between the previous row's end and its own, Cell() walks separators
 * along that row to one column, and SplitRow() splits the whole row at once into spans_, which is
 * reused so repeated splits allocate nothing. Start() must come first; it empties the text and
 * ends and fixes the column count and separator. Each AppendRow() after it trims the line after
 * the last variable's field and adds it.
 */
#include "data/DataStore.h"

#include "data/TextScan.h"

#include <algorithm>

namespace veltrona {

QStringView DataStore::Row(int row) const
{
    if (row < 0 || row >= Rows())
        return QStringView();
    // Row 0 starts at 0 and every later row at the previous row's end: with ends_ {10, 25}, row 1
    // is text_ from 10 to 25.
    const qsizetype start = row == 0 ? 0 : ends_[static_cast<size_t>(row - 1)];
    return QStringView(text_).sliced(start, ends_[static_cast<size_t>(row)] - start);
}

QString DataStore::Cell(int row, int column) const
{
    if (row < 0 || row >= Rows() || column < 1 || column > columns_)
        return QString();
    const QStringView line = Row(row);
    qsizetype start = 0;
    // Skips column - 1 separators: for column 3 in "a,b,c" the separators at 1 and 3 are passed
    // and start becomes 4. A line with too few separators gives an empty cell.
    for (int j = 1; j < column; ++j) {
        const qsizetype next = line.indexOf(separator_, start);
        if (next < 0)
            return QString();
        start = next + 1;
    }
    const qsizetype end = line.indexOf(separator_, start);
    return line.sliced(start, (end < 0 ? line.size() : end) - start).toString();
}

void DataStore::SplitRow(int row, std::vector<QStringView> &fields) const
{
    fields.assign(static_cast<size_t>(columns_), QStringView());
    if (row < 0 || row >= Rows())
        return;
    const QStringView line = Row(row);
    spans_.resize(static_cast<size_t>(columns_));
    // Split fills at most columns_ spans and returns how many it found; any fields it did not
    // reach stay the empty views set above.
    const int found = textscan::Split(line.utf16(), line.size(), separator_.unicode(), spans_.data(), columns_);
    for (int j = 0; j < found; ++j)
        fields[static_cast<size_t>(j)] = line.sliced(spans_[static_cast<size_t>(j)].start, spans_[static_cast<size_t>(j)].length);
}

void DataStore::Start(int columns, QChar separator)
{
    text_.clear();
    ends_.clear();
    columns_ = columns;
    separator_ = separator;
}

void DataStore::AppendRow(QStringView line)
{
    // Keep the line up to the separator that ends the last variable's field.
    spans_.resize(static_cast<size_t>(columns_) + 1);
    // Asking for one field more than there are variables shows whether the line goes past them.
    // That extra field starts just after the separator to cut at: with 2 columns and "a,b,c", it
    // starts at 4 and the line kept is "a,b".
    if (columns_ > 0 && textscan::Split(line.utf16(), line.size(), separator_.unicode(), spans_.data(), columns_ + 1) > columns_)
        line = line.first(spans_[static_cast<size_t>(columns_)].start - 1);
    // Room grows by doubling: the text's own append grows it by the line
    // alone, which copies the whole store again for every line.
    if (text_.size() + line.size() > text_.capacity())
        text_.reserve(std::max(2 * text_.capacity(), text_.size() + line.size()));
    text_.append(line);
    ends_.push_back(text_.size());
}

}  // namespace veltrona

#include "data/DataStore.h"

#include <algorithm>

namespace veltrona {

QStringView DataStore::Row(int row) const
{
    if (row < 0 || row >= Rows())
        return QStringView();
    const qsizetype start = row == 0 ? 0 : ends_[static_cast<size_t>(row - 1)];
    return QStringView(text_).sliced(start, ends_[static_cast<size_t>(row)] - start);
}

QString DataStore::Cell(int row, int column) const
{
    if (row < 0 || row >= Rows() || column < 1 || column > columns_)
        return QString();
    const QStringView line = Row(row);
    qsizetype start = 0;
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
    const char16_t *data = line.utf16();
    const qsizetype size = line.size();
    const char16_t separator = separator_.unicode();
    qsizetype start = 0;
    for (size_t j = 0; j < fields.size() && start <= size; ++j) {
        qsizetype end = start;
        while (end < size && data[end] != separator)
            ++end;
        fields[j] = line.sliced(start, end - start);
        start = end + 1;
    }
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
    // Most lines have no field beyond the variables, which a count (one
    // vectorised pass) tells.
    const char16_t *data = line.utf16();
    const char16_t separator = separator_.unicode();
    if (std::count(data, data + line.size(), separator) >= columns_) {
        int fields = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (data[i] == separator && ++fields == columns_) {
                line = line.first(i);
                break;
            }
        }
    }
    // Room grows by doubling: the text's own append grows it by the line
    // alone, which copies the whole store again for every line.
    if (text_.size() + line.size() > text_.capacity())
        text_.reserve(std::max(2 * text_.capacity(), text_.size() + line.size()));
    text_.append(line);
    ends_.push_back(text_.size());
}

}  // namespace veltrona

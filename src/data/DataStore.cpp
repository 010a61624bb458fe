#include "data/DataStore.h"

namespace veltrona {

QString DataStore::Cell(int row, int column) const
{
    if (row < 0 || row >= Rows() || column < 1 || column > columns_)
        return QString();
    const QString &line = lines_[static_cast<size_t>(row)];
    qsizetype start = 0;
    for (int j = 1; j < column; ++j) {
        const qsizetype next = line.indexOf(separator_, start);
        if (next < 0)
            return QString();
        start = next + 1;
    }
    const qsizetype end = line.indexOf(separator_, start);
    return line.mid(start, end < 0 ? -1 : end - start);
}

void DataStore::SplitRow(int row, std::vector<QStringView> &fields) const
{
    fields.assign(static_cast<size_t>(columns_), QStringView());
    if (row < 0 || row >= Rows())
        return;
    const QStringView line(lines_[static_cast<size_t>(row)]);
    qsizetype start = 0;
    for (size_t j = 0; j < fields.size() && start <= line.size(); ++j) {
        qsizetype end = line.indexOf(separator_, start);
        if (end < 0)
            end = line.size();
        fields[j] = line.sliced(start, end - start);
        start = end + 1;
    }
}

void DataStore::Start(int columns, QChar separator)
{
    lines_.clear();
    columns_ = columns;
    separator_ = separator;
}

void DataStore::AppendRow(const QString &line)
{
    // Keep the line up to the separator that ends the last variable's field.
    qsizetype from = 0;
    for (int j = 1; j <= columns_; ++j) {
        const qsizetype separator = line.indexOf(separator_, from);
        if (separator < 0)
            break;
        if (j == columns_) {
            lines_.push_back(line.left(separator));
            return;
        }
        from = separator + 1;
    }
    lines_.push_back(line);
}

}  // namespace veltrona

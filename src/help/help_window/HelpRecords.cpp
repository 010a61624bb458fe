#include "help/help_window/HelpRecords.h"

#include <algorithm>

namespace veltrona {

QList<HelpRow> ParseHelpRecords(const QString &fileText)
{
    QStringList segments = fileText.split(HelpRecordSeparator);
    // Whatever follows the last separator (all of a text without one) is
    // not a record.
    segments.removeLast();
    QList<HelpRow> rows;
    rows.reserve(segments.size());
    for (const QString &segment : segments) {
        const QStringList fields = segment.split(HelpFieldSeparator);
        HelpRow row;
        for (int i = 0; i < HelpFieldCount; ++i)
            row.cells[i] = fields.value(i);
        rows.append(row);
    }
    return rows;
}

void SortHelpRows(QList<HelpRow> &rows, int field)
{
    std::stable_sort(rows.begin(), rows.end(), [field](const HelpRow &a, const HelpRow &b) {
        return QString::compare(a.cells[field], b.cells[field], Qt::CaseSensitive) < 0;
    });
}

}  // namespace veltrona

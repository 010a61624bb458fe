/*
 * Finds the topic-list rows that match a search and marks them. The typed text becomes a
 * blank-padded lower-case key, and a row's five cells are joined into one lower-case text. A row
 * is a hit when that text contains the key, for example " mean " inside "x mean y".
 */
#include "help/help_window/HelpSearch.h"

#include "output/ReportFormat.h"

namespace veltrona {

QString HelpSearchKey(const QString &typed)
{
    return Spaces(1) + typed.trimmed().toLower() + Spaces(1);
}

QString HelpRowText(const HelpRow &row)
{
    QString text;
    for (int i = 0; i < HelpFieldCount; ++i) {
        if (i > 0)
            text += Spaces(1);
        text += row.cells[i];
    }
    return text.toLower();
}

bool IsHelpSearchHit(const HelpRow &row, const QString &key)
{
    return HelpRowText(row).contains(key);
}

void MarkHelpSearchHits(QList<HelpRow> &rows, const QString &key)
{
    for (HelpRow &row : rows) {
        if (IsHelpSearchHit(row, key))
            row.titleBold = true;
        else
            row.cells[HelpSortKey] = QStringLiteral("1");
    }
}

}  // namespace veltrona

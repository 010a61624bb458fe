#include "data/DelimitedText.h"

#include "data/LineReader.h"

#include <utility>

namespace veltrona {

namespace {

bool IsCleanedAway(QChar c)
{
    return c == u'%' || c == u'$' || c == u' ' || c == u'"';
}

}  // namespace

QChar SeparatorOfKind(QStringView kind)
{
    return kind == u"csv" ? CommaSeparator : TabSeparator;
}

QString CleanNumberText(const QString &text, bool /*commaSeparated*/)
{
    qsizetype first = 0;
    while (first < text.size() && !IsCleanedAway(text.at(first)))
        ++first;
    if (first == text.size())
        return text;
    QString cleaned;
    cleaned.reserve(text.size());
    cleaned.append(QStringView(text).first(first));
    for (qsizetype i = first + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!IsCleanedAway(c))
            cleaned.append(c);
    }
    return cleaned;
}

int FieldCount(QStringView line, QChar separator)
{
    return static_cast<int>(line.count(separator)) + 1;
}

int NamesLineFieldCount(QStringView line, QChar separator)
{
    return FieldCount(line, separator) - (line.endsWith(separator) ? 1 : 0);
}

StoreRead ReadDelimitedStore(QIODevice &device, QChar separator, int caseLimit)
{
    DataStore store;
    LineReader lines(device);
    const bool commaSeparated = separator == CommaSeparator;
    QString line;
    int row = 0;
    int columns = 0;
    while (row <= caseLimit && lines.Next(line)) {
        // Counted on every line until the names line is found, so the count
        // is that of the names line as it was read.
        if (row == 0)
            columns = NamesLineFieldCount(line, separator);
        const QString cleaned = CleanNumberText(line, commaSeparated);
        if (cleaned.isEmpty())
            continue;
        if (row == 0)
            store.Start(columns, separator);
        store.AppendRow(cleaned);
        ++row;
    }
    return FinishedRead(std::move(store), lines);
}

}  // namespace veltrona

#include "data/DelimitedText.h"

#include "data/LineReader.h"
#include "data/TextScan.h"

#include <utility>

namespace veltrona {

namespace {

// Blank, double quote, "$" and "%" are codes 32 to 37: one test passes
// every digit, letter, point, comma and minus sign.
bool IsCleanedAway(QChar c)
{
    const char16_t u = c.unicode();
    return (u <= u'%') & ((u == u'%') | (u == u'$') | (u == u' ') | (u == u'"'));
}

qsizetype FirstCleanedAway(QStringView text)
{
    // Most lines hold nothing to remove, which one fast scan tells.
    if (!textscan::HasCleanedAway(text.utf16(), text.size()))
        return text.size();
    qsizetype first = 0;
    while (!IsCleanedAway(text[first]))
        ++first;
    return first;
}

void AppendCleaned(QStringView text, qsizetype first, QString &out)
{
    out.append(text.first(first));
    for (qsizetype i = first + 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!IsCleanedAway(c))
            out.append(c);
    }
}

}  // namespace

QChar SeparatorOfKind(QStringView kind)
{
    return kind == u"csv" ? CommaSeparator : TabSeparator;
}

QString CleanNumberText(const QString &text, bool /*commaSeparated*/)
{
    const qsizetype first = FirstCleanedAway(text);
    if (first == text.size())
        return text;
    QString cleaned;
    cleaned.reserve(text.size());
    AppendCleaned(text, first, cleaned);
    return cleaned;
}

QStringView CleanedLine(QStringView line, QString &room)
{
    const qsizetype first = FirstCleanedAway(line);
    if (first == line.size())
        return line;
    room.clear();
    AppendCleaned(line, first, room);
    return room;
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
    LineReader lines(device, separator);
    QString line;
    QString room;
    int row = 0;
    int columns = 0;
    qint64 cases = 0;
    while (lines.Next(line)) {
        // Counted on every line until the names line is found, so the count
        // is that of the names line as it was read.
        if (row == 0)
            columns = NamesLineFieldCount(line, separator);
        const QStringView cleaned = CleanedLine(line, room);
        if (cleaned.isEmpty())
            continue;
        if (row == 0)
            store.Start(columns, separator);
        else
            ++cases;
        // Past the data limit the cases are only counted.
        if (row <= caseLimit) {
            store.AppendRow(cleaned);
            ++row;
        }
    }
    return FinishedRead(std::move(store), lines, cases);
}

}  // namespace veltrona

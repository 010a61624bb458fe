/*
 * Builds the texts shown when a data file cannot be taken or is cut by the data limit, naming a
 * file by its name alone in double quotes and writing counts with comma groups.
 */
#include "data/ImportMessages.h"

#include <QFileInfo>

namespace veltrona {

namespace {

QString QuotedName(const QString &path)
{
    return u'"' + QFileInfo(path).fileName() + u'"';
}

// Digits in groups of three joined by commas: 100000 gives "100,000".
QString GroupedDigits(qint64 value)
{
    QString digits = QString::number(value);
    const qsizetype firstDigit = value < 0 ? 1 : 0;
    // The bound keeps a comma from following a minus sign: for -1234 the loop inserts at 2 and
    // gives "-1,234", while for -123 it stops at once.
    for (qsizetype at = digits.size() - 3; at > firstDigit; at -= 3)
        digits.insert(at, u',');
    return digits;
}

}  // namespace

QString NotTextMessage(const QString &path)
{
    return QStringLiteral("Import Error\n\n") + QuotedName(path) + QStringLiteral(" is not a text data file.");
}

QString NoDataText(const QString &path)
{
    return QuotedName(path) + QStringLiteral(" holds no data.");
}

QString DataLimitCutText(qint64 casesRead, qint64 casesInFile, int limit)
{
    return QStringLiteral("%1 of %2 rows loaded: the data limit is %3")
        .arg(GroupedDigits(casesRead), GroupedDigits(casesInFile), GroupedDigits(limit));
}

}  // namespace veltrona

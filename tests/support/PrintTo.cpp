/*
 * Prints a QString in double quotes and a QStringList as its quoted items between braces,
 * separated by commas.
 */
#include "PrintTo.h"

QT_BEGIN_NAMESPACE

void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList &texts, std::ostream *os)
{
    *os << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            *os << ", ";
        PrintTo(texts[i], os);
    }
    *os << '}';
}

QT_END_NAMESPACE

#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>

// Expected report texts of the form procedures, written line by line.

namespace veltrona::testing {

// The text of lines, each ending with a line feed.
inline QString Lines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + u'\n';
    return text;
}

// A report's closing lines: `empty` empty lines, then "Notes", its rule and
// the last empty line.
inline QStringList FooterLines(int empty)
{
    QStringList lines;
    for (int i = 0; i < empty; ++i)
        lines << QString();
    return lines << QStringLiteral("Notes") << QString(30, u'_') << QString();
}

// A number text right-aligned in width (never cut).
inline QString Right(const QString &text, int width)
{
    return QString(std::max<qsizetype>(width - text.size(), 0), u' ') + text;
}

}  // namespace veltrona::testing

#pragma once

#include "RunHarness.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

// Typing a form and writing the texts its reports should hold, for the tests
// of the form procedures.

namespace veltrona::testing {

inline QString L(const char *text)
{
    return QString::fromUtf8(text);
}

// Types values into column `column` from row `firstRow` down; nullptr leaves
// a cell empty.
inline void TypeDown(RunHarness &host, int column, std::initializer_list<const char *> values, int firstRow = 2)
{
    int row = firstRow;
    for (const char *value : values)
        host.SetGridCell(row++, column, value ? L(value) : QString());
}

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

// A number text in a report column: right-aligned in width, or after two
// blanks when it is longer.
inline QString Right(const QString &text, int width)
{
    return QString(text.size() > width ? 2 : width - text.size(), u' ') + text;
}

}  // namespace veltrona::testing

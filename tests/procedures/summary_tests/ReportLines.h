#pragma once

#include <QString>
#include <QStringList>

namespace veltrona::testing {

// The text of report lines, each ending with a line feed.
inline QString Lines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + u'\n';
    return text;
}

}  // namespace veltrona::testing

#pragma once

#include <QFile>
#include <QString>

namespace veltrona::testing {

// The bytes of a file of tests/decision_tools/fixtures as text; an empty
// text when the file cannot be read.
inline QString DecisionFixture(const char *name)
{
    QFile file(QStringLiteral(DECISION_TOOLS_FIXTURES "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

}  // namespace veltrona::testing

#pragma once

#include "RunHarness.h"

#include "base/SharedState.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace veltrona::testing {

// What the tests of both regression runs share: a harness, the names row
// and the lines of the last report.
class RegressionReportTest : public ::testing::Test
{
protected:
    void SetNames(const QStringList &names)
    {
        for (int i = 0; i < names.size(); ++i)
            host.SetGridCell(0, i + 1, names[i]);
    }

    // The lines of the last report.
    QStringList ReportLines() const { return Shared().OutputText.split(u'\n'); }

    // The first report line that starts with the text.
    QString ReportLine(const QString &start) const
    {
        for (const QString &line : ReportLines()) {
            if (line.startsWith(start))
                return line;
        }
        return {};
    }

    RunHarness host;
};

// The text of an error entry: the title, an empty line and the message
// between two rules.
inline QString ErrorEntryText(const QString &title, const QString &message)
{
    const QString rule(49, u'-');
    return title + QStringLiteral("\n\n") + rule + u'\n' + message + u'\n' + rule + u'\n';
}

}  // namespace veltrona::testing

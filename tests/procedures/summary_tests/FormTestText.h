#pragma once

#include "RunHarness.h"

#include "base/SharedState.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <initializer_list>

// Typing a form, writing the texts its reports should hold and checking a run
// that adds nothing, for the tests of the form procedures.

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

// The report of a one-sample test: its input lines (labels padded to
// labelWidth), then the statistic and p.
inline QString OneSampleReport(const QString &title, const QStringList &inputLines, int labelWidth,
                               const QString &statistic, const QString &p)
{
    return Lines(QStringList{title, QString(81, u'_'), {}, {}} + inputLines
                 + QStringList{QStringLiteral("Test statistic").leftJustified(labelWidth) + Right(statistic, 18),
                               QString(labelWidth - 4, u' ') + QStringLiteral("p < ") + Right(p, 18)
                                   + QStringLiteral("  (2-tailed)")}
                 + FooterLines(6));
}

// The result box of a one-sample test: its title, the statistic and p.
inline QString OneSampleBox(const QString &title, const QString &statistic, const QString &p)
{
    return Lines({title, {}, QStringLiteral("Test statistic  ") + Right(statistic, 18),
                  QStringLiteral("           p <  ") + Right(p, 18)});
}

// The run added one entry, titled title and holding report, showed the
// report and put box into the result box.
inline void ExpectOneEntry(const RunHarness &host, const QString &title, const QString &report, const QString &box)
{
    EXPECT_EQ(Shared().OutputText, report);
    EXPECT_EQ(host.output, report);
    ASSERT_EQ(host.log.size(), 1u);
    EXPECT_EQ(host.log[0].title, title);
    EXPECT_EQ(host.log[0].text, report);
    EXPECT_FALSE(host.log[0].error);
    EXPECT_EQ(host.resultBoxText, box);
    EXPECT_TRUE(host.messages.isEmpty());
}

// What the last completed run left, for a run that must add nothing.
struct LastReport
{
    QString report;
    QString box;
    size_t entries = 0;
};

inline LastReport Remember(const RunHarness &host)
{
    return {Shared().OutputText, host.resultBoxText, host.log.size()};
}

// A run refused or ended early: no entry, and the Output Viewer and the
// result box keep the last report; the status line reads "Ready".
inline void ExpectNothingAdded(const RunHarness &host, const RunResult &result, const LastReport &last)
{
    EXPECT_FALSE(result.AddsLogEntry());
    EXPECT_EQ(host.log.size(), last.entries);
    EXPECT_EQ(Shared().OutputText, last.report);
    EXPECT_EQ(host.output, last.report);
    EXPECT_EQ(host.resultBoxText, last.box);
    EXPECT_TRUE(host.resultBoxVisible);
    EXPECT_EQ(host.status, QStringLiteral("Ready"));
}

}  // namespace veltrona::testing

#pragma once

#include "DecisionFixtures.h"
#include "FakeDecisionToolWindow.h"
#include "FakeOutputLogView.h"
#include "base/SharedState.h"
#include "decision_tools/DecisionToolReport.h"
#include "decision_tools/DecisionToolState.h"
#include "decision_tools/DecisionToolTable.h"
#include "output/OutputLog.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>

namespace veltrona::testing {

// A calculator run on a fake tab, with the output log on a fake viewer.
class DecisionRunTest : public ::testing::Test
{
protected:
    FakeOutputLogView log;
    FakeDecisionToolWindow tab;

    void SetUp() override { SetOutputLogView(&log); }
    void TearDown() override { SetOutputLogView(nullptr); }

    // Fields 0 on, in order; the others stay as they are.
    void SetFields(std::initializer_list<const char *> texts)
    {
        int i = 0;
        for (const char *text : texts)
            tab.fields.at(size_t(i++)) = QString::fromUtf8(text);
    }

    // Calculate as the main window runs it.
    void Run(int tool)
    {
        Shared().CalculationBusy = true;
        RunDecisionTool(tool, tab);
        Shared().CalculationBusy = false;
    }

    // A completed run of tool: the report in OutputText, the Output Viewer
    // and a new last log entry under the tool's title, the display text, the
    // summary shown, the status text, and the tool's problem text used up.
    void ExpectCompletedRun(int tool, const QString &report, const QString &display, const QString &summary,
                            const QString &status = ResultsReadyText)
    {
        ASSERT_FALSE(report.isEmpty());
        EXPECT_EQ(Shared().OutputText, report);
        EXPECT_EQ(log.output, report);
        ASSERT_FALSE(log.rows.isEmpty());
        EXPECT_EQ(log.rows.last().title, FindDecisionTool(tool)->logTitle.toString());
        EXPECT_EQ(tab.display, display);
        EXPECT_EQ(tab.summary, summary);
        EXPECT_EQ(tab.summaryVisible, true);
        EXPECT_EQ(tab.status, status);
        EXPECT_TRUE(PendingProblemText(tool)->isEmpty());
    }

    // The line of the last report that starts with label, or an empty text.
    static QString ReportLine(const QString &label)
    {
        const QStringList lines = Shared().OutputText.split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            if (line.startsWith(label))
                return line;
        }
        return QString();
    }
};

}  // namespace veltrona::testing

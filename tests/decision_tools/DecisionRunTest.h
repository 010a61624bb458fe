#pragma once

#include "DecisionFixtures.h"
#include "FakeDecisionToolWindow.h"
#include "FakeOutputLogView.h"
#include "base/SharedState.h"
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

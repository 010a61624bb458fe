#pragma once

#include "FakeWindowStatus.h"

#include "base/SharedState.h"
#include "procedures/ProcedureRunner.h"

#include <QString>
#include <QStringList>

#include <map>

namespace veltrona::testing {

// The window around a run, in plain members: it records what the runner
// showed and set and does nothing else.
class FakeRunWindow : public RunWindow, public FakeWindowStatus
{
public:
    FakeRunWindow() { resultBoxVisible = true; }

    int ConfidenceLevel() const override { return confidenceLevel; }
    void ShowOutput(const QString &text) override
    {
        output = text;
        dispatchRunWhileShowing = Shared().DispatchRun;
    }
    void Message(const QString &text) override { messages.push_back(text); }
    WindowStatus &Status() override { return *this; }
    void ClearSaveQuestionAnswered() override { cancelYes = false; }

    int confidenceLevel = 95;
    QString output;
    bool dispatchRunWhileShowing = false;
    QStringList messages;
    bool cancelYes = true;
};

}  // namespace veltrona::testing

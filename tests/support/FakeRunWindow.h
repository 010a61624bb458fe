#pragma once

#include "base/SharedState.h"
#include "procedures/ProcedureRunner.h"

#include <QString>
#include <QStringList>

#include <map>

namespace veltrona::testing {

// The window around a run, in plain members: it records what the runner
// showed and set and does nothing else.
class FakeRunWindow : public RunWindow
{
public:
    int ConfidenceLevel() const override { return confidenceLevel; }
    void ShowOutput(const QString &text) override
    {
        output = text;
        dispatchRunWhileShowing = Shared().DispatchRun;
    }
    void Message(const QString &text) override { messages.push_back(text); }
    void SetStatus(const QString &text) override { status = text; }
    void SetProgressWheelVisible(bool visible) override
    {
        wheelShown = wheelShown || visible;
        wheelVisible = visible;
    }
    void SetResultBoxVisible(bool visible) override { resultBoxVisible = visible; }
    void EnableToolbarItem(int position, bool enabled) override { toolbar[position] = enabled; }
    void ClearSaveQuestionAnswered() override { cancelYes = false; }

    int confidenceLevel = 95;
    QString output;
    bool dispatchRunWhileShowing = false;
    QStringList messages;
    QString status;
    bool wheelShown = false;
    bool wheelVisible = false;
    bool resultBoxVisible = true;
    std::map<int, bool> toolbar;
    bool cancelYes = true;
};

}  // namespace veltrona::testing

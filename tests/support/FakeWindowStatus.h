#pragma once

#include "base/WindowStatus.h"

#include <QString>
#include <QStringList>

#include <map>

namespace veltrona::testing {

// The status line, progress wheel, result box and toolbar in plain members.
class FakeWindowStatus : public WindowStatus
{
public:
    void SetStatusText(const QString &text) override { status = text; }
    void SetProgressWheelVisible(bool visible) override
    {
        wheelVisible = visible;
        if (visible) {
            wheelShown = true;
            ++wheelShows;
        }
    }
    QString ResultBoxText() const override { return resultBoxText; }
    void SetResultBoxText(const QString &text) override
    {
        resultBoxText = text;
        calls << QStringLiteral("ResultBoxText");
    }
    void SetResultBoxVisible(bool visible) override { resultBoxVisible = visible; }
    void SetToolbarItemEnabled(int position, bool enabled) override
    {
        toolbar[position] = enabled;
        calls << QStringLiteral("Toolbar%1=%2").arg(position).arg(enabled ? 1 : 0);
    }

    // The enabled state of a toolbar item: 1, 0, or -1 when never touched.
    int Toolbar(int position) const
    {
        const auto it = toolbar.find(position);
        return it == toolbar.end() ? -1 : (it->second ? 1 : 0);
    }

    QString status;
    bool wheelVisible = false;
    bool wheelShown = false;  // shown at least once
    int wheelShows = 0;
    QString resultBoxText;
    bool resultBoxVisible = false;
    std::map<int, bool> toolbar;  // position -> enabled, only positions touched
    QStringList calls;            // the order of the calls that matter for sequencing
};

}  // namespace veltrona::testing

#pragma once

#include <QString>

// The parts of the main window that several subsystems set: the status line
// (Status1), the progress wheel (ProgressWheel1), the result box (SumOut2)
// and the toolbar's items by position. The main window implements it once;
// the runner, the procedure set-up and the output log reach it through their
// own window interfaces; tests record it.

namespace veltrona {

class WindowStatus
{
public:
    virtual ~WindowStatus() = default;

    virtual void SetStatusText(const QString &text) = 0;
    virtual void SetProgressWheelVisible(bool visible) = 0;

    virtual QString ResultBoxText() const = 0;
    virtual void SetResultBoxText(const QString &text) = 0;
    virtual void SetResultBoxVisible(bool visible) = 0;

    // One toolbar item's enabled state, by position (ToolbarPositions).
    virtual void SetToolbarItemEnabled(int position, bool enabled) = 0;
};

// The status of a view that has no window around it: shows nothing and keeps
// only the result box's text.
class NoWindowStatus final : public WindowStatus
{
public:
    void SetStatusText(const QString &) override {}
    void SetProgressWheelVisible(bool) override {}
    QString ResultBoxText() const override { return resultBoxText_; }
    void SetResultBoxText(const QString &text) override { resultBoxText_ = text; }
    void SetResultBoxVisible(bool) override {}
    void SetToolbarItemEnabled(int, bool) override {}

private:
    QString resultBoxText_;
};

}  // namespace veltrona

#pragma once

#include "base/WindowStatus.h"

namespace veltrona {

class MainWindow;

// The main window's status line, progress wheel, result box and toolbar, as
// the runner, the procedure set-up and the output log set them.
class MainWindowStatus final : public WindowStatus
{
public:
    explicit MainWindowStatus(MainWindow &window) : window_(window) {}

    void SetStatusText(const QString &text) override;
    void SetProgressWheelVisible(bool visible) override;
    QString ResultBoxText() const override;
    void SetResultBoxText(const QString &text) override;
    void SetResultBoxVisible(bool visible) override;
    void SetToolbarItemEnabled(int position, bool enabled) override;

private:
    MainWindow &window_;
};

}  // namespace veltrona

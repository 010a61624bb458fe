#pragma once

#include "procedures/ProcedureHost.h"

namespace veltrona {

class MainWindow;

// What a procedure run reaches in the main window: the grid's cell store, the
// Output Viewer and the output log, the user's prompts, the confidence level,
// the status line, the progress wheel, the result box, the toolbar and the
// save question's answer.
class MainWindowProcedureHost final : public ProcedureHost
{
public:
    explicit MainWindowProcedureHost(MainWindow &window) : window_(window) {}

    int GridRowCount() const override;
    QString GridCell(int row, int column) const override;
    void SetGridCell(int row, int column, const QString &text) override;
    void ShowOutput(const QString &text) override;
    void AddLogEntry(const QString &title) override;
    void AddErrorLogEntry(const QString &title) override;
    void Message(const QString &text) override;
    int ConfidenceLevel() const override;
    void SetStatus(const QString &text) override;
    void SetProgressWheelVisible(bool visible) override;
    void SetResultBoxVisible(bool visible) override;
    void EnableToolbarItem(int position, bool enabled) override;
    void ClearCancelYes() override;

private:
    MainWindow &window_;
};

}  // namespace veltrona

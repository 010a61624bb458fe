#pragma once

#include "procedures/ProcedureRunner.h"

namespace veltrona {

class MainWindow;

// What the runner reaches in the main window: the Output Viewer, the user's
// prompts, the confidence level, the status line, the progress wheel, the
// result box, the toolbar and the save question's answer.
class MainWindowRunWindow final : public RunWindow
{
public:
    explicit MainWindowRunWindow(MainWindow &window) : window_(window) {}

    void ShowOutput(const QString &text) override;
    void Message(const QString &text) override;
    int ConfidenceLevel() const override;
    WindowStatus &Status() override;
    void ClearSaveQuestionAnswered() override;

private:
    MainWindow &window_;
};

}  // namespace veltrona

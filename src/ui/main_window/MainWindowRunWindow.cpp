/*
 * Passes the runner's requests on to the main window: output text, messages, the confidence
 * slider's value, the status line and the save question's answer.
 */
#include "ui/main_window/MainWindowRunWindow.h"

#include "base/Prompts.h"
#include "ui/main_window/MainToolbar.h"
#include "output/OutputViewer.h"
#include "ui/main_window/MainWindow.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSlider>

namespace veltrona {

void MainWindowRunWindow::ShowOutput(const QString &text)
{
    // With no viewer, the text goes straight into the output control.
    if (OutputViewer *viewer = window_.Viewer())
        viewer->SetOutputText(text);
    else
        window_.Output()->setPlainText(text);
}

void MainWindowRunWindow::Message(const QString &text)
{
    UserPrompts().Message(text, &window_);
}

int MainWindowRunWindow::ConfidenceLevel() const
{
    return window_.ConfidenceSlider()->value();
}

WindowStatus &MainWindowRunWindow::Status()
{
    return window_.Status();
}

void MainWindowRunWindow::ClearSaveQuestionAnswered()
{
    // Event_CancelClose then asks again about saving changed output at the next close.
    window_.SaveQuestionAnswered = false;
}

}  // namespace veltrona

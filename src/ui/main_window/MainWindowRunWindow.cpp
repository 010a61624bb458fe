#include "ui/main_window/MainWindowRunWindow.h"

#include "base/Prompts.h"
#include "ui/main_window/Toolbar2.h"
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
    return window_.Slider1()->value();
}

void MainWindowRunWindow::SetStatus(const QString &text)
{
    window_.Status1()->setText(text);
}

void MainWindowRunWindow::SetProgressWheelVisible(bool visible)
{
    window_.ProgressWheel1()->setVisible(visible);
}

void MainWindowRunWindow::SetResultBoxVisible(bool visible)
{
    window_.SumOut2()->setVisible(visible);
}

void MainWindowRunWindow::EnableToolbarItem(int position, bool enabled)
{
    if (QAction *item = window_.Toolbar21()->Item(position))
        item->setEnabled(enabled);
}

void MainWindowRunWindow::ClearCancelYes()
{
    window_.CancelYes = false;
}

}  // namespace veltrona

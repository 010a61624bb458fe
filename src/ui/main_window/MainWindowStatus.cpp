/*
 * Routes each status request of the WindowStatus interface to the matching widget of the main
 * window it was built with, and keeps no state beyond that window reference.
 */
#include "ui/main_window/MainWindowStatus.h"

#include "ui/main_window/MainToolbar.h"
#include "ui/main_window/MainWindow.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>

namespace veltrona {

void MainWindowStatus::SetStatusText(const QString &text)
{
    window_.StatusLine()->setText(text);
}

void MainWindowStatus::SetProgressWheelVisible(bool visible)
{
    window_.ProgressWheel()->setVisible(visible);
}

QString MainWindowStatus::ResultBoxText() const
{
    return window_.ResultBox()->text();
}

void MainWindowStatus::SetResultBoxText(const QString &text)
{
    window_.ResultBox()->setText(text);
    // The result box is refitted right after its text changes; changing only its visibility does
    // not refit it.
    window_.FitResultBox();
}

void MainWindowStatus::SetResultBoxVisible(bool visible)
{
    window_.ResultBox()->setVisible(visible);
}

void MainWindowStatus::SetToolbarItemEnabled(int position, bool enabled)
{
    // A position with no toolbar item is ignored.
    if (QAction *item = window_.Toolbar()->Item(position))
        item->setEnabled(enabled);
}

}  // namespace veltrona

/*
 * Keeps the list of open windows and their full names in the shared main-window state, so that a
 * window can be found again by its name.
 */
#include "ui/main_window/WindowRegistry.h"

#include "ui/main_window/MainWindowState.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace veltrona {

namespace {

QList<OpenWindow> &OpenWindows()
{
    return MainWindowParts().openWindows;
}

}  // namespace

void RegisterOpenWindow(QWidget *window, const QString &fullName)
{
    // Removing first keeps one entry per window and also drops entries whose pointer has become
    // null.
    MarkWindowClosed(window);
    OpenWindows().append({window, fullName});
}

void MarkWindowClosed(QWidget *window)
{
    OpenWindows().removeIf([window](const OpenWindow &w) { return !w.window || w.window == window; });
}

QWidget *FindOpenWindow(const QString &fullName)
{
    for (const OpenWindow &w : OpenWindows()) {
        // Null entries are skipped; when two windows share a name, the one registered earlier is
        // found.
        if (w.window && w.fullName == fullName)
            return w.window;
    }
    return nullptr;
}

}  // namespace veltrona

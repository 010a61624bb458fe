/*
 * Keeps the shell's list of open windows; registering first drops any earlier entry for the same
 * widget, and each removal also sweeps out entries whose widget is already destroyed.
 */
#include "base/WindowRegistry.h"

#include "base/ShellWindows.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace veltrona {

namespace {

QList<OpenWindow> &OpenWindows()
{
    return ShellWindows().openWindows;
}

}  // namespace

void RegisterOpenWindow(QWidget *window, const QString &fullName)
{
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
        // An entry whose widget is gone is skipped, since it stays listed until the next
        // registration or close.
        if (w.window && w.fullName == fullName)
            return w.window;
    }
    return nullptr;
}

}  // namespace veltrona

#pragma once

#include <QString>

class QWidget;

// The open windows of the program, by class full name ("MainWindow.MainWindow").
// Every window class has at most one open instance, reached through its
// accessor, which finds the open one or makes one. A window counts as open
// from the start of its construction (it registers itself first thing, so
// accessor calls made while it is built find it) until it is closed; a hidden
// window is still open. Nothing else holds windows.

namespace veltrona {

// Called by a window at the start of its constructor.
void RegisterOpenWindow(QWidget *window, const QString &fullName);
// Called by a window whose close has been accepted (its closeEvent). A window
// that is destroyed without closing leaves the registry by itself.
void MarkWindowClosed(QWidget *window);
// The open window of a class, or nullptr.
QWidget *FindOpenWindow(const QString &fullName);

// The accessor form: the open window of class W registered under fullName,
// or a new W when none is open. W's constructor registers itself.
template <class W>
W *SingleWindowInstance(const QString &fullName)
{
    if (QWidget *open = FindOpenWindow(fullName)) {
        if (auto *window = qobject_cast<W *>(open))
            return window;
    }
    return new W;
}

}  // namespace veltrona

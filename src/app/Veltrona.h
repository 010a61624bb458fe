#pragma once

#include "app/ProgramState.h"

#include <QApplication>
#include <QSize>
#include <QString>

class QMainWindow;

namespace veltrona {

// The base name of the desktop entry and of the desktop icon.
inline const QString DesktopEntryName = QStringLiteral(VELTRONA_DESKTOP_ENTRY_NAME);

// The application object. Start-up makes the one instance; it owns the
// program state and keeps the bookkeeping of the error trap.
class Veltrona : public QApplication
{
    Q_OBJECT
public:
    Veltrona(int &argc, char **argv);
    ~Veltrona() override;

    // The application's open event: start-up flags, the main window's
    // content size (745 x 500, also the minimum) and quit when the last
    // window closes. Start-up calls it once, after the main window's own
    // open handling has run.
    void Event_Open();

    // Error trap: an exception that escapes an event handler is reported in
    // a message and the event loop goes on.
    bool notify(QObject *receiver, QEvent *event) override;

private:
    void ReportEscapedError(const QString &what);

    ProgramState state_;
    bool reportPending_ = false;
};


// The running application object; nullptr before start-up has made it.
Veltrona *App();

}  // namespace veltrona

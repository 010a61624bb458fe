#include "app/Veltrona.h"

#include "base/Prompts.h"
#include "base/SharedState.h"
#include "base/Version.h"
#include "ui/main_window/MainWindow.h"

#include <QIcon>
#include <QTimer>
#include <QtDebug>

#include <exception>

namespace veltrona {

namespace {
constexpr int kMainWindowWidth = 745;
constexpr int kMainWindowHeight = 500;

// The desktop icon, built into the program at the sizes installed beside the
// desktop entry, so that every window carries it wherever the program runs.
QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/desktop-icon/%1-%2.png").arg(DesktopEntryName).arg(size), QSize(size, size));
    return icon;
}
}  // namespace

Veltrona::Veltrona(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Veltrona"));
    setApplicationVersion(ShortVersionText());
    // A desktop matches the windows to the desktop entry by this name (and
    // shows the entry's icon for them); a task bar that does not, shows the
    // windows' own icon.
    setDesktopFileName(DesktopEntryName);
    setWindowIcon(ProgramIcon());
    InstallProgramState(&state_);
}

Veltrona::~Veltrona()
{
    InstallProgramState(nullptr);
}

void Veltrona::Event_Open()
{
    Shared().OutputChanged = false;
    Shared().DataEntered = false;
    // MainWindowInstance creates the window and runs its own open handling
    // when it is not open yet, so this size always comes after that.
    MainWindow *window = MainWindowInstance();
    window->SetContentSize(kMainWindowWidth, kMainWindowHeight);
    window->SetContentMinimumSize(kMainWindowWidth, kMainWindowHeight);
    setQuitOnLastWindowClosed(true);
}

bool Veltrona::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ReportEscapedError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ReportEscapedError(QString());
    }
    return false;
}

void Veltrona::ReportEscapedError(const QString &what)
{
    qWarning("Veltrona: an error escaped an event handler: %s", qUtf8Printable(what));
    // The report is shown once the failed event has unwound, and one at a
    // time: an error that repeats while the message is up (in painting, say)
    // must not stack message boxes.
    if (reportPending_)
        return;
    reportPending_ = true;
    QString text = QStringLiteral("Unexpected Error\n\nThe last action was stopped by an error");
    text += what.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + what;
    text += QStringLiteral("\n\nVeltrona goes on; check the last result before you rely on it.");
    QTimer::singleShot(0, this, [this, text] {
        UserPrompts().Message(text);
        reportPending_ = false;
    });
}

Veltrona *App()
{
    return qobject_cast<Veltrona *>(QCoreApplication::instance());
}

}  // namespace veltrona

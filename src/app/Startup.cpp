#include "app/Startup.h"

#include "app/DecisionToolsHook.h"
#include "app/MenuBarHook.h"
#include "app/ProgramState.h"
#include "app/StatGuideHook.h"
#include "app/Veltrona.h"
#include "base/FileTypes.h"
#include "base/Prompts.h"
#include "data/DataManagerReaders.h"
#include "data/GridTransfers.h"
#include "examples/ExampleLoader.h"
#include "help/help_window/HelpLists.h"
#include "output/FontAvailableGui.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/MainWindowHooks.h"
#include "ui/update/UpdateWindow.h"

#include "base/ResourcePictures.h"
#include "base/ResourceTexts.h"
#include "base/ResourcesFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <exception>

#include <sys/socket.h>
#include <unistd.h>

namespace veltrona {

namespace {

// The write end of the socket that hands SIGTERM to the event loop: a signal
// handler reaches nothing but this.
int g_terminateSocket = -1;

void OnTerminateSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_terminateSocket, &byte, 1);
}

// SIGTERM (the desktop session ending, or `kill`) quits as File > Quit does,
// save question included, instead of ending the process on the spot.
void QuitOnTerminateSignal(QObject *owner)
{
    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
        return;
    g_terminateSocket = sockets[1];
    auto *notifier = new QSocketNotifier(sockets[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [socket = sockets[0]] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(socket, &byte, 1);
        MainWindowInstance()->FileQuit_Action();
    });
    struct sigaction action = {};
    action.sa_handler = OnTerminateSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

void PrepareShell()
{
    Program().Reset();
    CreateFileTypes1();
    CreateFileTypes2();
}

void OpenDefaultWindow()
{
    MainWindowInstance()->show();
}

// The parts of the program that plug into the main window's commands, one
// line each.
void InstallWindowHooks()
{
    MainWindowHooks &hooks = WindowHooks();
    hooks.LoadExample = &LoadExample;
    InstallDecisionToolHooks();
    hooks.ShowHelpTopics = ShowHelpTopics;
    hooks.ShowGlossary = ShowGlossary;
    hooks.ShowStatGuide = ShowStatGuideFromMainWindow;
    hooks.ShowUpdateWindow = ShowUpdateWindow;
    hooks.OpenDataManager = OpenDataManager;
    hooks.PasteGridData = PasteGridData;
    hooks.LoadDelimitedFileToGrid = [](const QString &path, const QString &kind) { LoadDelimitedFileToGrid(path, kind); };
    hooks.LoadSystemDataFileToGrid = [](const QString &path) { LoadSystemDataFileToGrid(path); };
    hooks.LoadDroppedTextFile = LoadDroppedTextFile;
    hooks.LoadDroppedSystemFile = LoadDroppedSystemFile;
    InstallDataManager();
}

void OpenApplication(Veltrona &app)
{
    InstallMenuBar(app);
    InstallWindowHooks();
    // The main window's open handling asks for its fixed-pitch font.
    UseInstalledFontList();
    // The application's open event makes the main window (running the
    // window's own open handling first) and sizes it; showing it afterwards
    // gives the platform the final size and minimum with the new window.
    app.Event_Open();
    OpenDefaultWindow();
}

QStringList MissingResourceFiles()
{
    const QDir folder(ResourcesFolder());
    QStringList missing;
    for (const QString &name : ResourceTextFileNames() + ResourcePictureFileNames()) {
        const QString path = folder.filePath(name);
        if (!QFileInfo(path).isFile())
            missing.append(path);
    }
    return missing;
}

int RunVeltrona(int &argc, char **argv)
{
    // Nothing is read from the command line or the environment by the
    // program itself, and nothing is written at shut-down: the program state is
    // released with the application object.
    Veltrona app(argc, argv);
    QuitOnTerminateSignal(&app);
    PrepareShell();
    // The program runs without a missing picture or text, only poorer; a
    // broken installation is told where it is broken.
    for (const QString &path : MissingResourceFiles())
        std::fprintf(stderr, "Veltrona: missing resource file %s\n", qUtf8Printable(QDir::toNativeSeparators(path)));
    try {
        OpenApplication(app);
    } catch (const std::exception &error) {
        UserPrompts().Message(QStringLiteral("Start-up Error\n\nVeltrona could not open its main window: ")
                              + QString::fromLocal8Bit(error.what()));
        return 1;
    }
    return app.exec();
}

}  // namespace veltrona

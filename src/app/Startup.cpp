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

#include <exception>

namespace veltrona {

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

int RunVeltrona(int &argc, char **argv)
{
    // Nothing is read from the command line or the environment by the
    // program itself, and nothing is written at shut-down: the program state is
    // released with the application object.
    Veltrona app(argc, argv);
    PrepareShell();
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

#include "app/Startup.h"

#include "base/FileTypes.h"
#include "app/MenuBarHook.h"
#include "app/ProgramState.h"
#include "base/Prompts.h"
#include "app/Veltrona.h"
#include "data/DataManagerReaders.h"
#include "output/FontAvailableGui.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/MainWindowHooks.h"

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

void OpenApplication(Veltrona &app)
{
    InstallMenuBar(app);
    InstallDataManager();
    WindowHooks().OpenDataManager = OpenDataManager;
    // The main window's open handling asks for its fixed-pitch font.
    UseInstalledFontList();
    OpenDefaultWindow();
    app.Event_Open();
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

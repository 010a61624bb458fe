#pragma once

#include <QStringList>

namespace veltrona {

class Veltrona;

// The life of the process, split so that tests can run the same start-up.

// With the application object made: the program state back to its start-up
// values, then the two file-type sets.
void PrepareShell();

// Fills the main window's hooks with the parts of the program that plug in.
void InstallWindowHooks();

// With the application object made: its menu bar and About handler, the
// window hooks, the main window as the first window, then the application's
// open event.
void OpenApplication(Veltrona &app);

// Creates and shows the main window, the program's first window.
void OpenDefaultWindow();

// The paths of the resource files that the Resources folder lacks.
QStringList MissingResourceFiles();

// Start-up, the event loop and shut-down; returns the exit status.
int RunVeltrona(int &argc, char **argv);

}  // namespace veltrona

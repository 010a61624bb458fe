#pragma once

namespace veltrona {

class Veltrona;

// The life of the process, split so that tests can run the same start-up.

// With the application object made: the program state back to its start-up
// values, then the two file-type sets.
void PrepareShell();

// With the application object made: its menu bar and About handler, the
// hooks of the main window's commands, the main window as the first window,
// then the application's open event.
void OpenApplication(Veltrona &app);

// Fills the main window's hooks with the parts of the program that plug
// into its commands.
void InstallWindowHooks();

// Creates and shows the main window, the program's first window.
void OpenDefaultWindow();

// Start-up, the event loop and shut-down; returns the exit status.
int RunVeltrona(int &argc, char **argv);

}  // namespace veltrona

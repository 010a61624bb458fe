#pragma once

#include "output/DataExchangeActions.h"

#include <QString>

// The roads into the Data Manager's store: the file dialogs of the File menu
// and the choice dialog, and the files dropped on the main window's drop
// target. Each reads the whole file into a new store with "Loading Data . .
// ." on the Data Manager, which it shows on its "File Manager" page; only a
// whole read replaces the store and empties the lists. A file that cannot be
// opened or read to its end changes nothing: a beep and "Import Error"; nor
// does a file that is no text: a beep and a message naming it. After a read
// the Data Manager's label says when the file held no data, or how many
// cases the data limit left out.
//
// The readers answer whether they read a file and leave the choice dialog,
// which started them, to close itself.

namespace veltrona {

// A file that cannot be opened or read to its end: a beep and "Import
// Error" / "There was an error when opening the file.".
void ReportImportError();

// A file dialog for a tab ("tab") or comma ("csv") delimited file, then the
// read. True when a file was chosen and read into the store.
bool ImportTextDataFile(const QString &kind);
// A file dialog in the Documents folder for a system data file, then
// LoadSystemDataFile().
bool OpenSystemDataFile();
// Reads a chosen system data file (an empty path: nothing happens). True
// when it was read into the store.
bool LoadSystemDataFile(const QString &path);

// A file dropped on the drop target (an empty path: nothing happens). The
// choice dialog stays as it is, and the lists are fitted to the procedure
// after the read.
void LoadDroppedTextFile(const QString &path, const QString &kind);
void LoadDroppedSystemFile(const QString &path);

// A click on the drop target, or the menu's Data Manager: the lists fitted to
// the current procedure, the "File Manager" page in front, the window shown.
// Nothing is read.
void OpenDataManager();

// The imports and exports as the choice dialog and the File menu start them.
class DataManagerActions : public DataExchangeActions
{
public:
    void ExportTabDelimited() override;
    void ExportCommaDelimited() override;
    bool ImportTextDataFile(const QString &kind) override;
    bool OpenSystemDataFile() override;
};

// Start-up: the actions above, and the store's variable count for the drop
// target's picture.
void InstallDataManager();

}  // namespace veltrona

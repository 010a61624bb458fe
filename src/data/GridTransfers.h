#pragma once

#include <QString>

// The window side of paste, grid drops and export: the clipboard, the dropped
// file, the save dialog and the messages around the core loaders and writer
// of GridImport.h and GridExport.h.

namespace veltrona {

// The clipboard's text into the grid; the toolbar state is recomputed in any
// case.
void PasteGridData();

// A file dropped on the grid, kind "tab" or "csv". A file that cannot be
// opened or read to its end: a beep and "Import Error"; a file that is no
// text or holds no data: a beep and a message naming it. The grid then stays
// as it was.
void LoadDelimitedFileToGrid(const QString &path, const QString &kind);
void LoadSystemDataFileToGrid(const QString &path);

// The grid to a tab ("tab") or comma ("csv") delimited file chosen in a save
// dialog.
void ExportGridData(const QString &kind);

}  // namespace veltrona

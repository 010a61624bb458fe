/*
 * Connects paste, file drops on the grid and export to the loaders of GridImport.h and the writer
 * of GridExport.h. Each public entry point calls CommitGridEdit before it reads or replaces the
 * grid. The two file drops share LoadFileToGrid, which opens the file and turns each FileLoad
 * result into a message or nothing. Export writes through a QSaveFile and records the column count
 * in VariablesLoaded only after the file has been committed.
 */
#include "data/GridTransfers.h"

#include "base/FileTypes.h"
#include "base/Prompts.h"
#include "base/SharedState.h"
#include "data/DataManagerReaders.h"
#include "data/DataManagerState.h"
#include "data/DelimitedText.h"
#include "data/GridExport.h"
#include "data/GridImport.h"
#include "data/ImportMessages.h"
#include "grid/GridState.h"
#include "output/SavedOutputLog.h"
#include "procedures/catalogue/CatalogueState.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

namespace veltrona {

namespace {

void UpdateToolbar()
{
    if (ProcedureSetupView *view = CurrentSetupView())
        view->UpdateToolbarState();
}

void SetStatus(const QString &text)
{
    if (ProcedureSetupView *view = CurrentSetupView())
        view->Status().SetStatusText(text);
}

// A beep, then a message box with the given text.
void Refuse(const QString &message)
{
    UserPrompts().Beep();
    UserPrompts().Message(message);
}

// Opens the file and hands it to a loader; the loader reads the whole file
// before it touches the grid, and leaves the grid as it was unless the file
// is text and holds data.
template <class Loader>
void LoadFileToGrid(const QString &path, Loader load)
{
    // An empty path returns before the edit is committed, so nothing about the grid changes.
    if (path.isEmpty())
        return;
    CommitGridEdit();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportImportError();
        return;
    }
    // Unreadable gets the same report as a file that will not open, while NotText and Empty beep
    // and name the file; Loaded has already set the status line.
    switch (load(file)) {
    case FileLoad::Loaded:
        break;
    case FileLoad::Unreadable:
        ReportImportError();
        break;
    case FileLoad::NotText:
        Refuse(NotTextMessage(path));
        break;
    case FileLoad::Empty:
        Refuse(QStringLiteral("Import Error\n\n") + NoDataText(path));
        break;
    }
}

}  // namespace

void PasteGridData()
{
    CommitGridEdit();
    const QString text = QGuiApplication::clipboard()->text();
    // Empty clipboard text loads nothing, but the toolbar is updated either way.
    if (!text.isEmpty())
        LoadTextIntoGrid(text);
    UpdateToolbar();
}

void LoadDelimitedFileToGrid(const QString &path, const QString &kind)
{
    const QChar separator = SeparatorOfKind(kind);
    // SeparatorOfKind gives a comma only for "csv", so any other kind is read as tab-delimited.
    LoadFileToGrid(path, [separator](QFile &file) { return LoadDelimitedFileToGrid(file, separator); });
}

void LoadSystemDataFileToGrid(const QString &path)
{
    LoadFileToGrid(path, [](QFile &file) { return LoadSystemDataFileToGrid(file); });
}

void ExportGridData(const QString &kind)
{
    CommitGridEdit();
    const QChar separator = SeparatorOfKind(kind);
    const bool comma = separator == CommaSeparator;
    // The type may be null, and then the dialog gets an empty filter.
    const FileType *type = comma ? TextCsv() : TextPlain();
    const QString path = UserPrompts().SaveFileName(
        comma ? QStringLiteral("Export comma delimited data") : QStringLiteral("Export tab delimited data"),
        comma ? QStringLiteral("Export.csv") : QStringLiteral("Export.txt"), type ? FileDialogFilter(*type) : QString());
    if (path.isEmpty())
        return;

    const GridCells &grid = SumGridCells();
    // RowLimit - 2 is the last case row a load can write, so export covers the same rows.
    const int columns = ExportColumnCount(Shared().CurrentProcedure, grid);
    // Written beside the target and renamed over it, so a failed write
    // leaves an existing file as it was.
    QSaveFile file(path);
    // Each step runs only if the one before succeeded; without commit the QSaveFile drops its
    // temporary file.
    const bool written = file.open(QIODevice::WriteOnly)
                         && WriteGridExport(file, grid, columns, Shared().RowLimit - 2, separator, PlatformLineEnd())
                         && file.commit();
    if (!written) {
        UserPrompts().Beep();
        UserPrompts().Message(QStringLiteral("Export Error") + PlatformLineEnd() + PlatformLineEnd()
                              + QStringLiteral("Could not create the data file."));
        return;
    }
    DataManager().VariablesLoaded = columns;
    SetStatus(QStringLiteral("Ready: Data export completed."));
}

}  // namespace veltrona

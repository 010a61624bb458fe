/*
 * Reads data files into the Data Manager's store, by file dialog or by drop. Each read opens the
 * file, shows the Data Manager loading, and reads it under the data limit. On failure the window's
 * earlier state is put back and the user is told; on success TakeStoreRead installs the store and
 * the window shows the instruction text. The DataManagerActions methods forward the choice
 * dialog's and menu's imports and exports to the free functions, and InstallDataManager registers
 * them at start-up.
 */
#include "data/DataManagerReaders.h"

#include "base/FileTypes.h"
#include "base/Prompts.h"
#include "base/SharedState.h"
#include "data/DataManager.h"
#include "data/DataManagerState.h"
#include "data/DataWindow.h"
#include "data/DataWindows.h"
#include "data/DelimitedText.h"
#include "data/GridTransfers.h"
#include "data/ImportMessages.h"
#include "data/SystemDataFile.h"
#include "procedures/catalogue/CatalogueState.h"

#include <QFile>
#include <QStandardPaths>
#include <QTabWidget>

#include <algorithm>
#include <utility>

namespace veltrona {

namespace {

enum class DataFormat { Delimited, System };

// Which road a file came by.
enum class Road { FileDialog, Drop };

StoreRead ReadStore(QFile &file, DataFormat format, QChar separator)
{
    // RowLimit minus 2 is the data limit itself: RowLimit 2002 lets 2,000 cases be read.
    const int caseLimit = std::max(Shared().RowLimit - 2, 0);
    if (format == DataFormat::System)
        return ReadSystemDataStore(file, caseLimit);
    return ReadDelimitedStore(file, separator, caseLimit);
}

// What the Data Manager's label says after a whole read: that the file held
// nothing, or how much of it the data limit left out, before the drag-and-
// drop instruction.
QString LoadedInstruction(const QString &path, const StoreRead &read)
{
    if (read.store.Columns() == 0)
        return NoDataText(path);
    // The cut text gives the cases read, the cases in the file and the limit; for example 2,000
    // read of 5,000 under a limit of 2,000.
    if (read.casesInFile > read.CasesRead())
        return DataLimitCutText(read.CasesRead(), read.casesInFile, Shared().RowLimit - 2) + u'\n'
               + DragAndDropInstruction;
    return DragAndDropInstruction;
}

// True when the file was read into the store. A file that cannot be read, or
// is no text, changes nothing and is reported.
bool ReadIntoStore(const QString &path, DataFormat format, QChar separator, Road road)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportImportError();
        return false;
    }

    // Whether the window was open, and ListsProcedure, are taken before showing "Loading" so that
    // a failed read can undo exactly what the loading did.
    const bool wasOpen = DataWindowIsOpen();
    const int listsProcedure = Shared().ListsProcedure;
    DataWindow *window = DataWindowInstance();
    const DataWindow::BeforeLoading before = window->ShowLoading();

    StoreRead read = ReadStore(file, format, separator);
    file.close();
    if (!read.ok) {
        // Nothing changes: a window made for this read goes again.
        if (wasOpen) {
            window->UndoLoading(before);
        } else {
            window->close();
            // A window made only for this read is closed again, and ListsProcedure is put back to
            // its value before the window was made.
            Shared().ListsProcedure = listsProcedure;
        }
        if (read.notText) {
            UserPrompts().Beep();
            UserPrompts().Message(NotTextMessage(path));
        } else {
            ReportImportError();
        }
        return false;
    }

    // Worked out before the store is moved into TakeStoreRead, since the text needs read.store's
    // column count.
    const QString instruction = LoadedInstruction(path, read);
    // Only the file-dialog road fits the lists before the store is filled.
    TakeStoreRead(window->Lists(), std::move(read.store),
                  road == Road::FileDialog ? ListsFitted::BeforeFilling : ListsFitted::AfterFilling);
    window->ShowLoaded(instruction);
    return true;
}

QString DialogFilter(const FileType *type)
{
    // A missing file type gives an empty filter.
    return type ? FileDialogFilter(*type) : QString();
}

}  // namespace

void ReportImportError()
{
    UserPrompts().Beep();
    UserPrompts().Message(ImportErrorMessage);
}

bool ImportTextDataFile(const QString &kind)
{
    const QChar separator = SeparatorOfKind(kind);
    // The comma kind gets the CSV file type's filter; any other kind gets the plain text type's.
    const FileType *type = separator == CommaSeparator ? TextCsv() : TextPlain();
    const QString path =
        UserPrompts().OpenFileName(QStringLiteral("Select text data file"), QString(), DialogFilter(type));
    // An empty path means the dialog was cancelled, and nothing is read.
    if (path.isEmpty())
        return false;
    return ReadIntoStore(path, DataFormat::Delimited, separator, Road::FileDialog);
}

bool OpenSystemDataFile()
{
    const QString path = UserPrompts().OpenFileName(QStringLiteral("Select Veltrona system data file"),
                                                    QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                                    DialogFilter(SystemDataFileType()));
    return LoadSystemDataFile(path);
}

bool LoadSystemDataFile(const QString &path)
{
    // An empty path returns false without opening anything.
    return !path.isEmpty() && ReadIntoStore(path, DataFormat::System, SystemDataSeparator, Road::FileDialog);
}

void LoadDroppedTextFile(const QString &path, const QString &kind)
{
    if (!path.isEmpty())
        ReadIntoStore(path, DataFormat::Delimited, SeparatorOfKind(kind), Road::Drop);
}

void LoadDroppedSystemFile(const QString &path)
{
    if (!path.isEmpty())
        ReadIntoStore(path, DataFormat::System, SystemDataSeparator, Road::Drop);
}

void OpenDataManager()
{
    ConfigureDataManagerLists();
    DataWindow *window = DataWindowInstance();
    window->PageTabs()->setCurrentIndex(0);
    window->show();
    window->raise();
    window->activateWindow();
}

void DataManagerActions::ExportTabDelimited()
{
    ExportGridData(QStringLiteral("tab"));
}

void DataManagerActions::ExportCommaDelimited()
{
    ExportGridData(QStringLiteral("csv"));
}

bool DataManagerActions::ImportTextDataFile(const QString &kind)
{
    // Qualified so that the free function is called, not this member again.
    return veltrona::ImportTextDataFile(kind);
}

bool DataManagerActions::OpenSystemDataFile()
{
    return veltrona::OpenSystemDataFile();
}

void InstallDataManager()
{
    // The File menu and choice dialog reach the imports and exports through this object.
    SetDataExchangeActions(&DataWindows().actions);
    // The drop target reads the store's variable count through this reader to choose its picture.
    SetStoreColumnsReader([] { return StoreColumns(); });
}

}  // namespace veltrona

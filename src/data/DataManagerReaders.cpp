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
#include "data/SystemDataFile.h"
#include "output/ChoiceDialog.h"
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

const QString ImportErrorMessage = QStringLiteral("Import Error\n\nThere was an error when opening the file.");

StoreRead ReadStore(QFile &file, DataFormat format, QChar separator)
{
    const int caseLimit = std::max(Shared().RowLimit - 2, 0);
    if (format == DataFormat::System)
        return ReadSystemDataStore(file, caseLimit);
    return ReadDelimitedStore(file, separator, caseLimit);
}

void ReadIntoStore(const QString &path, DataFormat format, QChar separator, Road road)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportImportError();
        return;
    }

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
            Shared().ListsProcedure = listsProcedure;
        }
        ReportImportError();
        return;
    }

    if (road == Road::FileDialog)
        CloseChoiceDialog();
    TakeStoreRead(window->Lists(), std::move(read.store),
                  road == Road::FileDialog ? ListsFitted::BeforeFilling : ListsFitted::AfterFilling);
    window->ShowLoaded();
}

QString DialogFilter(const FileType *type)
{
    return type ? FileDialogFilter(*type) : QString();
}

}  // namespace

void ReportImportError()
{
    UserPrompts().Beep();
    UserPrompts().Message(ImportErrorMessage);
}

void ImportTextDataFile(const QString &kind)
{
    const QChar separator = SeparatorOfKind(kind);
    const FileType *type = separator == CommaSeparator ? TextCsv() : TextPlain();
    const QString path =
        UserPrompts().OpenFileName(QStringLiteral("Select text data file"), QString(), DialogFilter(type));
    if (path.isEmpty())
        return;
    ReadIntoStore(path, DataFormat::Delimited, separator, Road::FileDialog);
}

void OpenSystemDataFile()
{
    const QString path = UserPrompts().OpenFileName(QStringLiteral("Select Veltrona system data file"),
                                                    QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                                    DialogFilter(SystemDataFileType()));
    if (!path.isEmpty())
        LoadSystemDataFile(path);
}

void LoadSystemDataFile(const QString &path)
{
    if (!path.isEmpty())
        ReadIntoStore(path, DataFormat::System, SystemDataSeparator, Road::FileDialog);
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

void DataManagerActions::ImportTextDataFile(const QString &kind)
{
    veltrona::ImportTextDataFile(kind);
}

void DataManagerActions::OpenSystemDataFile()
{
    veltrona::OpenSystemDataFile();
}

void InstallDataManager()
{
    SetDataExchangeActions(&DataWindows().actions);
    SetStoreColumnsReader([] { return StoreColumns(); });
}

}  // namespace veltrona

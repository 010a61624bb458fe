// Drops on the data-entry grid and the data-file drop target Canvas4, and
// the target's pointer handling. Both take files of the three data-file
// types, and text; only the first dropped item is used.

#include "base/Canvas.h"
#include "base/FileTypes.h"
#include "base/Prompts.h"
#include "base/ResourcePictures.h"
#include "data/GridImport.h"
#include "grid/OpenCellEdit.h"
#include "procedures/catalogue/CatalogueState.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/MainWindowHooks.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTableView>
#include <QUrl>

#include <functional>
#include <utility>

namespace veltrona {

namespace {

const QString DroppedTextMessage = QStringLiteral(
    "The data file was not recognized.  Please see the Help module for information on formatting files for "
    "Veltrona.");

// The first dropped item's local file, or an empty text when the drop holds
// no file.
QString FirstDroppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return QString();
    return data->urls().constFirst().toLocalFile();
}

bool IsDataFileType(const QString &typeName)
{
    return typeName == SystemDataTypeName || typeName == TextPlainTypeName || typeName == TextCsvTypeName;
}

// Files of the three data-file types, and text.
bool IsAcceptedDrop(const QMimeData *data)
{
    const QString path = FirstDroppedFile(data);
    if (!path.isEmpty())
        return IsDataFileType(FileTypeNameForFile(path));
    return data && data->hasText();
}

template <class Hook, class... Args>
void Call(const Hook &hook, Args &&...args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

// Hands a dropped file to the reader of its type: a system data file, or a
// tab ("text/plain") or comma ("text/csv") delimited file. Other types are
// not read.
void ReadDroppedFile(const QString &path, const std::function<void(const QString &)> &readSystemFile,
                     const std::function<void(const QString &, const QString &)> &readTextFile)
{
    const QString typeName = FileTypeNameForFile(path);
    if (typeName == SystemDataTypeName)
        Call(readSystemFile, path);
    else if (typeName == TextPlainTypeName)
        Call(readTextFile, path, QStringLiteral("tab"));
    else if (typeName == TextCsvTypeName)
        Call(readTextFile, path, QStringLiteral("csv"));
}

// A drag of an accepted kind is let through to its drop, which goes to
// `onDrop`; `onEnter` runs when a drag enters. False for every other event.
template <class OnEnter, class OnDrop>
bool HandleDragAndDrop(QEvent *event, OnEnter onEnter, OnDrop onDrop)
{
    switch (event->type()) {
    case QEvent::DragEnter:
        onEnter();
        [[fallthrough]];
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (IsAcceptedDrop(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        onDrop(drop->mimeData());
        drop->acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}

}  // namespace

void MainWindow::AcceptDataDrops()
{
    sumGrid_->viewport()->setAcceptDrops(true);
    sumGrid_->viewport()->installEventFilter(this);
    Canvas4_Open();
}

void MainWindow::Canvas4_Open()
{
    dropTarget_->setAcceptDrops(true);
    dropTarget_->installEventFilter(this);
}

bool MainWindow::FilterDropEvent(QObject *watched, QEvent *event)
{
    if (watched == sumGrid_->viewport())
        return HandleDragAndDrop(event, [] {}, [this](const QMimeData *data) { SumGrid_DropObject(data); });
    if (watched != dropTarget_)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        Canvas4_MouseEnter();
        return false;
    case QEvent::Leave:
        Canvas4_MouseExit();
        return false;
    case QEvent::MouseButtonPress:
        return Canvas4_MouseDown();
    default:
        return HandleDragAndDrop(event, [this] { Canvas4_DragEnter(); },
                                 [this](const QMimeData *data) { Canvas4_DropObject(data); });
    }
}

void MainWindow::SumGrid_DropObject(const QMimeData *data)
{
    const QString path = FirstDroppedFile(data);
    if (!path.isEmpty()) {
        ReadDroppedFile(path, WindowHooks().LoadSystemDataFileToGrid, WindowHooks().LoadDelimitedFileToGrid);
    } else if (data && data->hasText()) {
        CommitOpenCellEdit(sumGrid_);
        LoadTextIntoGrid(data->text());
    }
    UpdateToolbarState();
}

void MainWindow::Canvas4_MouseEnter()
{
    if (!dropTarget_->isEnabled())
        return;
    dropTarget_->SetBackdrop(Upload264Picture());
    dropTarget_->setCursor(Qt::DragCopyCursor);
}

void MainWindow::Canvas4_MouseExit()
{
    if (!dropTarget_->isEnabled())
        dropTarget_->SetBackdrop(Upload164Picture());
    else
        dropTarget_->SetBackdrop(StoreColumnsNow() > 0 ? Upload364Picture() : Upload064Picture());
    dropTarget_->setCursor(Qt::ArrowCursor);
}

bool MainWindow::Canvas4_MouseDown()
{
    // The press is not claimed, so no release follows: the active picture
    // stays until the pointer leaves the target.
    dropTarget_->SetBackdrop(Upload264Picture());
    Call(WindowHooks().OpenDataManager);
    dropTarget_->setCursor(Qt::ArrowCursor);
    return false;
}

bool MainWindow::Canvas4_DragEnter()
{
    dropTarget_->SetBackdrop(Upload264Picture());
    return false;
}

void MainWindow::Canvas4_DropObject(const QMimeData *data)
{
    const QString path = FirstDroppedFile(data);
    if (!path.isEmpty())
        ReadDroppedFile(path, WindowHooks().LoadDroppedSystemFile, WindowHooks().LoadDroppedTextFile);
    else
        UserPrompts().Message(DroppedTextMessage, this);
    UpdateToolbarState();
}

}  // namespace veltrona

/*
 * Carries out the procedure set-up's requests on the main window's widgets: the title, the result
 * box's place, list row markers, the drop target, the confidence panel, the grid and the toolbar.
 * The result box is placed through the window's anchor layout, so its locked rectangle is read,
 * one edge is moved, and it is written back.
 */
#include "ui/main_window/MainWindowSetupView.h"

#include "base/ResourcePictures.h"
#include "base/SharedState.h"
#include "ui/main_window/MainToolbar.h"
#include "base/AnchorLayout.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/ToolControls.h"
#include "base/Canvas.h"
#include "grid/OpenCellEdit.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

namespace veltrona {

void MainWindowSetupView::SetTitle(const QString &title)
{
    window_.SumTitle()->setText(title);
}

WindowStatus &MainWindowSetupView::Status()
{
    return window_.Status();
}

void MainWindowSetupView::SetResultBoxLeft(int left)
{
    AnchorLayout *anchors = window_.Anchors();
    QRect place = anchors->LockedRect(window_.ResultBox());
    // moveLeft keeps the width, so the box shifts rather than stretching, and its top stays.
    place.moveLeft(left);
    anchors->SetContentRect(window_.ResultBox(), place);
}

void MainWindowSetupView::SetResultBoxTop(int top)
{
    AnchorLayout *anchors = window_.Anchors();
    QRect place = anchors->LockedRect(window_.ResultBox());
    // As with the left edge, the height is kept and the box only shifts.
    place.moveTop(top);
    anchors->SetContentRect(window_.ResultBox(), place);
}

void MainWindowSetupView::SetListRowMarker(int listRow, bool current)
{
    QTableWidgetItem *item = window_.SumStatList()->item(listRow, 0);
    // A row past the end of the list has no item and is skipped.
    if (!item)
        return;
    const QPixmap *marker = current ? BG4Picture() : Space4Picture();
    // A missing picture leaves the row with no icon.
    item->setIcon(marker ? QIcon(*marker) : QIcon());
}

void MainWindowSetupView::SetDropTarget(DropTargetPicture picture, const QString &helpTag, bool enabled)
{
    // Every other picture value shows the empty-store backdrop.
    const QPixmap *backdrop = picture == DropTargetPicture::StoreHasData   ? Upload364Picture()
                              : picture == DropTargetPicture::NotAvailable ? Upload164Picture()
                                                                           : Upload064Picture();
    Canvas *target = window_.DropTarget();
    target->SetBackdrop(backdrop);
    target->setToolTip(helpTag);
    target->setEnabled(enabled);
}

void MainWindowSetupView::SetConfidencePanelVisible(bool visible)
{
    // The panel floats over the grid of the Statistical Tools page only.
    const bool onToolsPage = window_.TabView()->currentIndex() == PageStatisticalTools;
    window_.ConfidenceBox()->setVisible(visible && onToolsPage);
    // The repaint runs whenever showing is asked for, even while another page keeps the panel
    // hidden.
    if (visible)
        window_.ConfidenceBox()->update();
}

void MainWindowSetupView::SetGridEnabled(bool enabled)
{
    window_.SumGrid()->setEnabled(enabled);
}

void MainWindowSetupView::SetGridVerticalScrollBarVisible(bool visible)
{
    // Hiding forces the bar off; showing lets it appear only when the rows overflow.
    window_.SumGrid()->setVerticalScrollBarPolicy(visible ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void MainWindowSetupView::SetGridHorizontalScrollBarVisible(bool visible)
{
    window_.SumGrid()->setHorizontalScrollBarPolicy(visible ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void MainWindowSetupView::UpdateToolbarState()
{
    // Qualified so the free function runs, rather than this override calling itself.
    veltrona::UpdateToolbarState();
}

void MainWindowSetupView::CommitGridEdit()
{
    CommitOpenCellEdit(window_.SumGrid());
}

}  // namespace veltrona

/*
 * Reads what the main window shows into a StatGuideOpening: the current tab index, the procedure
 * and decision tool from shared state, and the title of the first selected log row. The Stat Guide
 * command passes this reader function itself to ShowStatGuide.
 */
#include "app/StatGuideHook.h"

#include "base/SharedState.h"
#include "help/stat_guide/StatGuideWindow.h"
#include "ui/main_window/MainWindow.h"

#include <QItemSelectionModel>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>

namespace veltrona {

StatGuideOpening ReadMainWindowForStatGuide()
{
    MainWindow *window = MainWindowInstance();
    StatGuideOpening opening;
    opening.tab = window->TabView()->currentIndex();
    opening.procedure = Shared().CurrentProcedure;
    opening.tool = Shared().CurrentDecisionTool;
    QTableWidget *log = window->LogList();
    const QModelIndexList rows = log->selectionModel()->selectedRows();
    if (!rows.isEmpty()) {
        // selectedRows need not come in row order, so the lowest row is taken: with rows 4 and 2
        // selected, the title comes from row 2.
        const auto first = std::min_element(rows.begin(), rows.end(), [](const QModelIndex &a, const QModelIndex &b) {
            return a.row() < b.row();
        });
        if (const QTableWidgetItem *item = log->item(first->row(), 0))
            opening.logTitle = item->text();
    }
    return opening;
}

void ShowStatGuideFromMainWindow()
{
    ShowStatGuide(&ReadMainWindowForStatGuide);
}

}  // namespace veltrona

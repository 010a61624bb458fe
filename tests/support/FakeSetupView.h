/*
 * A test double for the procedure set-up view. It records each setter's argument in a public field
 * so tests can inspect the final window state. Toolbar updates are logged in the inherited call
 * list to check ordering.
 */
#pragma once

#include "FakeWindowStatus.h"
#include "PrintTo.h"

#include "procedures/catalogue/ProcedureSetupView.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <ostream>

namespace veltrona::testing {

// Records what set-up and the grid rules do to the window.
class FakeSetupView : public ProcedureSetupView, public FakeWindowStatus
{
public:
    // The placeholder shows whether SetTitle was ever called.
    QString title = QStringLiteral("(unset)");
    int resultBoxLeft = -1;
    int resultBoxTop = -1;
    std::array<int, 21> listMarkers{};  // 1 current, 0 blank, -1 never set
    DropTargetPicture dropPicture = DropTargetPicture::NotAvailable;
    QString dropHelpTag;
    bool dropEnabled = false;
    bool confidencePanelVisible = false;
    bool gridEnabled = false;
    bool verticalScrollBar = false;
    bool horizontalScrollBar = false;

    // Fills every marker with -1, so rows that are never marked stay distinguishable from rows set
    // to blank.
    FakeSetupView() { listMarkers.fill(-1); }

    WindowStatus &Status() override { return *this; }
    void SetTitle(const QString &t) override { title = t; }
    void SetResultBoxLeft(int left) override { resultBoxLeft = left; }
    void SetResultBoxTop(int top) override { resultBoxTop = top; }
    // Rows outside 0 to 20 are ignored rather than written past the array.
    void SetListRowMarker(int row, bool current) override
    {
        if (row >= 0 && row < 21)
            listMarkers[static_cast<size_t>(row)] = current ? 1 : 0;
    }
    void SetDropTarget(DropTargetPicture p, const QString &tag, bool enabled) override
    {
        dropPicture = p;
        dropHelpTag = tag;
        dropEnabled = enabled;
    }
    void SetConfidencePanelVisible(bool v) override { confidencePanelVisible = v; }
    void SetGridEnabled(bool e) override { gridEnabled = e; }
    void SetGridVerticalScrollBarVisible(bool v) override { verticalScrollBar = v; }
    void SetGridHorizontalScrollBarVisible(bool v) override { horizontalScrollBar = v; }
    // Goes into the shared call list, so a test can check its order against the result-box and
    // toolbar calls.
    void UpdateToolbarState() override { calls << QStringLiteral("UpdateToolbarState"); }
    void CommitGridEdit() override {}
};

}  // namespace veltrona::testing

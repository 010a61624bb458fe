#pragma once

#include "PrintTo.h"

#include "procedures/catalogue/ProcedureSetupView.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <ostream>

namespace veltrona::testing {

// Records what set-up and the grid rules do to the window.
class FakeSetupView : public ProcedureSetupView
{
public:
    QString title = QStringLiteral("(unset)");
    QString resultBoxText;
    int resultBoxLeft = -1;
    int resultBoxTop = -1;
    bool resultBoxVisible = false;
    std::array<int, 21> listMarkers{};  // 1 current, 0 blank, -1 never set
    DropTargetPicture dropPicture = DropTargetPicture::NotAvailable;
    QString dropHelpTag;
    bool dropEnabled = false;
    bool confidencePanelVisible = false;
    bool progressWheelVisible = false;
    int progressWheelShows = 0;
    bool gridEnabled = false;
    bool verticalScrollBar = false;
    bool horizontalScrollBar = false;
    QString status;
    std::map<int, bool> toolbar;  // position -> enabled, only positions touched
    QStringList calls;            // the order of the calls that matter for sequencing

    FakeSetupView() { listMarkers.fill(-1); }

    QString ResultBoxText() const override { return resultBoxText; }
    void SetTitle(const QString &t) override { title = t; }
    void SetResultBoxText(const QString &t) override { resultBoxText = t; calls << QStringLiteral("ResultBoxText"); }
    void SetResultBoxLeft(int left) override { resultBoxLeft = left; }
    void SetResultBoxTop(int top) override { resultBoxTop = top; }
    void SetResultBoxVisible(bool v) override { resultBoxVisible = v; }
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
    void SetProgressWheelVisible(bool v) override
    {
        progressWheelVisible = v;
        if (v)
            ++progressWheelShows;
    }
    void SetGridEnabled(bool e) override { gridEnabled = e; }
    void SetGridVerticalScrollBarVisible(bool v) override { verticalScrollBar = v; }
    void SetGridHorizontalScrollBarVisible(bool v) override { horizontalScrollBar = v; }
    void SetStatusText(const QString &t) override { status = t; }
    void SetToolbarItemEnabled(int position, bool enabled) override
    {
        toolbar[position] = enabled;
        calls << QStringLiteral("Toolbar%1=%2").arg(position).arg(enabled ? 1 : 0);
    }
    void UpdateToolbarState() override { calls << QStringLiteral("UpdateToolbarState"); }

    // The enabled state of a toolbar item: 1, 0, or -1 when never touched.
    int Toolbar(int position) const
    {
        const auto it = toolbar.find(position);
        return it == toolbar.end() ? -1 : (it->second ? 1 : 0);
    }
};

}  // namespace veltrona::testing

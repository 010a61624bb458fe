#pragma once

#include "procedures/catalogue/ProcedureSetupView.h"

namespace veltrona {

class MainWindow;

// The main window's side of the procedure set-up: the title, the result box,
// the procedure list's row markers, the drop target, the confidence panel,
// the progress wheel, the grid's scroll bars, the status line and the toolbar.
class MainWindowSetupView final : public ProcedureSetupView
{
public:
    explicit MainWindowSetupView(MainWindow &window) : window_(window) {}

    void SetTitle(const QString &title) override;
    WindowStatus &Status() override;
    void SetResultBoxLeft(int left) override;
    void SetResultBoxTop(int top) override;
    void SetListRowMarker(int listRow, bool current) override;
    void SetDropTarget(DropTargetPicture picture, const QString &helpTag, bool enabled) override;
    void SetConfidencePanelVisible(bool visible) override;
    void SetGridEnabled(bool enabled) override;
    void SetGridVerticalScrollBarVisible(bool visible) override;
    void SetGridHorizontalScrollBarVisible(bool visible) override;
    void UpdateToolbarState() override;
    void CommitGridEdit() override;

private:
    MainWindow &window_;
};

}  // namespace veltrona

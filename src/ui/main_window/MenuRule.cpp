/*
 * Builds the menu's enabled and visible settings from a snapshot of page and program state, with
 * one switch branch per page, then applies the clipboard check last so that it overrides every
 * branch.
 */
#include "ui/main_window/MenuRule.h"

#include "base/SharedState.h"
#include "procedures/catalogue/ProcedureCatalogue.h"

namespace veltrona {

MenuRuleResult MenuItemStates(const MenuRuleInput &in)
{
    MenuRuleResult out;
    // QHash::insert replaces an existing value, so a later set of the same name wins; the
    // clipboard check at the end relies on that.
    auto set = [&out](const char *name, bool on) { out.enabled.insert(QString::fromLatin1(name), on); };

    // The observation-procedure test and the grid-layout test are separate
    // inputs: the first asks which procedure is chosen, the second what the
    // grid shows now.
    const bool observations = IsObservationProcedure(in.currentProcedure);
    // Any nonzero count means there is a log, while a selection needs a length above zero.
    const bool hasLog = in.outputLogCount != 0;
    const bool hasSelection = in.outputSelectionLength > 0;

    set("FileNew", true);

    // A page value outside the three cases falls to the default branch.
    switch (in.page) {
    // Copy needs entered data and the raw-data layout together; Paste needs clipboard text and
    // that layout.
    case PageStatisticalTools:
        set("FileOpenOut", false);
        set("FileSaveOut", false);
        set("FileOpenSys", observations);
        set("FileImport1", observations);
        set("FileImport2", observations);
        set("FileExport", in.rawDataLayout);
        set("FileExport2", in.rawDataLayout);
        set("FilePrint", false);
        set("EditCut", false);
        set("EditCopy", in.dataEntered && in.rawDataLayout);
        set("EditPaste", in.clipboardHasText && in.rawDataLayout);
        set("EditClear", false);
        set("EditSelectAll", false);
        set("DataMgr", observations);
        set("RunMenuProc", in.dataEntered);
        break;
    // Every file and edit command is off here; only Example and Run can be on.
    case PageDecisionTools:
        set("FileOpenOut", false);
        set("FileSaveOut", false);
        set("FileOpenSys", false);
        set("FileImport1", false);
        set("FileImport2", false);
        set("FileExport", false);
        set("FileExport2", false);
        set("FilePrint", false);
        set("EditCut", false);
        set("EditCopy", false);
        set("EditPaste", false);
        set("EditClear", false);
        set("EditSelectAll", false);
        set("DataMgr", false);
        set("HelpExample", true);
        set("RunMenuProc", in.dataEntered);
        break;
    // Cut and Copy follow the viewer's selection; Save, Print, Clear and Select All need at least
    // one log entry.
    case PageOutputViewer:
        set("FileOpenOut", true);
        set("FileSaveOut", hasLog);
        set("FileOpenSys", false);
        set("FileImport1", false);
        set("FileImport2", false);
        set("FileExport", false);
        set("FileExport2", false);
        set("FilePrint", hasLog);
        set("EditCut", hasSelection);
        set("EditCopy", hasSelection);
        set("EditPaste", in.clipboardHasText);
        set("EditClear", hasLog);
        set("EditSelectAll", hasLog);
        set("DataMgr", false);
        set("HelpExample", false);
        set("RunMenuProc", false);
        break;
    // HelpExample is set neither here nor on the statistical page, so on those pages it keeps the
    // state its auto-enable flag gives it.
    default:
        // No page in front (the panel is being rebuilt): offer none of the
        // page commands rather than guess.
        for (const char *name : {"FileOpenOut", "FileSaveOut", "FileOpenSys", "FileImport1",
                                 "FileImport2", "FileExport", "FileExport2", "FilePrint", "EditCut",
                                 "EditCopy", "EditPaste", "EditClear", "EditSelectAll", "DataMgr",
                                 "RunMenuProc"})
            set(name, false);
        break;
    }

    // HelpUpdate is made visible on every page, the default case included.
    out.visible.insert(QStringLiteral("HelpUpdate"), true);

    // Paste needs text on the clipboard on every page.
    if (!in.clipboardHasText)
        set("EditPaste", false);

    return out;
}

}  // namespace veltrona

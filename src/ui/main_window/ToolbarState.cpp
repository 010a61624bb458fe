/*
 * Lists the toolbar settings for the page shown, one block per page, then appends Paste last with
 * its own clipboard rule. An unknown page returns before the Paste step, so the list is empty and
 * the toolbar is left as it is.
 */
#include "ui/main_window/ToolbarState.h"

#include "base/SharedState.h"
#include "procedures/catalogue/ProcedureCatalogue.h"

namespace veltrona {

std::vector<ToolbarItemSetting> ToolbarItemStates(const ToolbarStateInput &in)
{
    using P = ToolbarPositions;
    std::vector<ToolbarItemSetting> out;
    // This is room enough: the longest list built here holds nine settings, on Decision Tools.
    out.reserve(12);
    switch (in.page) {
    case PageStatisticalTools: {
        // Save and Copy act on observation columns only.
        const bool columnsOfData = in.dataEntered && IsObservationProcedure(in.currentProcedure);
        out.push_back({P::StatGuide, true});
        out.push_back({P::Open, in.rawDataLayout});
        out.push_back({P::Save, columnsOfData});
        out.push_back({P::Copy, columnsOfData});
        out.push_back({P::Print, false});
        out.push_back({P::Example, true});
        out.push_back({P::Run, in.dataEntered});
        break;
    }
    case PageDecisionTools:
        for (int position : {P::Open, P::Save, P::Copy, P::Paste, P::Print})
            out.push_back({position, false});
        out.push_back({P::Example, true});
        out.push_back({P::StatGuide, true});
        out.push_back({P::Run, in.dataEntered});
        break;
    case PageOutputViewer: {
        const bool hasEntries = in.outputLogCount != 0;
        out.push_back({P::StatGuide, hasEntries});
        out.push_back({P::Save, hasEntries});
        out.push_back({P::Open, true});
        out.push_back({P::Print, true});
        out.push_back({P::Example, false});
        out.push_back({P::Run, false});
        break;
    }
    default:
        return out;
    }

    // For example, Statistical Tools with text on the clipboard and the raw-data layout gives
    // Paste enabled; the same clipboard on Decision Tools still gives false.
    bool paste = false;
    if (in.clipboardHasText) {
        if (in.page == PageStatisticalTools)
            paste = in.rawDataLayout;
        else if (in.page == PageOutputViewer)
            paste = true;
    }
    out.push_back({P::Paste, paste});
    return out;
}

}  // namespace veltrona

#pragma once

#include "help/stat_guide/StatGuidePages.h"

namespace veltrona {

// What the open main window shows, as the Stat Guide reads it when it opens:
// the tab, the selected procedure and decision tool, and the title of the
// first selected output-log row (empty when none is selected).
StatGuideOpening ReadMainWindowForStatGuide();

// The main window's Stat Guide command: the guide, shown.
void ShowStatGuideFromMainWindow();

}  // namespace veltrona

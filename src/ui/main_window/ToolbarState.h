#pragma once

#include "base/ToolbarPositions.h"

#include <vector>

// The toolbar rule: which of the main window's toolbar items can be pressed,
// decided from the page shown and the program's data and output state. The
// decision is pure; the window applies it to its toolbar by position.

namespace veltrona {

struct ToolbarStateInput
{
    int page = 0;  // 0 Statistical Tools, 1 Decision Tools, 2 Output Viewer
    bool dataEntered = false;
    bool rawDataLayout = false;
    int currentProcedure = 0;
    int outputLogCount = 0;
    bool clipboardHasText = false;
};

struct ToolbarItemSetting
{
    int position;
    bool enabled;
    bool operator==(const ToolbarItemSetting &) const = default;
};

// The items the rule sets on the page shown, in the order it sets them. Items
// not listed keep whatever state they have: New, Glossary, Help and the web
// button always, and Copy on the Output Viewer, whose state follows the
// selection in the viewer.
std::vector<ToolbarItemSetting> ToolbarItemStates(const ToolbarStateInput &in);

}  // namespace veltrona

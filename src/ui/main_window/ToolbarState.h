#pragma once

#include <vector>

// The toolbar rule: which of the main window's toolbar items can be pressed,
// decided from the page shown and the program's data and output state. The
// decision is pure; the window applies it to its toolbar by position.

namespace veltrona {

// Positions of the toolbar's items (separators at 3, 6, 8, 12 and 14, the
// flexible space at 16).
struct ToolbarPositions
{
    static constexpr int New = 0;
    static constexpr int Open = 1;
    static constexpr int Save = 2;
    static constexpr int Copy = 4;
    static constexpr int Paste = 5;
    static constexpr int Print = 7;
    static constexpr int Glossary = 9;
    static constexpr int StatGuide = 10;
    static constexpr int Help = 11;
    static constexpr int Example = 13;
    static constexpr int Web = 15;
    static constexpr int Run = 17;
};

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

#pragma once

#include <QRect>
#include <QStringView>

#include <vector>

// How the Decision Tools tab is arranged for each tool, as data: the common
// reset that every layout starts with, then the title, the labels, fields,
// push button and grid that the tool uses. Places are in the window's content
// coordinates. The window applies a layout to its controls.

namespace veltrona {

enum class DecisionControl { Label, Field, Button, Grid };
enum class TextAlignment { Unchanged, Left, Centred };

struct DecisionControlSetting
{
    DecisionControl control;
    int index;           // the label's or field's index; 0 for the button and the grid
    const char *text;    // caption, label text or field text; nullptr: the text stays
    QRect place;         // a null rect: the place stays
    bool shown;
    TextAlignment alignment = TextAlignment::Unchanged;
    bool enabled = true;
    bool link = false;   // a label drawn as a link: underlined, pure blue
};

// The reset before every tool's part: the grid, ToolOut1 and every field and
// label but the title hidden; fields 40 x 22, centred and enabled; labels 150
// x 30; label 5 plain (not underlined, black); labels 4 and 5 left-aligned.
// Left and top stay.
inline constexpr int ResetFieldWidth = 40;
inline constexpr int ResetFieldHeight = 22;
inline constexpr int ResetLabelWidth = 150;
inline constexpr int ResetLabelHeight = 30;
inline constexpr int LinkLabel = 5;
inline constexpr int FirstLeftAlignedLabel = 4;

struct DecisionToolLayout
{
    QStringView title;  // ToolLab1(0); a null view: the title stays
    // In order; a field listed with a text is emptied first and then given
    // that text, so a preset always changes the field.
    std::vector<DecisionControlSetting> settings;
};

// The part of tool on a tab panel of tabWidth x tabHeight (only the decision
// table's grid depends on it). A tool outside 0 to 3 has an empty part.
DecisionToolLayout DecisionToolLayoutOf(int tool, int tabWidth, int tabHeight);

}  // namespace veltrona

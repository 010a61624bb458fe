#pragma once

#include <optional>

// The splitter between the topic list and the text side of the help window.
// A drag step puts the list's right edge at the pointer's x and the text 10
// to the right of it; it is taken only when the pointer has moved at least 2
// from the press and lies less than 10 right of the text's left edge, so a
// fast move to the right is followed only once the pointer comes back within
// reach. The pointer's x is first kept within 0 … window width − 10, so no
// width goes negative.

namespace veltrona {

inline constexpr int SplitterTextGap = 10;
// The splitter cursor shows from the list's right edge up to this far past
// the splitter mark (the mark lies 2 past the list's right edge).
inline constexpr int SplitterCursorReach = 6;
inline constexpr int SplitterMarkOffset = 2;

// Where a taken step puts things, in window coordinates.
struct SplitterPlaces
{
    int listWidth = 0;
    int textLeft = 0;       // the body, the subject line and the count label
    int textWidth = 0;      // the body and the subject line
    int separatorLeft = 0;  // the separator and the white sheet behind the text
    int separatorWidth = 0;
    int splitterMark = 0;   // RightAlign
    int widthRightOfPointer = 0;  // XWidth

    bool operator==(const SplitterPlaces &) const = default;
};

int BoundedSplitterX(int x, int windowWidth);

// The step for a drag to x after a press at startX, or nothing when it is
// not taken.
std::optional<SplitterPlaces> SplitterStep(int x, int startX, int listLeft, int textLeft, int windowWidth);

// True where the window shows the east-west splitter cursor.
bool ShowsSplitterCursor(int x, int listRight, int splitterMark);

}  // namespace veltrona

/*
 * Works out one drag step of the help window's splitter and where its cursor shows. The pointer's
 * x is clamped, and tiny or out-of-reach moves are refused. Otherwise every width and left edge
 * follows from x.
 */
#include "help/help_window/HelpSplitter.h"

#include <cstdlib>

namespace veltrona {

int BoundedSplitterX(int x, int windowWidth)
{
    const int right = windowWidth - SplitterTextGap;
    if (x > right)
        x = right;
    return x < 0 ? 0 : x;
}

std::optional<SplitterPlaces> SplitterStep(int x, int startX, int listLeft, int textLeft, int windowWidth)
{
    x = BoundedSplitterX(x, windowWidth);
    // With the text's left edge at 216, a step is taken only for x up to 225, and only once x
    // differs from the press by 2 or more.
    if (std::abs(x - startX) <= 1 || x >= textLeft + SplitterTextGap)
        return std::nullopt;
    SplitterPlaces places;
    places.listWidth = x - listLeft;
    places.textLeft = x + SplitterTextGap;
    places.textWidth = windowWidth - places.textLeft;
    places.separatorLeft = places.listWidth;
    places.separatorWidth = windowWidth - places.listWidth;
    places.splitterMark = places.listWidth + SplitterMarkOffset;
    places.widthRightOfPointer = windowWidth - x;
    return places;
}

bool ShowsSplitterCursor(int x, int listRight, int splitterMark)
{
    return x < splitterMark + SplitterCursorReach && x > listRight;
}

}  // namespace veltrona

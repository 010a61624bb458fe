#pragma once

// The main window's toolbar items by position: eighteen items in a fixed
// order, with separators at 3, 6, 8, 12 and 14 and the flexible space at 16.
// Everything that enables, disables or reads an item names it here.

namespace veltrona {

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

}  // namespace veltrona

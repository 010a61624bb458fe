#pragma once

// The help window's part of ProgramState. It belongs to the process, not to
// the window: closing the help window keeps it.

namespace veltrona {

struct HelpState
{
    // True while the topic list shows search results (HelpSearchActive);
    // written only by the search.
    bool SearchActive = false;
    // The number of glossary records at the last glossary load.
    int GlossaryCount = 0;
    // Presses on a link while one is being opened (HelpLinkClickGuard).
    int LinkClickGuard = 0;
    // y of the last press in the body text, in its coordinates.
    int LastMouseY = 0;
};

// The running program's part.
HelpState &HelpParts();

}  // namespace veltrona

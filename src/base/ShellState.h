#pragma once

#include "base/FileTypes.h"
#include "base/ResourceTexts.h"

#include <QString>

// The shell's part of ProgramState: the resource texts as read, the test
// seam of the resources folder and the file types.

namespace veltrona {

struct ShellState
{
    QString resourcesFolderOverride;        // answered by ResourcesFolder() when not empty
    ResourceTextCache resourceTexts[3];      // TcvTable, Help101kw, Statnotes
    FileTypeModule fileTypes;               // no members until CreateFileTypes1/2 run
};

// The running program's shell state.
ShellState &Shell();

}  // namespace veltrona

#pragma once

#include <QString>

#include <chrono>
#include <functional>

// The update window's part of ProgramState: where it looks for the maker's
// server and the Desktop folder, and how long a check may hold the user.
// Tests point these at a loopback server, a folder of their own and a short
// time-out.

namespace veltrona {

struct UpdateWindowState
{
    // The server of the update page and archive; empty: the maker's site.
    QString serverAddress;
    // The folder the archive is saved in; empty: the user's Desktop.
    std::function<QString()> desktopFolder;
    // The longest a version check holds the user.
    std::chrono::milliseconds checkTimeout{5000};
};

// The running program's part, made at first use.
UpdateWindowState &UpdateWindowParts();

}  // namespace veltrona

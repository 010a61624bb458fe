#pragma once

#include <QString>
#include <QStringList>

// The resource texts of the application bundle. Each is read whole, without
// conversion, at its first use; a text that cannot be read stays empty for
// the rest of the run.

namespace veltrona {

const QString &TcvTableText();  // "TcvTable.txt"
const QString &HelpFileText();  // "Help101kw.txt"
const QString &GlossaryFileText();  // "Statnotes.txt"

// The file names of the three texts, in accessor order.
QStringList ResourceTextFileNames();

// One resource text as read; part of ProgramState (ShellState).
struct ResourceTextCache {
    QString text;
    bool attempted = false;
};

}  // namespace veltrona

#pragma once

#include <QString>

// The resource texts of the application bundle. Each is read whole, without
// conversion, at its first use; a text that cannot be read stays empty for
// the rest of the run.

namespace veltrona {

const QString &TcvTableText();  // "TcvTable.txt"
const QString &HelpFileText();  // "Help101kw.txt"
const QString &GlossaryFileText();  // "Statnotes.txt"

// Start-up state of the text caches: empty texts, nothing attempted.
void ResetResourceTextCaches();

}  // namespace veltrona
